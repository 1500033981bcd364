#pragma once
// Lets physics move its node, with the solid colliders on and below it. Every field may be changed at any time and
// counts from the next step; so does a move of the node, which puts the body there. See docs/physics.md.

#include <memory>

#include "engine/scene/Fields.h"

namespace Physics {
class Simulation;
struct BodyState;
}  // namespace Physics

// World axes. A file writes "x" or "yz".
struct Axes {
  bool x = false, y = false, z = false;

  bool operator==(const Axes&) const = default;
};

template <>
struct FieldCodec<Axes> {
  static void Read(const Value& value, Axes& field);
};

class Body final : public Component {
 public:
  float mass = 1;
  float drag = 0;  // each step divides the velocity by 1 + drag * 0.02
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool kinematic = false;  // moved only by code, through its node; it has no velocity of its own
  Axes lockPosition, lockRotation;
  bool interpolate = false;  // late frames and the picture see the node between its last two steps

  Vec3 velocity{0};
  Vec3 angularVelocity{0};  // radians per second

  Body();
  ~Body() override;
  void Describe(Fields& fields) override;

  float Speed() const { return glm::length(velocity); }
  void AddForce(Vec3 force) { pendingForce += force; }  // acts for the next step
  void AddImpulse(Vec3 impulse) { velocity += impulse / mass; }
  void Halt() { velocity = angularVelocity = pendingForce = Vec3(0); }

 private:
  friend class Physics::Simulation;
  void OnEnable() override;
  void OnDisable() override;

  Vec3 pendingForce{0};
  std::unique_ptr<Physics::BodyState> state;
};
