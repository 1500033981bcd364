#pragma once
// Where bodies and colliders meet. They are in the main world, unless a node above them has a PhysicsWorld of its own,
// which moves only when it is stepped by hand. See docs/physics.md.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Contact.h"

// A set of node layers. A file writes a list of their numbers.
struct LayerMask {
  std::uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  static constexpr LayerMask Of(std::initializer_list<int> layers) {
    LayerMask mask;
    for (const int layer : layers) mask.bits |= 1u << layer;
    return mask;
  }
  constexpr bool Has(int layer) const { return bits >> layer & 1; }
};

template <>
struct FieldCodec<LayerMask> {
  static void Read(const Value& value, LayerMask& field);
};

struct RayHit {
  Collider* collider;
  Vec3 point, normal;
  float distance;
};

class PhysicsWorld final : public Component {
 public:
  enum class Triggers { Include, Ignore };

  Vec3 gravity{0, -40, 0};

  PhysicsWorld();
  ~PhysicsWorld() override;
  void Describe(Fields& fields) override;

  static PhysicsWorld& Main();
  static void SetAutomatic(bool on);  // whether the main world steps itself after each fixed step, as it does at first
  static void SetLayersCollide(int a, int b, bool collide);  // in every world, for triggers too; at first all do

  void Step();  // by Clock::kFixedStep, then tells the listeners

  // These see the nodes as they stand now. A sphere overlaps what it merely rests on.
  std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All(),
                                       Triggers triggers = Triggers::Include);
  // The nearest hit, leaving out any collider that the ray starts in.
  std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers = LayerMask::All(),
                                Triggers triggers = Triggers::Include);

 private:
  friend class Physics::Simulation;
  std::unique_ptr<Physics::Simulation> simulation;
};
