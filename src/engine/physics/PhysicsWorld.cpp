/*
 * Hooks the main world into the loop's phases, which step it, show its poses and pace its moves,
 * while the component's own methods hand their work to the Simulation it owns. Other worlds get no
 * step from here.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/detail/Simulation.h"
#include "engine/scene/Loop.h"

REGISTER_COMPONENT(PhysicsWorld);

namespace {

using Loop::Phase;
using Physics::Simulation;

bool automatic = true;

Simulation& MainSimulation() { return Simulation::Of(PhysicsWorld::Main()); }

// Moves are paced even when the automatic step is off, here with no time passed and at the frame's
// end with its delta.
void AfterFixedStep() {
  if (automatic) PhysicsWorld::Main().Step();
  MainSimulation().PaceMoves(0);
}

// Gravity comes from a fresh PhysicsWorld, so the header's default is the one place to change it.
void Reset() {
  automatic = true;
  PhysicsWorld::Main().gravity = PhysicsWorld().gravity;
  Simulation::ResetLayers();
  Physics::SetSearch(Physics::Search::Tree);
}

// Joins during static initialisation. The && chain goes on only while each On gives true.
const bool kJoined =
    Loop::On(Phase::Begin, [] { MainSimulation().ShowLastStep(); }) && Loop::On(Phase::FixedStep, AfterFixedStep) &&
    Loop::On(Phase::Animate, [] { MainSimulation().ShowBetweenSteps(Loop::FixedStepProgress()); }) &&
    Loop::On(Phase::End, [] { MainSimulation().PaceMoves(Clock::Delta()); }) && Loop::On(Phase::Reset, Reset);

}  // namespace

// Clears the field first, so a list replaces the default: [0, 3] gives bits 9, and an empty list
// no layer. The range check keeps the shift within 32 bits.
void FieldCodec<LayerMask>::Read(const Value& value, LayerMask& field) {
  field = {};
  for (const Value& layer : value.Items()) {
    if (layer.Int() < 0 || layer.Int() > 31) layer.Fail("needs a layer from 0 to 31");
    field.bits |= 1u << layer.Int();
  }
}

PhysicsWorld::PhysicsWorld() : simulation(std::make_unique<Simulation>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Describe(Fields& fields) { fields.FIELD(gravity); }

// Never destroyed, like the nodes that are still alive at exit.
PhysicsWorld& PhysicsWorld::Main() {
  static PhysicsWorld& world = *new PhysicsWorld;
  return world;
}

void PhysicsWorld::SetAutomatic(bool on) { automatic = on; }

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) { Simulation::SetLayersCollide(a, b, collide); }

void PhysicsWorld::Step() { simulation->Step(gravity); }

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
  return simulation->OverlapSphere(center, radius, layers, triggers == Triggers::Include);
}

std::optional<RayHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers,
                                            Triggers triggers) {
  return simulation->Raycast(origin, direction, length, layers, triggers == Triggers::Include);
}
