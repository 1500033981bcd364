/*
 * Enters a collider into the simulation when it is enabled and takes it out when disabled, with
 * Reshape passing on a changed shape in between.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/detail/Simulation.h"

REGISTER_COMPONENT(Collider);

// In the order of the enumerators, so a name's index is its value: "capsule" is 2, like
// Shape::Capsule.
std::span<const char* const> EnumNames(Collider::Shape) {
  static constexpr const char* kNames[] = {"box", "sphere", "capsule", "cylinder", "hull", "prism"};
  return kNames;
}

std::span<const char* const> EnumNames(Collider::Axis) {
  static constexpr const char* kNames[] = {"x", "y", "z"};
  return kNames;
}

Collider::Collider() : state(std::make_unique<Physics::ColliderState>()) {}
Collider::~Collider() = default;

void Collider::Describe(Fields& fields) {
  fields.FIELD(shape).FIELD(center).FIELD(size).FIELD(radius).FIELD(height).FIELD(axis).FIELD(points).FIELD(outline);
  fields.FIELD(trigger).FIELD(friction).FIELD(bounce).FIELD(cushion);
}

void Collider::Reshape() { Physics::Simulation::Reshape(*this); }

// Searched for at each call, not remembered.
Body* Collider::AttachedBody() const { return node->GetInParents<Body>(); }

void Collider::OnEnable() { Physics::Simulation::Enter(*this); }
void Collider::OnDisable() { Physics::Simulation::Leave(*this); }
