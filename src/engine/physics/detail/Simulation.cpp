/*
 * Keeps the solver's actors in line with the nodes, steps them and writes the results back. In a
 * step each collider is refreshed and given its role, then each body pushes its velocity and pose
 * into its actor, the solver runs its substeps, and each body pulls the outcome out again. Actors
 * point at shapes owned by the collider states, so they are dropped before those shapes are
 * replaced. An epoch counter tells colliders when to look up their body anew. Between steps nodes
 * may show blended poses, which are undone before the next step reads them.
 */
#include "engine/physics/detail/Simulation.h"

namespace Physics {
namespace {

using Role = ColliderState::Role;
using Pose = BodyState::Pose;

// A fixture that moves further in one step was put there, and pushes nothing on its way.
constexpr float kLongestGlide = 2;
// The dot product of two unit quaternions is the cosine of half the angle between them: cos 15
// degrees is about 0.966.
constexpr float kWidestGlideCosine = 0.966f;  // of half of 30 degrees

constexpr float kScaleTolerance = 1e-4f;
constexpr float kLeastMass = 1e-3f;

// Bit b of entry a is set when the two layers ignore each other. Both directions are kept equal.
std::array<std::uint32_t, 32> ignoredLayers{};
// Starts at 1, so that the epoch 0 of a collider that has just entered is out of date.
unsigned currentEpoch = 1;  // counts the changes that may give any collider another body or other partners
unsigned layerEpoch = 0;

PhysicsWorld* WorldOf(const Component& component) {
  PhysicsWorld* own = component.node->GetInParents<PhysicsWorld>();
  return own ? own : &PhysicsWorld::Main();
}

Pose Read(const Node& node) { return {node.Position(), node.Rotation()}; }

// Returns what the node reads back, which may differ from what was set by rounding. Later checks
// for outside moves compare poses exactly and need the value as read.
Pose Write(Node& node, const Pose& pose) {
  node.SetPosition(pose.position);
  node.SetRotation(pose.rotation);
  return Read(node);
}

Vec3 Freedom(Axes locks) { return Vec3(!locks.x, !locks.y, !locks.z); }

// One infinity or NaN spoils the sum, and opposite infinities add up to NaN, so a single test
// covers all three.
bool IsFinite(Vec3 v) { return std::isfinite(v.x + v.y + v.z); }

}  // namespace

bool LayersCollide(int a, int b) { return !(ignoredLayers[a & 31] >> (b & 31) & 1); }

void Simulation::SetLayersCollide(int a, int b, bool collide) {
  if (LayersCollide(a, b) == collide) return;
  ignoredLayers.at(a) ^= 1u << b;
  // For a layer against itself a second flip would undo the first.
  if (a != b) ignoredLayers.at(b) ^= 1u << a;
  // Colliders whose epoch is older than this are withdrawn at their next Sync, so their actors are
  // made under the new rules.
  layerEpoch = ++currentEpoch;
}

void Simulation::ResetLayers() { ignoredLayers = {}; }

void Simulation::Enter(Collider& collider) {
  collider.state->world = WorldOf(collider);
  collider.state->parent = collider.node->Parent();
  // Makes the next Sync look up the body.
  collider.state->epoch = 0;
  Simulation& simulation = Of(*collider.state->world);
  simulation.colliders.push_back(&collider);
  collider.state->arrival = ++simulation.arrivals;
  simulation.surveyed.reset();
}

void Simulation::Enter(Body& body) {
  body.state->world = WorldOf(body);
  Of(*body.state->world).bodies.push_back(&body);
  ++currentEpoch;
}

void Simulation::Leave(Collider& collider) {
  // Comes before the world check, so the actors that use this collider's shapes go even if the
  // world is already gone.
  Withdraw(collider);
  btDbvtNode* leaf = std::exchange(collider.state->leaf, nullptr);
  if (!collider.state->world) return;
  Simulation& simulation = Of(*collider.state->world);
  if (leaf) simulation.queryTree.remove(leaf);
  std::erase(simulation.colliders, &collider);
  // Touches hold bare pointers, so none may outlive the collider. The next Announce therefore has
  // no Exit to report for them.
  std::erase_if(simulation.touches, [&](const Touch& touch) { return touch.a == &collider || touch.b == &collider; });
  simulation.Release();
}

void Simulation::Leave(Body& body) {
  body.state->actor.reset();
  ++currentEpoch;
  if (!body.state->world) return;
  Simulation& simulation = Of(*body.state->world);
  std::erase(simulation.bodies, &body);
  simulation.Release();
}

// A used solver keeps traces of its past, and only a fresh one repeats a shot bit for bit.
void Simulation::Release() {
  if (colliders.empty() && bodies.empty()) dynamics.reset();
}

void Simulation::Withdraw(Collider& collider) {
  ColliderState& state = *collider.state;
  // A body's actor is built from all its colliders at once, so losing one drops the whole actor.
  // Push builds it again.
  if (state.role == Role::Part && state.body) state.body->state->actor.reset();
  state.fixture.reset();
  state.role = Role::None;
}

void Simulation::Reshape(Collider& collider) {
  // Without a scale the pieces are made anew, and without a pose version the next Refreshed does
  // not return early.
  collider.state->scale.reset();
  collider.state->poseVersion.reset();
  if (collider.state->world) Of(*collider.state->world).surveyed.reset();
}

const ColliderState& Simulation::Refreshed(Collider& collider) {
  ColliderState& state = *collider.state;
  const Node& node = *collider.node;
  if (std::exchange(state.poseVersion, node.PoseVersion()) == node.PoseVersion()) return state;

  const Vec3 scale = node.WorldScale();
  if (!state.scale || glm::distance(*state.scale, scale) > kScaleTolerance) {
    // Has to come before the pieces are replaced, since the actors hold bare pointers to the old
    // shapes.
    Withdraw(collider);
    state.pieces = MakePieces(collider, scale);
    state.scale = scale;
  }
  state.pose = PoseOf(node);
  state.behind = true;
  state.bounds = {};
  for (const Piece& piece : state.pieces) state.bounds.Include(*piece.shape, state.pose * piece.offset);
  Fit(state);
  return state;
}

void Simulation::Step(Vec3 gravity) {
  // Sync and Push must see the simulated poses. A blended one would look like a move made from
  // outside.
  ShowLastStep();
  Rehome();
  if (colliders.empty() && bodies.empty()) return;
  if (!dynamics) dynamics.reset(new Dynamics);

  triggers.clear();
  // All colliders need their roles before the first Push, because Build gathers a body's parts by
  // role.
  for (Collider* collider : colliders) Sync(*collider);
  for (Body* body : bodies) Push(*body, gravity);

  earlierTouches.swap(touches);
  touches.clear();
  for (int substep = 0; substep < kSubsteps; ++substep) {
    dynamics->Substep(substep, touches);
    SenseBalls();
  }
  for (Body* body : bodies) Pull(*body);
  SenseBodies();
  Announce();
}

// A node with a new parent may have a new body, or be in another world.
void Simulation::Rehome() {
  std::vector<Node*> moved;
  for (Collider* collider : colliders) {
    if (std::exchange(collider->state->parent, collider->node->Parent()) == collider->node->Parent()) continue;
    ++currentEpoch;
    // Only noted here, since leaving and entering change the list that this loop walks.
    if (WorldOf(*collider) != collider->state->world) moved.push_back(collider->node);
  }
  const auto reenter = [](auto members) {
    for (auto* member : members) {
      if (!member->IsRunning()) continue;
      Leave(*member);
      Enter(*member);
    }
  };
  for (const Node* node : moved) {
    reenter(node->GetAllInChildren<Body>());
    reenter(node->GetAllInChildren<Collider>());
  }
}

void Simulation::Sync(Collider& collider) {
  ColliderState& state = *collider.state;
  Refreshed(collider);
  if (state.epoch != currentEpoch) {
    Body* body = collider.AttachedBody();
    // A body that is not running or belongs to another world does not count, and its collider
    // becomes a fixture.
    if (body && (!body->IsRunning() || body->state->world != state.world)) body = nullptr;
    // Runs while state.body is still the old body, so that it is the old body's actor that goes.
    if (body != state.body || state.epoch < layerEpoch) Withdraw(collider);
    state.body = body;
    state.epoch = currentEpoch;
  }

  const Role role = collider.trigger                       ? Role::Trigger
                    : state.body && !state.body->kinematic ? Role::Part
                                                           : Role::Fixture;
  if (role != state.role || collider.node->layer != state.layer) {
    Withdraw(collider);
    state.role = role;
    state.layer = collider.node->layer;
    std::vector<Actor::Part> parts;
    for (const Piece& piece : state.pieces) {
      // Only parts of free bodies get the margin; fixtures stay sharp.
      piece.SetRounded(role == Role::Part);
      parts.push_back({&collider, piece.shape.get(), piece.offset});
    }
    // The body may have an actor built without this collider; dropping it makes Push build one
    // with it.
    if (role == Role::Part) state.body->state->actor.reset();
    if (role == Role::Fixture) state.fixture = std::make_unique<Actor>(dynamics, parts, state.pose, state.layer, false);
    state.behind = false;
    state.secondsBehind = 0;
  }
  if (role == Role::Trigger) triggers.push_back(&collider);
  if (role == Role::Fixture && state.behind) Follow(state);
}

// A node that moves once a frame moves unevenly from step to step. Its fixture spreads each move over the time that it
// took, since a lift that jerks throws the ball.
void Simulation::Follow(ColliderState& state) {
  const btTransform from = state.fixture->Pose();
  const Quat fromRotation = FromBullet(from.getRotation()), toRotation = FromBullet(state.pose.getRotation());
  // With two steps' worth of time behind, the first step covers half the way and leaves one step's
  // worth, and the second covers the rest: two equal moves.
  const float share = state.secondsBehind > Clock::kFixedStep ? Clock::kFixedStep / state.secondsBehind : 1;
  const btTransform next(ToBullet(glm::slerp(fromRotation, toRotation, share)),
                         from.getOrigin().lerp(state.pose.getOrigin(), share));

  const bool glides = from.getOrigin().distance(next.getOrigin()) <= kLongestGlide &&
                      std::abs(from.getRotation().dot(next.getRotation())) >= kWidestGlideCosine;
  if (glides) {
    state.fixture->GlideTo(share < 1 ? next : state.pose);
  } else {
    state.fixture->Place(state.pose);
  }
  state.behind = glides && share < 1;
  state.secondsBehind = state.behind ? state.secondsBehind - Clock::kFixedStep : 0;
}

void Simulation::PaceMoves(float frameSeconds) {
  constexpr float kMostSecondsBehind = 0.25f;  // for a world that is not being stepped
  for (Collider* collider : colliders) {
    ColliderState& state = *collider->state;
    const std::uint32_t version = collider->node->PoseVersion();
    // Time is added only for nodes that moved since the last call, and adds up until steps use it.
    if (std::exchange(state.pacedVersion, version) == version) continue;
    state.secondsBehind = std::min(state.secondsBehind + frameSeconds, kMostSecondsBehind);
  }
}

void Simulation::Build(Body& body) {
  const btTransform pose = PoseOf(*body.node);
  std::vector<Actor::Part> parts;
  for (Collider* collider : colliders) {
    const ColliderState& state = *collider->state;
    if (state.role != Role::Part || state.body != &body) continue;
    // For a collider on the body's own node the product would be the identity but for rounding.
    const btTransform offset = collider->node == body.node ? btTransform::getIdentity() : pose.inverse() * state.pose;
    for (const Piece& piece : state.pieces) parts.push_back({collider, piece.shape.get(), offset * piece.offset});
  }
  const int layer = (parts.empty() ? body.node : parts[0].collider->node)->layer;
  body.state->actor = std::make_unique<Actor>(dynamics, std::move(parts), pose, layer, true);
  // No real mass is 0, as Push keeps to a least mass, so this makes it call SetMass on the new
  // actor.
  body.state->mass = 0;
  body.state->current = Read(*body.node);
}

void Simulation::Push(Body& body, Vec3 gravity) {
  BodyState& state = *body.state;
  if (body.kinematic || !IsFinite(body.velocity + body.angularVelocity + body.pendingForce)) body.Halt();
  if (body.kinematic) return state.actor.reset();
  if (!state.actor) Build(body);
  Actor& actor = *state.actor;

  const float mass = std::max(body.mass, kLeastMass);
  if (std::exchange(state.mass, mass) != mass) actor.SetMass(mass);
  // The node is not where the last step left it, so someone moved it, and the actor jumps there.
  if (const Pose pose = Read(*body.node); std::exchange(state.current, pose) != pose) actor.Place(PoseOf(*body.node));
  state.previous = state.current;

  // Force times step over mass: a force of 10 on a mass of 2 adds 5 times the step's length. The
  // force is used once and cleared.
  body.velocity += std::exchange(body.pendingForce, Vec3(0)) * (Clock::kFixedStep / mass);
  const btVector3 acceleration = ToBullet(body.useGravity ? gravity : Vec3(0));
  // Wakes the actor only when something changed since the last Pull; otherwise a resting body
  // could never stay asleep.
  if (std::exchange(actor.acceleration, acceleration) != acceleration || body.velocity != state.velocity ||
      body.angularVelocity != state.angularVelocity) {
    actor.rigid.activate();
  }
  // Read after the waking above. Pull and IsAsleep depend on it.
  state.stepping = actor.rigid.isActive();
  const Vec3 slide = Freedom(body.lockPosition), turn = Freedom(body.lockRotation);
  actor.rigid.setLinearFactor(ToBullet(slide));
  actor.rigid.setAngularFactor(ToBullet(turn));
  // Dividing, instead of subtracting a share, keeps the velocity from reversing however large the
  // drag is.
  actor.rigid.setLinearVelocity(ToBullet(body.velocity * slide / (1 + body.drag * Clock::kFixedStep)));
  actor.rigid.setAngularVelocity(ToBullet(body.angularVelocity * turn / (1 + body.angularDrag * Clock::kFixedStep)));
}

void Simulation::Pull(Body& body) {
  BodyState& state = *body.state;
  // A body that fell asleep during this step is still read once, so the node gets its final pose.
  if (!state.actor || !(state.stepping || state.actor->rigid.isActive())) return;
  const btTransform pose = state.actor->Pose();
  state.current = Write(*body.node, {FromBullet(pose.getOrigin()), FromBullet(pose.getRotation())});
  // The copy in the state lets the next Push tell a velocity set from outside from the solver's
  // own.
  body.velocity = state.velocity = FromBullet(state.actor->rigid.getLinearVelocity());
  body.angularVelocity = state.angularVelocity = FromBullet(state.actor->rigid.getAngularVelocity());
}

void Simulation::ShowBetweenSteps(float progress) {
  for (Body* body : bodies) {
    BodyState& state = *body->state;
    // A node moved since the step is left alone, so that blending does not overwrite the move.
    if (!body->interpolate || !state.actor || state.previous == state.current || Read(*body->node) != state.current)
      continue;
    state.shown = Write(*body->node, {glm::mix(state.previous.position, state.current.position, progress),
                                      glm::slerp(state.previous.rotation, state.current.rotation, progress)});
  }
}

void Simulation::ShowLastStep() {
  for (Body* body : bodies) {
    BodyState& state = *body->state;
    const std::optional<Pose> shown = std::exchange(state.shown, std::nullopt);
    // Goes back only if the node still stands where it was shown. Otherwise the outside move
    // stays, and Push picks it up.
    if (shown && *shown == Read(*body->node)) state.current = Write(*body->node, state.current);
  }
}

}  // namespace Physics
