/*
 * Keeps the enabled cameras in a shared list and turns a camera's node and fields into matrices, a
 * layer mask and conversions between world and view. ProjectionMatrix takes the window's current
 * view size at each call, so results are not to be kept across a resize.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Window.h"
#include "engine/render/Enabled.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(Camera);

namespace {
constexpr float kDesignAspect = 9.f / 16;
}

void Camera::Describe(Fields& fields) {
  fields.FIELD(fov).FIELD(near).FIELD(far).FIELD(background).FIELD(layers).FIELD(order);
}

void Camera::OnEnable() { Render::Enabled<Camera>().push_back(this); }
void Camera::OnDisable() { std::erase(Render::Enabled<Camera>(), this); }

Camera* Camera::Main() {
  const auto& cameras = Render::Enabled<Camera>();
  // Among equal orders the one enabled first wins, as it also does in Running.
  return cameras.empty() ? nullptr : *std::ranges::min_element(cameras, {}, &Camera::order);
}

std::vector<Camera*> Camera::Running() {
  std::vector<Camera*> cameras = Render::Enabled<Camera>();
  std::ranges::stable_sort(cameras, {}, &Camera::order);
  return cameras;
}

Mat4 Camera::ViewMatrix() const {
  return glm::translate(glm::mat4_cast(glm::inverse(node->Rotation())), -node->Position());
}

Mat4 Camera::ProjectionMatrix() const {
  const Vec2 view = Window::ViewSize();
  const float aspect = view.x / view.y;
  // Below 9:16 the angle widens to keep the sides where they were. At 540 x 1170 the factor is
  // 1.21875, so a `fov` of 60 becomes about 70.3 degrees.
  const float halfHeight = std::tan(glm::radians(fov) / 2) * std::max(1.f, kDesignAspect / aspect);
  return glm::perspectiveLH_NO(2 * std::atan(halfHeight), aspect, near, far);
}

std::uint32_t Camera::LayerMask() const {
  std::uint32_t mask = layers.empty() ? ~0u : 0;
  for (const int layer : layers) mask |= 1u << (layer & 31);
  return mask;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Vec4 clip = ProjectionMatrix() * (ViewMatrix() * Vec4(point, 1));
  // A point level with the camera has no place on the screen and cannot be divided.
  if (clip.w == 0) return Vec3(0);
  return {(Vec2(clip) / clip.w + 1.f) * 0.5f * Vec2(Window::ViewSize()), clip.w};
}

Vec3 Camera::ScreenToWorld(Vec2 pixel, float depth) const {
  const Mat4 projection = ProjectionMatrix();
  // The diagonal holds the reciprocals of the view's half extents at depth 1, so dividing by it
  // gives the sideways shift per unit of depth.
  const Vec2 slope = (pixel / Vec2(Window::ViewSize()) * 2.f - 1.f) / Vec2(projection[0][0], projection[1][1]);
  return node->Position() + node->Rotation() * Vec3(slope * depth, depth);
}
