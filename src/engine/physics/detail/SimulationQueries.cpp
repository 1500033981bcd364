// What overlaps what: spheres and rays for the game, and the triggers.

#include "engine/physics/detail/Simulation.h"

namespace Physics {
namespace {

constexpr float kRestingGap = 0.04f;  // the most that the solver leaves under a resting ball
constexpr float kPointRadius = 1e-3f;

btTransform At(const btVector3& point) { return btTransform(btQuaternion::getIdentity(), point); }

bool IsWanted(const Collider& collider, LayerMask layers, bool triggersToo) {
  return layers.Has(collider.node->layer) && (triggersToo || !collider.trigger);
}

}  // namespace

bool Simulation::Overlaps(const ColliderState& state, const btConvexShape& shape, const btTransform& pose) {
  return std::ranges::any_of(
      state.pieces, [&](const Piece& piece) { return Overlap(*piece.shape, state.pose * piece.offset, shape, pose); });
}

std::vector<Collider*> Simulation::OverlapSphere(Vec3 center, float radius, LayerMask layers, bool triggersToo) {
  const btSphereShape sphere(radius + kRestingGap);
  const Box reach = Box::Around(ToBullet(center), sphere.getRadius());
  std::vector<Collider*> found;
  for (Collider* collider : colliders) {
    if (!IsWanted(*collider, layers, triggersToo)) continue;
    const ColliderState& state = Refreshed(*collider);
    if (state.bounds.Overlaps(reach) && Overlaps(state, sphere, At(ToBullet(center)))) found.push_back(collider);
  }
  return found;
}

std::optional<RayHit> Simulation::Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers,
                                          bool triggersToo) {
  constexpr float kLongestRay = 1e4f;  // stands in for an endless one
  length = std::min(length, kLongestRay);
  const btVector3 from = ToBullet(origin), to = ToBullet(origin + Normalized(direction) * length);
  const btSphereShape point(kPointRadius);
  Box reach{from, from};
  reach.Include(point, At(to));

  std::optional<RayHit> nearest;
  btCollisionWorld::ClosestRayResultCallback result(from, to);
  btCollisionObject standIn;
  for (Collider* collider : colliders) {
    if (!IsWanted(*collider, layers, triggersToo)) continue;
    const ColliderState& state = Refreshed(*collider);
    if (!state.bounds.Overlaps(reach) || Overlaps(state, point, At(from))) continue;
    const float before = result.m_closestHitFraction;
    for (const Piece& piece : state.pieces) {
      btCollisionWorld::rayTestSingle(At(from), At(to), &standIn, piece.shape.get(), state.pose * piece.offset, result);
    }
    if (result.m_closestHitFraction < before) {
      nearest = {collider, FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld),
                 result.m_closestHitFraction * length};
    }
  }
  return nearest;
}

// Every substep, since a fast ball crosses a thin trigger within one step.
void Simulation::SenseBalls() {
  if (triggers.empty()) return;
  for (const Actor* actor : dynamics->FreeActors()) {
    if (!actor->IsBall() || actor->parts.empty()) continue;
    const Actor::Part& ball = actor->parts[0];
    const btTransform& pose = actor->rigid.getWorldTransform();
    Box reach;
    reach.Include(*ball.shape, pose);
    for (Collider* trigger : triggers) {
      const ColliderState& area = *trigger->state;
      if (area.bounds.Overlaps(reach) && area.body != ball.collider->state->body &&
          LayersCollide(area.layer, actor->layer) && Overlaps(area, *ball.shape, pose)) {
        AddOnce(touches, {trigger, ball.collider, true});
      }
    }
  }
}

void Simulation::SenseBodies() {
  if (triggers.empty()) return;
  for (Collider* collider : colliders) {
    if (collider->trigger || !collider->state->body) continue;
    const ColliderState& solid = Refreshed(*collider);
    for (Collider* trigger : triggers) {
      const ColliderState& area = *trigger->state;
      if (!area.bounds.Overlaps(solid.bounds) || area.body == solid.body || !LayersCollide(area.layer, solid.layer))
        continue;
      const auto isInside = [&](const Piece& piece) { return Overlaps(area, *piece.shape, solid.pose * piece.offset); };
      if (std::ranges::any_of(solid.pieces, isInside)) AddOnce(touches, {trigger, collider, true});
    }
  }
}

}  // namespace Physics
