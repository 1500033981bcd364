#pragma once
// Looks along its node's forward axis and fills the game's view. With several, they draw from the lowest `order` up.
// Screen positions are pixels of the view from its lower left corner, as Input gives them.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Camera final : public Component {
 public:
  float fov = 60;  // degrees, vertical at 9:16; a taller view shows more above and below, never less at the sides
  float near = 1, far = 3000;
  Color background = Color::Hex(0x6ec3f5);  // where there is no Sky; alpha 0 keeps what earlier cameras drew
  std::vector<int> layers;                  // those that it sees; empty for all
  int order = 0;

  void Describe(Fields& fields) override;

  static Camera* Main();  // the running one with the lowest order, or null
  static std::vector<Camera*> Running();

  Vec3 WorldToScreen(Vec3 point) const;  // z is the depth in front of the camera: negative behind it
  Vec3 ScreenToWorld(Vec2 pixel, float depth) const;
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;
  std::uint32_t LayerMask() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};
