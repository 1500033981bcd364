#pragma once
// A collider's shape as convex pieces: a ball hops over the seams of a triangle mesh, but not over those of solids.

#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace Physics {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform PoseOf(const Node& node) {
  return btTransform(ToBullet(node.Rotation()), ToBullet(node.Position()));
}

struct Piece {
  std::unique_ptr<btConvexShape> shape;
  btTransform offset;  // from the node's unscaled pose to the piece's middle

  void SetRounded(bool rounded) const;  // tumbling things need a little; a floor must have none, or its seams show
};

struct Box {
  btVector3 min{BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT};
  btVector3 max = -min;

  static Box Around(const btVector3& center, float reach);
  void Include(const btCollisionShape& shape, const btTransform& pose);
  bool Overlaps(const Box& other) const { return TestAabbAgainstAabb2(min, max, other.min, other.max); }
};

// None, with an error in the log, for a hull or outline without volume.
std::vector<Piece> MakePieces(const Collider& collider, Vec3 scale);

bool Overlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB);

}  // namespace Physics
