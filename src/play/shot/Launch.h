#pragma once
// The arithmetic of a launch, which the golfers, the preview and the course tool share.

#include "engine/core/Math.h"
#include "play/Common.h"

inline constexpr float kForcePerPower = 1.7f;

struct ShotData {
  float angle = 0;  // Euler x: 270 is straight up, 360 flat
  float power = 0;
};

// Wind along the hole changes the power, and wind up or down the angle.
inline ShotData WithWind(ShotData shot, Vec3 direction, WindData wind) {
  if (direction == kForward || direction == -kForward) shot.power += direction.z * wind.power;
  if (direction == kUp || direction == -kUp) shot.angle -= direction.y * wind.angle;
  return shot;
}
