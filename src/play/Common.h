#pragma once
// The small types that the director, the golfers, the course pieces and the display share.

#include <span>

class Fields;

namespace Common {

enum class GameClearType { Clear, Fail, TimeOut };  // how a golfer's hole ended
enum class WindType { Random, Custom };
enum class AIShotType { Bad, Good, Best };
// The course pieces that a ball can set off.
enum class GimmickType { None, Wall, SteelBall, SwitchGimmick, Senser, Domino, Ballon, Portal, Car };

std::span<const char* const> EnumNames(WindType);
std::span<const char* const> EnumNames(AIShotType);
std::span<const char* const> EnumNames(GimmickType);

inline constexpr float kBasePower = 1000;  // a shot's power is a power-table value plus this
inline constexpr int kMatchHoles = 4;      // of a chapter or real-time match

}  // namespace Common

// What one step of wind adds to a shot, or takes from it.
struct WindData {
  float power = 0;
  float angle = 0;  // degrees

  void Describe(Fields& fields);
};

// One step of the computer rival's plan for a hole.
struct AIDataValue {
  float angle = 315;                                            // the ball's Euler x: 270 is straight up, 360 flat
  float power = 0;                                              // base power included
  Common::GimmickType gimmickType = Common::GimmickType::None;  // setting this off leads to the next step
  // Seconds: where pieces move by themselves, how long after play began on a fresh copy of the hole they stood as
  // this shot's swing began when the plan was proven; 0 where nothing moves.
  float swing = 0;

  void Describe(Fields& fields);
};
