/*
 * Shows the wind as a turned icon with a number. Set chooses the sprite, its height and the label,
 * ShotSet only blanks the number, and both leave the turning to Point.
 */
#include "play/ui/WindUI.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(WindUI);

namespace {

constexpr float kCalmIconY = -32, kArrowIconY = 12;

}  // namespace

void WindUI::Describe(Fields& fields) { fields.FIELD(iconimage).FIELD(windPowerLabel).FIELD(sprites); }

void WindUI::Set(Vec3 direction, float power) {
  const bool blows = direction != Vec3(0);
  Node* icon = iconimage->node;
  // The bool serves as the index: 0 for calm, 1 for the arrow.
  iconimage->sprite = sprites[blows];
  icon->SetLocalPosition({icon->LocalPosition().x, blows ? kArrowIconY : kCalmIconY, icon->LocalPosition().z});
  windPowerLabel->SetActive(blows);
  windPowerLabel->SetText(static_cast<int>(power));
  Point(direction);
}

void WindUI::ShotSet(Vec3 direction) {
  windPowerLabel->SetText("");
  Point(direction);
}

// The hole runs up and to the right on the screen.
void WindUI::Point(Vec3 direction) {
  // Directions are compared exactly, so one that is not listed leaves the icon at its last angle.
  const std::pair<Vec3, float> turns[] = {{kForward, 315}, {-kForward, 135}, {kUp, 0}, {-kUp, 180}, {Vec3(0), 0}};
  for (const auto& [wind, degrees] : turns) {
    if (wind == direction) iconimage->node->SetLocalEuler({0, 0, degrees});
  }
}
