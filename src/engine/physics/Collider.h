#pragma once
// A shape that things hit, or as a trigger pass through. It follows its node's pose and scale. Below a Body it is part
// of that body; otherwise it stands still, and is a moving platform while code moves its node. See docs/physics.md.

#include <memory>
#include <vector>

#include "engine/scene/Fields.h"

class Body;

namespace Physics {
class Simulation;
struct ColliderState;
}  // namespace Physics

class Collider final : public Component {
 public:
  enum class Shape { Box, Sphere, Capsule, Cylinder, Hull, Prism };
  enum class Axis { X, Y, Z };

  // The shape, in the node's space. After changing these on a collider that has been in use, call Reshape.
  Shape shape = Shape::Box;
  Vec3 center{0};
  Vec3 size{1};               // Box; a Prism's width is size.x
  float radius = 0.5f;        // Sphere, Capsule, Cylinder
  float height = 2;           // Capsule, Cylinder: from end to end
  Axis axis = Axis::Y;        // Capsule, Cylinder
  std::vector<Vec3> points;   // Hull
  std::vector<Vec2> outline;  // Prism: [z, y] corners of any polygon that does not cross itself

  bool trigger = false;   // notices the solid colliders of bodies, kinematic ones too
  float friction = 0.8f;  // of two that touch, the lower counts
  float bounce = 0;       // the higher counts, from a closing speed of 2
  float cushion = 0;      // the share of that bounce which this surface swallows

  Collider();
  ~Collider() override;
  void Describe(Fields& fields) override;

  void Reshape();
  Body* AttachedBody() const;  // the nearest on this node or above it, or null

 private:
  friend class Physics::Simulation;
  void OnEnable() override;
  void OnDisable() override;

  std::unique_ptr<Physics::ColliderState> state;
};

std::span<const char* const> EnumNames(Collider::Shape);
std::span<const char* const> EnumNames(Collider::Axis);
