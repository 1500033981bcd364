// What overlaps what: spheres and rays for the game, and the triggers.

#include "engine/physics/detail/Simulation.h"

namespace Physics {
namespace {

constexpr float kRestingGap = 0.04f;  // the most that the solver leaves under a resting ball
constexpr float kPointRadius = 1e-3f;
// How much larger than its collider's bounds a leaf of the query tree is, so that a rolling ball or a moving platform
// need not be moved in the tree at every step.
constexpr float kLeafSlack = 1;

btTransform At(const btVector3& point) { return btTransform(btQuaternion::getIdentity(), point); }

bool IsWanted(const Collider& collider, LayerMask layers, bool triggersToo) {
  return layers.Has(collider.node->layer) && (triggersToo || !collider.trigger);
}

Search search = Search::Tree;

btDbvtVolume VolumeOf(const Box& box) { return btDbvtVolume::FromMM(box.min, box.max); }

template <class Visit>
void VisitLeavesMeeting(const btDbvtNode& branch, const btDbvtVolume& volume, const Visit& visit) {
  if (!Intersect(branch.volume, volume)) return;
  if (branch.isleaf()) return visit(static_cast<Collider*>(branch.data));
  VisitLeavesMeeting(*branch.childs[0], volume, visit);
  VisitLeavesMeeting(*branch.childs[1], volume, visit);
}

}  // namespace

void SetSearch(Search value) { search = value; }

bool Simulation::Overlaps(const ColliderState& state, const btConvexShape& shape, const btTransform& pose) {
  return std::ranges::any_of(
      state.pieces, [&](const Piece& piece) { return Overlap(*piece.shape, state.pose * piece.offset, shape, pose); });
}

// A collider's leaf follows its bounds (Fit), wherever they are brought up to date. This brings up to date those that
// moved since the last query, and adds the leaves that are missing. While no node moves, it costs nothing.
void Simulation::Survey() {
  if (surveyed == Node::AnyPoseVersion()) return;
  bool grown = false;
  for (Collider* collider : colliders) {
    ColliderState& state = *collider->state;
    Refreshed(*collider);
    if (state.leaf) continue;
    state.leaf = queryTree.insert(VolumeOf(state.bounds), collider);
    grown = true;
  }
  if (grown) queryTree.optimizeTopDown();  // leaves added one by one make a lopsided tree
  surveyed = Node::AnyPoseVersion();
}

// A leaf that has to move is made larger, in case it moves again.
void Simulation::Fit(ColliderState& state) {
  if (!state.leaf || !state.world) return;
  btDbvtVolume volume = VolumeOf(state.bounds);
  Of(*state.world).queryTree.update(state.leaf, volume, kLeafSlack);
}

// The wanted colliders whose bounds meet `reach`, in the order in which they came into the world.
const std::vector<Collider*>& Simulation::Near(const Box& reach, LayerMask layers, bool triggersToo) {
  nearby.clear();
  const auto consider = [&](Collider* collider) {
    if (IsWanted(*collider, layers, triggersToo) && Refreshed(*collider).bounds.Overlaps(reach))
      nearby.push_back(collider);
  };
  if (search == Search::Scan) {
    std::ranges::for_each(colliders, consider);
    return nearby;
  }

  Survey();
  if (queryTree.m_root) VisitLeavesMeeting(*queryTree.m_root, VolumeOf(reach), consider);
  if (nearby.size() > 1)
    std::ranges::sort(nearby, {}, [](const Collider* collider) { return collider->state->arrival; });
  return nearby;
}

std::vector<Collider*> Simulation::OverlapSphere(Vec3 center, float radius, LayerMask layers, bool triggersToo) {
  const btSphereShape sphere(radius + kRestingGap);
  const Box reach = Box::Around(ToBullet(center), sphere.getRadius());
  std::vector<Collider*> found;
  for (Collider* collider : Near(reach, layers, triggersToo)) {
    if (Overlaps(*collider->state, sphere, At(ToBullet(center)))) found.push_back(collider);
  }
  return found;
}

std::optional<RayHit> Simulation::Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers,
                                          bool triggersToo) {
  constexpr float kLongestRay = 1e4f;  // stands in for an endless one
  length = std::min(length, kLongestRay);
  const btVector3 from = ToBullet(origin), to = ToBullet(origin + Normalized(direction) * length);
  const btVector3 tip(kPointRadius, kPointRadius, kPointRadius);
  Box reach{from, from};
  reach.min.setMin(to - tip);
  reach.max.setMax(to + tip);
  const std::vector<Collider*>& candidates = Near(reach, layers, triggersToo);
  if (candidates.empty()) return std::nullopt;

  const btSphereShape point(kPointRadius);
  std::optional<RayHit> nearest;
  btCollisionWorld::ClosestRayResultCallback result(from, to);
  btCollisionObject standIn;
  for (Collider* collider : candidates) {
    const ColliderState& state = *collider->state;
    if (Overlaps(state, point, At(from))) continue;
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
