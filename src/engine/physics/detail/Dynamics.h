#pragma once
// The rigid-body solver, tuned so that a ball neither passes through thin walls nor hops at seams. It knows nothing of
// nodes: Simulation fills it with actors and reads them back.

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/Clock.h"
#include "engine/physics/detail/Shapes.h"

namespace Physics {

// The fastest ball then moves less than its radius at a time. Bullet's own continuous collision would eat bounces.
inline constexpr int kSubsteps = 4;
inline constexpr float kSubstep = Clock::kFixedStep / kSubsteps;

bool LayersCollide(int a, int b);

class Dynamics;

// One rigid thing in the solver: a free body with its solid colliders, or a collider that only code moves.
class Actor {
 public:
  struct Part {
    Collider* collider;
    btConvexShape* shape;
    btTransform offset;  // from the actor's pose
  };

  Actor(std::shared_ptr<Dynamics> world, std::vector<Part> parts, const btTransform& pose, int layer, bool free);
  Actor(const Actor&) = delete;
  ~Actor();

  static Actor& Of(const btCollisionObject* object) { return *static_cast<Actor*>(object->getUserPointer()); }

  btTransform Pose() const { return rigid.getWorldTransform() * massFrame.inverse(); }
  void Place(const btTransform& pose);    // at once, pushing nothing
  void GlideTo(const btTransform& pose);  // over the coming step, carrying what lies on it; not for a free one
  void SetMass(float mass);

  bool IsAwakeAndFree() const { return free && rigid.isActive(); }
  bool IsBall() const { return free && rigid.getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE; }
  Collider* ColliderAt(int index) const { return parts[parts.size() == 1 ? 0 : index].collider; }

  const std::vector<Part> parts;
  const int layer;
  const bool free;
  btRigidBody rigid;
  btVector3 acceleration{0, 0, 0};

 private:
  friend class Dynamics;
  void WakeNeighbours() const;

  std::shared_ptr<Dynamics> world;
  btCompoundShape compound{false};
  btTransform massFrame = btTransform::getIdentity();
  btTransform glideStart, glideEnd;
};

// Two colliders in contact, as `a` sees it.
struct Touch {
  Collider* a;
  Collider* b;
  bool trigger = false;
  Vec3 point{0}, normal{0}, relativeVelocity{0};

  bool Joins(const Touch& other) const {
    return trigger == other.trigger && ((a == other.a && b == other.b) || (a == other.b && b == other.a));
  }
};

void AddOnce(std::vector<Touch>& touches, const Touch& touch);

// What the solver's world is made from, and so has to exist before it.
struct DynamicsParts {
  DynamicsParts();

  btDefaultCollisionConfiguration configuration;
  btSphereBoxCollisionAlgorithm::CreateFunc sphereBox, boxSphere;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
};

class Dynamics final : DynamicsParts, btDiscreteDynamicsWorld, btOverlapFilterCallback {
 public:
  Dynamics();
  using btDiscreteDynamicsWorld::operator new;
  using btDiscreteDynamicsWorld::operator delete;

  void Substep(int index, std::vector<Touch>& touches);  // adds the touches that are new to the list
  const std::vector<Actor*>& FreeActors() const { return freeActors; }

 private:
  friend class Actor;
  struct BallContact {
    Actor* ball;
    const Actor* other;
    btPersistentManifold* manifold;
    btManifoldPoint* point;
    btVector3 surface, normal;  // on the other, and towards the ball
    bool dropped;
  };

  bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
  std::span<btPersistentManifold*> Manifolds();
  void FlyAlone(Actor& actor);
  void Detect();
  void DropFalseBallContacts();
  void DressContacts(std::vector<Touch>& touches);
  void SqueezeOut();
  bool IsInTheWay(const Actor& ball, const btVector3& way, std::initializer_list<const Actor*> besides);
  void Glide(int substepsDone);

  std::vector<Actor*> freeActors, gliding;
  std::vector<BallContact> ballContacts;
};

}  // namespace Physics
