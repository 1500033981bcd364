/*
 * Each late frame projects the target onto the canvas, shows or hides the marker through its alpha
 * and keeps it inside the screen's edges.
 */
#include "play/ui/WorldMarker.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

REGISTER_COMPONENT(WorldMarker);

std::optional<Vec2> WorldMarker::CanvasPointOf(Vec3 worldPoint) {
  const Camera* camera = Camera::Main();
  const Vec3 onScreen = camera ? camera->WorldToScreen(worldPoint) : Vec3(0);
  // Without a camera the zero vector stands in, and its z of 0 gives the same empty result.
  if (onScreen.z <= 0) return {};
  return Canvas::FromScreen(Vec2(onScreen));
}

void WorldMarker::Describe(Fields& fields) { fields.FIELD(target).FIELD(inset).FIELD(alwaysSeen); }

void WorldMarker::OnCreate() { group = node->Add<CanvasGroup>(); }

void WorldMarker::OnLateFrame() {
  const Vec2 half = Canvas::Size() / 2.f;
  const Vec2 point = CanvasPointOf(target->Position()).value_or(-Canvas::Size());
  const bool isInView = glm::all(glm::lessThan(glm::abs(point), half + inset));
  group->alpha = alwaysSeen || (isInView && target->IsActive()) ? 1 : 0;
  const Vec2 keepOff = glm::max(inset, Reach());
  // With a half width of 500 and an inset and reach of 20, a point at 510 is still in view (below
  // 520) but is drawn at 480.
  node->SetPosition(Vec3(glm::clamp(point, keepOff - half, half - keepOff), 0));
}

// How far its parts stand out from its centre, so that a long name is not cut at the screen's edge.
Vec2 WorldMarker::Reach() const {
  Vec2 reach{0};
  for (const Node* part : node->Children()) {
    // A part 100 wide, centred at -30, reaches 80.
    if (part->IsActive()) reach = glm::max(reach, glm::abs(Vec2(part->LocalPosition())) + part->Size() / 2.f);
  }
  return reach;
}
