/*
 * Applies the difference between the pose at the old time and the pose at the new one, so `time`
 * is the only record of what has been added to the node.
 */
#include "engine/ui/Motion.h"

#include "engine/core/Clock.h"

REGISTER_COMPONENT(Motion);

void Motion::Describe(Fields& fields) {
  fields.FIELD(spin).FIELD(rock).FIELD(pulse).FIELD(bob).FIELD(period).Carry(time);
}

void Motion::OnFrame() { Show(time + Clock::Delta()); }

// Each movement is zero at time 0, so going back there takes off all that was added.
void Motion::OnDisable() { Show(0); }

// Only the change is applied, so that others may move the node meanwhile.
void Motion::Show(float newTime) {
  const float oldTime = std::exchange(time, newTime);
  const auto angle = [this](float t) { return glm::radians(360 * t / period); };
  // 0 when a period starts, 1 halfway through, 0 again at its end.
  const float from = (1 - std::cos(angle(oldTime))) / 2, to = (1 - std::cos(angle(newTime))) / 2;
  const float turn = spin * (newTime - oldTime) + rock * (std::sin(angle(newTime)) - std::sin(angle(oldTime)));
  if (turn != 0) node->Rotate({0, 0, turn});
  if (pulse != 0) node->SetLocalScale(node->LocalScale() * ((1 + pulse * to) / (1 + pulse * from)));
  if (bob != Vec2(0)) node->SetAnchoredPosition(node->AnchoredPosition() + bob * (to - from));
}
