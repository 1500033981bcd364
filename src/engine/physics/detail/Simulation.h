#pragma once
// One world's bookkeeping. A step brings the solver in line with the nodes and fields, runs it, writes the result back
// and tells the listeners. The solver's actors are only ever a copy, so any of them can be dropped and made anew.

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <optional>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/Dynamics.h"
#include "engine/physics/detail/Search.h"

namespace Physics {

struct ColliderState {
  Handle<PhysicsWorld> world;
  Handle<Body> body;
  const Node* parent = nullptr;  // with `epoch`: when `body` was looked up
  unsigned epoch = 0;

  // The shape where the node now stands.
  std::vector<Piece> pieces;
  std::optional<Vec3> scale;  // that the pieces have; none before they are made
  std::optional<std::uint32_t> poseVersion;
  btTransform pose;
  Box bounds;
  btDbvtNode* leaf = nullptr;  // in the world's query tree, around `bounds`
  std::uint64_t arrival = 0;   // in the world; of two hits at one distance, the earlier arrival's counts

  // Its place in the solver.
  enum class Role { None, Trigger, Fixture, Part };
  Role role = Role::None;
  int layer = 0;
  std::unique_ptr<Actor> fixture;
  bool behind = false;      // the fixture is not yet at `pose`
  float secondsBehind = 0;  // the frame time in which the node made that move
  std::uint32_t pacedVersion = 0;
};

struct BodyState {
  struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;

    bool operator==(const Pose&) const = default;
  };

  Handle<PhysicsWorld> world;
  std::unique_ptr<Actor> actor;  // none while it is kinematic
  float mass = 0;
  bool stepping = false;  // awake at the start of this step

  Pose previous, current;  // as the node read after the last two steps
  std::optional<Pose> shown;
  Vec3 velocity{0}, angularVelocity{0};  // as last handed out
};

class Simulation {
 public:
  static void Enter(Collider& collider);
  static void Enter(Body& body);
  static void Leave(Collider& collider);
  static void Leave(Body& body);
  static void Reshape(Collider& collider);
  static void SetLayersCollide(int a, int b, bool collide);
  static void ResetLayers();
  static Simulation& Of(PhysicsWorld& world) { return *world.simulation; }

  void Step(Vec3 gravity);

  // For the loop.
  void PaceMoves(float frameSeconds);  // the moves since the last call took that long
  void ShowBetweenSteps(float progress);
  void ShowLastStep();

  // SimulationQueries.cpp
  std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers, bool triggersToo);
  std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers, bool triggersToo);

 private:
  static const ColliderState& Refreshed(Collider& collider);
  static void Withdraw(Collider& collider);
  void Release();
  void Rehome();
  void Sync(Collider& collider);
  void Follow(ColliderState& state);
  void Build(Body& body);
  void Push(Body& body, Vec3 gravity);
  void Pull(Body& body);

  // SimulationQueries.cpp
  static bool Overlaps(const ColliderState& state, const btConvexShape& shape, const btTransform& pose);
  void Survey();
  static void Fit(ColliderState& state);
  const std::vector<Collider*>& Near(const Box& reach, LayerMask layers, bool triggersToo);
  void SenseBalls();
  void SenseBodies();

  // SimulationEvents.cpp
  static bool IsAsleep(const Touch& touch);
  void Announce();

  std::shared_ptr<Dynamics> dynamics;
  std::vector<Collider*> colliders, triggers;
  std::vector<Body*> bodies;
  std::vector<Touch> touches, earlierTouches;

  // Every collider's bounds, a little larger, made at the first query and kept up as they move, so that a query
  // visits only what is near it.
  btDbvt queryTree;
  std::optional<std::uint32_t> surveyed;  // Node::AnyPoseVersion() when the tree last saw every collider's pose
  std::uint64_t arrivals = 0;
  std::vector<Collider*> nearby;  // of the last query
};

}  // namespace Physics
