#pragma once
// Where the pieces of one side that move by themselves stand in their round. A plan is proven on a fresh hole, so a
// shot of it goes as it went there when it leaves with those pieces where they stood then: the computer rival waits
// for that moment (`AIDataValue::swing`), as a player waits for a hammer, and tandrel-course proves its plans so.

#include <string>
#include <vector>

#include "engine/scene/Component.h"

// A piece that comes round again by itself. Its phase is read from how it stands, not from a clock of its own.
class Cyclic {
 public:
  virtual float Round() const = 0;  // seconds; 0 when it stands still
  virtual float Phase() const = 0;  // seconds since it stood as it starts, less whole rounds

 protected:
  ~Cyclic() = default;
};

class Rhythm {
 public:
  // Seconds: a golfer's walk to the tee once play begins, and a swing from its start to the ball leaving.
  static constexpr float kGoToStart = 0.31f, kSwing = 0.73f;

  explicit Rhythm(const Node& side, bool hiddenToo = false);

  bool IsTimed() const { return !pieces.empty(); }
  float Round() const;  // seconds before the pieces stand alike again; 0 when nothing moves
  // Whether the pieces stand as they do this long after play begins on a fresh copy of the side, to within a step.
  bool IsAt(float seconds) const;
  // What keeps the pieces from coming round together, as "node: problem"; empty when nothing does.
  std::string Fault() const;

  // The moment of a fresh hole at which a first swing begins after this much thinking: a step for the hole to
  // settle, and the golfer's walk to the tee.
  static float FirstSwing(float thinking);

 private:
  std::vector<std::pair<Handle<Component>, const Cyclic*>> pieces;
};
