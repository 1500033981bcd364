#include "engine/ui/ModelView.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Painter.h"

REGISTER_COMPONENT(ModelView);

namespace {
constexpr float kLargestZoom = 2;
}

void ModelView::Describe(Fields& fields) {
  Graphic::Describe(fields);
  shot.Describe(fields);
}

void ModelView::Paint(Painter& painter) {
  // The picture grows in halves, so that a popup's spring does not make a new one each frame.
  const float scale = painter.PixelsPerUnit() / Canvas::PixelsPerUnit();
  const float zoom = std::clamp(std::round(scale * 2) / 2, 1.f, kLargestZoom);
  const glm::ivec2 pixels = glm::round(node->Size() * Canvas::PixelsPerUnit() * zoom);
  if (scale <= 0 || pixels.x <= 0 || pixels.y <= 0) return;

  // Only the part that shows something is blended over the screen.
  const auto [id, used] = texture.Update(*node, shot, pixels);
  const Rect rect = node->LocalRect();
  if (used.min.x >= used.max.x || used.min.y >= used.max.y) return;
  painter.Quad({id, used}, {glm::mix(rect.min, rect.max, used.min), glm::mix(rect.min, rect.max, used.max)}, color);
}
