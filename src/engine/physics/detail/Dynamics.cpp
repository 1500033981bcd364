#include "engine/physics/detail/Dynamics.h"

namespace Physics {
namespace {

constexpr float kBounceSpeed = 2;  // anything closing more slowly just stays in contact
constexpr float kSeamTolerance = 0.01f;
constexpr float kPinchCosine = 0.7071f;  // a mover and a holder that face each other to within 45 degrees pinch a ball
constexpr float kSqueezeRatio = 2;  // of the speed at which a pinched ball slips out to that at which it is pinched
constexpr float kSleepSpeed = 0.15f, kSleepSpin = 0.05f;  // low, so that a teetering domino still falls
constexpr float kSecondsToSleep = 0.5f;
constexpr int kPooledContacts = 128;  // more come from the heap; the default makes a new world slow

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
  return info;
}

btVector3 MiddleOf(const std::vector<Actor::Part>& parts) {
  btVector3 sum(0, 0, 0);
  float total = 0;
  for (const Actor::Part& part : parts) {
    Box box;
    box.Include(*part.shape, btTransform::getIdentity());
    const btVector3 size = box.max - box.min;
    const float volume = size.x() * size.y() * size.z();
    sum += part.offset.getOrigin() * volume;
    total += volume;
  }
  return total > 0 ? sum / total : sum;
}

// Of the second body, seen from the first.
btVector3 RelativeVelocity(const btPersistentManifold& manifold, const btManifoldPoint& point) {
  const auto at = [](const btCollisionObject* object, const btVector3& place) {
    return Actor::Of(object).rigid.getVelocityInLocalPoint(place - object->getWorldTransform().getOrigin());
  };
  return at(manifold.getBody1(), point.m_positionWorldOnB) - at(manifold.getBody0(), point.m_positionWorldOnA);
}

}  // namespace

Actor::Actor(std::shared_ptr<Dynamics> world, std::vector<Part> allParts, const btTransform& pose, int layer, bool free)
    : parts(std::move(allParts)), layer(layer), free(free), rigid(0, nullptr, nullptr), world(std::move(world)) {
  static btSphereShape speck(kSeamTolerance);  // for a body that has no collider, and hits nothing
  if (parts.size() > 1) {
    massFrame.setOrigin(MiddleOf(parts));
    for (const Part& part : parts) compound.addChildShape(massFrame.inverse() * part.offset, part.shape);
    rigid.setCollisionShape(&compound);
  } else {
    if (!parts.empty()) massFrame = parts[0].offset;
    rigid.setCollisionShape(parts.empty() ? &speck : parts[0].shape);
  }
  rigid.setUserPointer(this);
  rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
  rigid.setCenterOfMassTransform(pose * massFrame);
  if (free) {
    SetMass(1);
    rigid.setSleepingThresholds(kSleepSpeed, kSleepSpin);
    if (IsBall()) rigid.forceActivationState(DISABLE_DEACTIVATION);
    this->world->freeActors.push_back(this);
  } else {
    // Static keeps it out of the solver's lists, and kinematic lets its velocity count while it glides.
    rigid.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  }
  this->world->addRigidBody(&rigid);
  WakeNeighbours();
}

Actor::~Actor() {
  std::erase(world->freeActors, this);
  std::erase(world->gliding, this);
  WakeNeighbours();
  world->removeRigidBody(&rigid);
}

void Actor::Place(const btTransform& pose) {
  WakeNeighbours();
  rigid.setCenterOfMassTransform(pose * massFrame);
  world->updateSingleAabb(&rigid);
  WakeNeighbours();
}

void Actor::GlideTo(const btTransform& pose) {
  glideStart = rigid.getWorldTransform();
  glideEnd = pose * massFrame;
  // By hand, since Bullet's helper takes an arc cosine that loses slow turns.
  btQuaternion turn = glideEnd.getRotation() * glideStart.getRotation().inverse();
  if (turn.w() < 0) turn = -turn;
  rigid.setLinearVelocity((glideEnd.getOrigin() - glideStart.getOrigin()) / Clock::kFixedStep);
  rigid.setAngularVelocity(btVector3(turn.x(), turn.y(), turn.z()) * (2 / Clock::kFixedStep));
  rigid.forceActivationState(ACTIVE_TAG);
  world->gliding.push_back(this);
}

void Actor::SetMass(float mass) {
  btVector3 inertia;
  rigid.getCollisionShape()->calculateLocalInertia(mass, inertia);
  rigid.setMassProps(mass, inertia);
  rigid.updateInertiaTensor();
}

void Actor::WakeNeighbours() const {
  const btBroadphaseProxy& own = *rigid.getBroadphaseHandle();
  for (Actor* other : world->freeActors) {
    const btBroadphaseProxy& theirs = *other->rigid.getBroadphaseHandle();
    if (TestAabbAgainstAabb2(own.m_aabbMin, own.m_aabbMax, theirs.m_aabbMin, theirs.m_aabbMax)) other->rigid.activate();
  }
}

void AddOnce(std::vector<Touch>& touches, const Touch& touch) {
  if (std::ranges::none_of(touches, [&touch](const Touch& known) { return known.Joins(touch); }))
    touches.push_back(touch);
}

// The general algorithm's normals wobble on a long floor; this one is exact.
DynamicsParts::DynamicsParts() : configuration(SmallPools()) {
  boxSphere.m_swapped = true;
  dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
  dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
}

Dynamics::Dynamics() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
  gDeactivationTime = kSecondsToSleep;
  setForceUpdateAllAabbs(false);
  getPairCache()->setOverlapFilterCallback(this);
  getDispatchInfo().m_useContinuous = false;
  getDispatchInfo().m_timeStep = m_solverInfo.m_timeStep = kSubstep;
  m_solverInfo.m_restitutionVelocityThreshold = kBounceSpeed;
  m_solverInfo.m_splitImpulsePenetrationThreshold = 0;  // being pushed out of a wall adds no speed
}

bool Dynamics::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
  const Actor& a = Actor::Of(static_cast<btCollisionObject*>(first->m_clientObject));
  const Actor& b = Actor::Of(static_cast<btCollisionObject*>(second->m_clientObject));
  return (a.free || b.free) && !a.parts.empty() && !b.parts.empty() && LayersCollide(a.layer, b.layer);
}

std::span<btPersistentManifold*> Dynamics::Manifolds() {
  return {dispatcher.getInternalManifoldPointer(), static_cast<std::size_t>(dispatcher.getNumManifolds())};
}

void Dynamics::Substep(int index, std::vector<Touch>& touches) {
  if (getNumCollisionObjects() == 1 && freeActors.size() == 1) return FlyAlone(*freeActors[0]);
  if (!freeActors.empty()) {
    Detect();
    DressContacts(touches);
    for (Actor* actor : freeActors) {
      if (actor->rigid.isActive()) actor->rigid.applyCentralForce(actor->acceleration * actor->rigid.getMass());
    }
    calculateSimulationIslands();
    solveConstraints(m_solverInfo);
    integrateTransforms(kSubstep);
    updateActivationState(kSubstep);
    clearForces();
  }
  Glide(index + 1);
}

// The aim preview's whole life, without the cost of looking for contacts.
void Dynamics::FlyAlone(Actor& actor) {
  btRigidBody& rigid = actor.rigid;
  rigid.setLinearVelocity(rigid.getLinearVelocity() + actor.acceleration * rigid.getLinearFactor() * kSubstep);
  btTransform next;
  rigid.predictIntegratedTransform(kSubstep, next);
  rigid.proceedToTransform(next);
}

void Dynamics::Detect() {
  // A ball's remembered contact is where it was, not where it is.
  for (btPersistentManifold* manifold : Manifolds()) {
    if (Actor::Of(manifold->getBody0()).IsBall() || Actor::Of(manifold->getBody1()).IsBall()) manifold->clearManifold();
  }
  performDiscreteCollisionDetection();

  ballContacts.clear();
  for (btPersistentManifold* manifold : Manifolds()) {
    Actor &a = Actor::Of(manifold->getBody0()), &b = Actor::Of(manifold->getBody1());
    if (!a.IsBall() && !b.IsBall()) continue;
    for (int i = 0; i < manifold->getNumContacts(); ++i) {
      btManifoldPoint& point = manifold->getContactPoint(i);
      // The solver would brake a ball that is about to hit, and so spoil the bounce.
      const bool early =
          point.getDistance() > 0 && RelativeVelocity(*manifold, point).dot(point.m_normalWorldOnB) > kBounceSpeed;
      ballContacts.push_back(
          a.IsBall() ? BallContact{&a, &b, manifold, &point, point.m_positionWorldOnB, point.m_normalWorldOnB, early}
                     : BallContact{&b, &a, manifold, &point, point.m_positionWorldOnA, -point.m_normalWorldOnB, early});
    }
  }
  SqueezeOut();
  DropFalseBallContacts();
}

// The edge of the next platform lies in the plane of the one that the ball rolls on, and must not be felt.
void Dynamics::DropFalseBallContacts() {
  if (ballContacts.size() > 1) {
    std::ranges::stable_sort(ballContacts, {}, [](const BallContact& contact) { return contact.point->getDistance(); });
  }
  for (auto contact = ballContacts.begin(); contact != ballContacts.end(); ++contact) {
    contact->dropped |= std::any_of(ballContacts.begin(), contact, [&contact](const BallContact& deeper) {
      return deeper.ball == contact->ball && !deeper.dropped &&
             (contact->surface - deeper.surface).dot(deeper.normal) <= kSeamTolerance;
    });
  }
  // A ball and a convex piece meet in one point, which has the manifold to itself.
  for (const BallContact& contact : ballContacts) {
    if (contact.dropped) contact.manifold->clearManifold();
  }
}

void Dynamics::DressContacts(std::vector<Touch>& touches) {
  for (btPersistentManifold* manifold : Manifolds()) {
    const Actor &first = Actor::Of(manifold->getBody0()), &second = Actor::Of(manifold->getBody1());
    if (!first.IsAwakeAndFree() && !second.IsAwakeAndFree()) continue;
    for (int i = 0; i < manifold->getNumContacts(); ++i) {
      btManifoldPoint& point = manifold->getContactPoint(i);
      Collider *a = first.ColliderAt(point.m_index0), *b = second.ColliderAt(point.m_index1);
      point.m_combinedFriction = std::min(a->friction, b->friction);
      point.m_combinedRestitution = std::max(a->bounce, b->bounce) * (1 - std::max(a->cushion, b->cushion));
      if (i > 0) continue;
      const btVector3 approach = second.rigid.getLinearVelocity() - first.rigid.getLinearVelocity();
      AddOnce(touches, {a, b, false, FromBullet(point.m_positionWorldOnB), FromBullet(point.m_normalWorldOnB),
                        FromBullet(approach)});
    }
  }
}

// Whether the ball would run into anything but those within a short way.
bool Dynamics::IsInTheWay(const Actor& ball, const btVector3& way, std::initializer_list<const Actor*> besides) {
  constexpr float kLookAhead = 0.25f;
  struct Ahead : btCollisionWorld::ClosestConvexResultCallback {
    using ClosestConvexResultCallback::ClosestConvexResultCallback;
    const Actor* ball = nullptr;
    std::initializer_list<const Actor*> besides;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const Actor& other = Actor::Of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
      return &other != ball && std::ranges::find(besides, &other) == besides.end() && !other.parts.empty() &&
             LayersCollide(ball->layer, other.layer);
    }
  };
  const btTransform from = ball.rigid.getWorldTransform();
  btTransform to = from;
  to.setOrigin(from.getOrigin() + way * kLookAhead);
  Ahead ahead(from.getOrigin(), to.getOrigin());
  ahead.ball = &ball;
  ahead.besides = besides;
  convexSweepTest(static_cast<const btConvexShape*>(ball.rigid.getCollisionShape()), from, to, ahead);
  return ahead.hasHit() && ahead.m_hitNormalWorld.dot(way) < -kPinchCosine;
}

// A mover that comes down on a ball lying on the ground, or pushes it against a wall, asks the solver for a speed that
// no ball can have, and wins by pressing the ball through the ground or the wall. Instead the mover gives way: it no
// longer pushes a ball that it pinches against something still, and the ball slips out sideways, towards the nearer
// edge of the mover, at twice the speed at which it closes, unless something else that it lies against is in the way.
void Dynamics::SqueezeOut() {
  const auto isMoving = [](const Actor& actor) {
    return !actor.rigid.getLinearVelocity().isZero() || !actor.rigid.getAngularVelocity().isZero();
  };
  const auto isStill = [&](const BallContact& c) { return !c.dropped && !c.other->free && !isMoving(*c.other); };
  struct Pinch {
    const BallContact *pressing = nullptr, *holding = nullptr;
    float facing = 1, closing = 0;
  };
  std::vector<std::pair<Actor*, Pinch>> pinches;
  for (BallContact& mover : ballContacts) {
    if (mover.dropped || mover.other->free || !isMoving(*mover.other)) continue;
    const auto holder = std::ranges::find_if(ballContacts, [&](const BallContact& c) {
      return c.ball == mover.ball && isStill(c) && mover.normal.dot(c.normal) < -kPinchCosine;
    });
    if (holder == ballContacts.end()) continue;
    mover.dropped = true;
    const btRigidBody& rigid = mover.other->rigid;
    const float closing =
        rigid.getVelocityInLocalPoint(mover.surface - rigid.getWorldTransform().getOrigin()).dot(mover.normal);
    auto known = std::ranges::find(pinches, mover.ball, &std::pair<Actor*, Pinch>::first);
    if (known == pinches.end()) known = pinches.insert(known, {mover.ball, {}});
    if (const float facing = mover.normal.dot(holder->normal); closing > 0 && facing < known->second.facing) {
      known->second = {&mover, &*holder, facing, closing};
    }
  }

  for (const auto& [ball, pinch] : pinches) {
    if (!pinch.pressing) continue;
    // Sideways to what holds it, and only as the ball may move.
    btRigidBody& rigid = ball->rigid;
    const btVector3& held = pinch.holding->normal;
    const auto sideways = [&](btVector3 v) {
      v -= held * v.dot(held);
      v *= rigid.getLinearFactor();
      v -= held * v.dot(held);
      return v.length2() < 1e-6f ? btVector3(0, 0, 0) : v.normalized();
    };
    const btVector3 fromMover =
        rigid.getWorldTransform().getOrigin() - pinch.pressing->other->rigid.getWorldTransform().getOrigin();
    btVector3 out(0, 0, 0);
    for (const btVector3& way : {pinch.pressing->normal, fromMover, btVector3(0, 0, 1), btVector3(0, 1, 0)}) {
      if (out.isZero()) out = sideways(way);
    }
    // Not into anything else that it lies against or is about to hit.
    const auto blocked = [&](const btVector3& way) {
      const bool touching = std::ranges::any_of(ballContacts, [&](const BallContact& c) {
        return c.ball == ball && &c != pinch.pressing && &c != pinch.holding && way.dot(c.normal) < -kPinchCosine;
      });
      return touching || IsInTheWay(*ball, way, {pinch.pressing->other, pinch.holding->other});
    };
    if (blocked(out)) out = -out;
    if (out.isZero() || blocked(out)) continue;
    const float want = kSqueezeRatio * pinch.closing, have = rigid.getLinearVelocity().dot(out);
    if (have < want) rigid.setLinearVelocity(rigid.getLinearVelocity() + out * (want - have));
  }
}

// Platforms move every substep: a lift that moved once a step would throw the ball.
void Dynamics::Glide(int substepsDone) {
  const float share = static_cast<float>(substepsDone) / kSubsteps;
  for (Actor* actor : gliding) {
    const btTransform &from = actor->glideStart, &to = actor->glideEnd;
    const Quat rotation = glm::slerp(FromBullet(from.getRotation()), FromBullet(to.getRotation()), share);
    actor->rigid.setWorldTransform(btTransform(ToBullet(rotation), from.getOrigin().lerp(to.getOrigin(), share)));
    if (substepsDone < kSubsteps) continue;
    actor->rigid.setWorldTransform(to);
    actor->rigid.setLinearVelocity({0, 0, 0});
    actor->rigid.setAngularVelocity({0, 0, 0});
    actor->rigid.forceActivationState(ISLAND_SLEEPING);
    updateSingleAabb(&actor->rigid);
  }
  if (substepsDone == kSubsteps) gliding.clear();
}

}  // namespace Physics
