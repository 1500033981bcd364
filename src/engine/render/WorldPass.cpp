// The cameras' share of a frame.

#include "engine/render/Camera.h"
#include "engine/render/Frame.h"
#include "engine/render/Paint.h"
#include "engine/ui/Canvas.h"

namespace Render {
namespace {

// Pixels of a smoothed picture read their neighbours', so the edges of what is left out are drawn still.
constexpr int kHiddenMargin = 3;

// What the screens paint opaque over the world, in the rows of a target drawn top row first.
glm::ivec4 HiddenByScreens(glm::ivec2 size) {
  const Rect cover = Canvas::CoverOverWorld();
  const glm::ivec2 low = glm::ceil(Canvas::ToScreen(cover.min)) + float{kHiddenMargin};
  const glm::ivec2 high = glm::floor(Canvas::ToScreen(cover.max)) - float{kHiddenMargin};
  if (glm::any(glm::lessThanEqual(high, low))) return {};
  return {low.x, size.y - high.y, high.x - low.x, high.y - low.y};
}

void PaintCameras(const std::vector<Camera*>& cameras, glm::ivec4 hidden) {
  for (const Camera* camera : cameras) {
    const bool fills = camera->background.a > 0 || camera == cameras.front();
    const Sky* sky = fills ? Sky::Current() : nullptr;
    // A sky covers every pixel, so in software clearing them first would be a second pass for nothing.
    if (fills && !sky) {
      glClearColor(camera->background.r, camera->background.g, camera->background.b, 1);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    Paint(DrawList::Of(*camera, Quality::Current().realShadows), sky, Rows::TopFirst, hidden);
  }
}

void DrawWorld() {
  const std::vector<Camera*> cameras = Camera::Running();
  if (cameras.empty() || Canvas::HidesWorld()) return;
  const FramebufferScope window;
  const glm::ivec2 origin(window.viewport), size(window.viewport.z, window.viewport.w);
  static auto& target = *new Target;
  target.Bind(size, Quality::Current().smoothing);
  PaintCameras(cameras, HiddenByScreens(size));
  target.Resolve({0, 0}, size);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, window.framebuffer);
  // A window keeps its top row first, so in memory this is a plain copy.
  glBlitFramebuffer(0, size.y, size.x, 0, origin.x, origin.y, origin.x + size.x, origin.y + size.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

[[maybe_unused]] const bool kJoined = Frame::On(Frame::Pass::World, DrawWorld);

}  // namespace
}  // namespace Render
