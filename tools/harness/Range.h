#pragma once
// Plays shots on one side of a hole or a shoot-out map, with the game's own ball, pieces and physics, but with no
// match, rival or display around them.

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "play/shot/Launch.h"

class Ball;
class BasePlayer;

class Range {
 public:
  static constexpr float kLongestShot = 25;  // seconds, after which the ball counts as stuck

  struct Outcome {
    bool holed = false;
    bool ended = false;
    std::string passedThrough;  // the path of a solid piece, if any
    std::vector<Common::GimmickType> setOff;
    Vec3 ball{0};  // where it ended
    float seconds = 0;

    bool DidSetOff(Common::GimmickType piece) const;
  };

  explicit Range(const Template& hole);  // throws AssetError
  ~Range();

  Node& Original() const { return *original; }  // both sides, hidden, as the file makes them
  Node& Side() const { return *side; }          // the copy in play
  Ball& TheBall() const;
  BasePlayer& Golfer() const;
  bool IsTimed() const;  // something moves by itself

  void Open();  // a fresh copy, at the moment that play begins
  void Wait(float seconds);
  void Launch(ShotData shot);
  Outcome Finish();  // runs until the shot ends, and tees up again
  Outcome Play(ShotData shot);

  // For searches, which need no proof that a shot ends: stops as soon as the ball can do nothing more.
  bool hurried = false;

 private:
  void Close();
  bool IsSpent() const;

  Handle<Node> original, pattern, side, golfer, ball;
  Outcome outcome;
  bool onlyBallMoves = true;
};

// What makes a hole unplayable, as "node: problem"; empty when there is nothing.
std::string FindFault(const Node& hole, const std::vector<AIDataValue>& plan);
