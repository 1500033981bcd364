#pragma once
// A way through a hole: the shots that set off its pieces, and then the one at the cup. Every trial starts on a
// fresh copy of the hole and plays the shots before it again. Where pieces move by themselves, each shot is swung as
// the rival swings it: once they stand as they do when the first swing of a fresh hole begins.

#include "course/Limits.h"
#include "harness/Range.h"

using Plan = std::vector<AIDataValue>;

class Route {
 public:
  struct Window {
    float angles = 0, powers = 0;  // the unbroken spans around a shot that do what it does
  };

  Route(Range& range, float thinking) : range(range), thinking(thinking) {}  // seconds before each swing

  // Whether the last step does its work. Those that lead to a piece count double when a switch goes down too.
  int Try(const Plan& steps);
  // Of the last trial; where pieces move, with a whole round of theirs before each swing.
  float Seconds() const { return seconds; }
  Window Measure(const Plan& plan);  // the narrowest of its steps

  // The most forgiving plan that sets these pieces off in turn. `map` gets a picture of the last search.
  std::optional<Plan> Solve(const std::vector<Common::GimmickType>& first, std::string& map);
  // Whether a player can do the same in this wind, with the same shots or with others.
  bool HoldsInWind(Plan plan, Vec3 direction);

 private:
  // The best few shots for the last step, and the score of the best.
  std::pair<std::vector<AIDataValue>, float> Search(Plan steps, std::string& map);
  bool Extend(Plan& plan, const std::vector<Common::GimmickType>& goals, std::string& map);

  bool AwaitThePieces(float swing);  // false when they never stand as they should
  AIDataValue Step(ShotData shot, Common::GimmickType piece) const;

  Range& range;
  float thinking;
  float seconds = 0;
};

std::vector<float> ThinkingTimes(const Range& range);  // those that make a difference on this hole
