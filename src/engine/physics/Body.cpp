/*
 * Ties a body to the simulation for as long as it is enabled, and names the settings a file can
 * give; the velocities are not among them.
 */
#include "engine/physics/Body.h"

#include "engine/physics/detail/Simulation.h"

REGISTER_COMPONENT(Body);

// Order and repeats don't matter: "zy" gives {false, true, true}, and an empty string no axis.
void FieldCodec<Axes>::Read(const Value& value, Axes& field) {
  const std::string& names = value.String();
  if (names.find_first_not_of("xyz") != std::string::npos) value.Fail("needs axes such as \"x\" or \"yz\"");
  const auto has = [&names](char axis) { return names.find(axis) != std::string::npos; };
  field = {has('x'), has('y'), has('z')};
}

Body::Body() : state(std::make_unique<Physics::BodyState>()) {}
Body::~Body() = default;

void Body::Describe(Fields& fields) {
  fields.FIELD(mass).FIELD(drag).FIELD(angularDrag).FIELD(useGravity).FIELD(kinematic);
  fields.FIELD(lockPosition).FIELD(lockRotation).FIELD(interpolate);
}

void Body::OnEnable() { Physics::Simulation::Enter(*this); }
void Body::OnDisable() { Physics::Simulation::Leave(*this); }
