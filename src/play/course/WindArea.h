#pragma once
// Holds a hole's wind. It pushes nothing: the player's golfer reads it once, at each launch.

#include <span>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class WindArea : public Component {
 public:
  Vec3 direction{0};   // zero, or along z or y
  unsigned power = 1;  // the strength step, from 1

  void WindCustomSetting(int dir, int po);  // 2 forward, 3 back, 4 up, 5 down; any other is calm
  void WindInit();                          // rolls by the match's wind level

  // The rolls run from 0 to 100, and the weights are percentages.
  void Choose(std::span<const float> directions, float directionRoll, std::span<const float> steps, float stepRoll);
};
