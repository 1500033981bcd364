// The cameras' share of a frame.

#include "engine/render/Camera.h"
#include "engine/render/Frame.h"
#include "engine/render/Paint.h"
#include "engine/ui/Canvas.h"

namespace Render {
namespace {

void PaintCameras(const std::vector<Camera*>& cameras) {
  for (const Camera* camera : cameras) {
    const bool fills = camera->background.a > 0 || camera == cameras.front();
    if (fills) {
      glClearColor(camera->background.r, camera->background.g, camera->background.b, 1);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    Paint(DrawList::Of(*camera, Quality::Current().realShadows), fills ? Sky::Current() : nullptr, Rows::TopFirst);
  }
}

void DrawWorld() {
  const std::vector<Camera*> cameras = Camera::Running();
  if (cameras.empty() || Canvas::HidesWorld()) return;
  const FramebufferScope window;
  const glm::ivec2 origin(window.viewport), size(window.viewport.z, window.viewport.w);
  static auto& target = *new Target;
  target.Bind(size, Quality::Current().smoothing);
  PaintCameras(cameras);
  target.Resolve({0, 0}, size);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, window.framebuffer);
  // A window keeps its top row first, so in memory this is a plain copy.
  glBlitFramebuffer(0, size.y, size.x, 0, origin.x, origin.y, origin.x + size.x, origin.y + size.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

[[maybe_unused]] const bool kJoined = Frame::On(Frame::Pass::World, DrawWorld);

}  // namespace
}  // namespace Render
