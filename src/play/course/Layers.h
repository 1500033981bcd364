#pragma once
// The node layers of a hole. Its files write them as numbers.

#include "engine/physics/PhysicsWorld.h"

namespace Layers {

inline constexpr int kFloor = 8, kBall = 9, kBrokenWall = 15, kRubble = 16;

// Balls pass through each other, and nothing hits a wall that has been broken.
inline void SetUp() {
  PhysicsWorld::SetLayersCollide(kBall, kBall, false);
  for (const int layer : {0, kFloor, kBall, kRubble}) PhysicsWorld::SetLayersCollide(kBrokenWall, layer, false);
}

}  // namespace Layers
