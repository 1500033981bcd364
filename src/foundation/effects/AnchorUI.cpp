/*
 * Works out one coordinate of the node from the canvas's rectangle each frame, keeps the other and
 * sets z to 0.
 */
#include "foundation/effects/AnchorUI.h"

REGISTER_COMPONENT(AnchorUI);

void AnchorUI::Describe(Fields& fields) { fields.FIELD(m_canvas).FIELD(direction).FIELD(distance).FIELD(isSideUpDown); }

void AnchorUI::OnFrame() {
  // Only the min corner is read: a min.y of -400 gives -400 for direction 1 and 400 for -1.
  const Vec2 edge = m_canvas->LocalRect().min * static_cast<float>(direction);
  const Vec3 now = node->LocalPosition();
  node->SetLocalPosition(isSideUpDown ? Vec3(now.x, distance + edge.y, 0) : Vec3(distance + edge.x / 2, now.y, 0));
}
