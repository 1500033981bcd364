#include "play/ui/WorldMarker.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(WorldMarker);

std::optional<Vec2> WorldMarker::CanvasPointOf(Vec3 worldPoint) {
  const Camera* camera = Camera::Main();
  const Vec3 onScreen = camera ? camera->WorldToScreen(worldPoint) : Vec3(0);
  if (onScreen.z <= 0) return {};
  return Canvas::FromScreen(Vec2(onScreen));
}

void WorldMarker::Describe(Fields& fields) { fields.FIELD(target).FIELD(keepInside); }

void WorldMarker::OnCreate() { group = node->Add<CanvasGroup>(); }

void WorldMarker::OnLateFrame() {
  std::optional<Vec2> point = CanvasPointOf(target->Position());
  if (keepInside) {
    const Vec2 reach = Canvas::Size() / 2.f - *keepInside;
    point = glm::clamp(point.value_or(-reach), -reach, reach);
  }
  group->alpha = point && (keepInside || target->IsActive()) ? 1 : 0;
  if (point) node->SetPosition(Vec3(*point, 0));
}
