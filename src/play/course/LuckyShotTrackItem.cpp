#include "play/course/LuckyShotTrackItem.h"

#include "engine/render/Mesh.h"

REGISTER_COMPONENT(LuckyShotTrackItem);

namespace {

constexpr int kChanges = 20;
constexpr float kChangeSeconds = 0.1f;

}  // namespace

void LuckyShotTrackItem::BlinkAction() {
  if (!blinking) Start(Blink());
}

Routine LuckyShotTrackItem::Blink() {
  Mesh& marking = *node->Get<Mesh>();
  const Color originColor = marking.tint;
  blinking = true;
  node->Child(0)->SetActive(true);
  for (int i = 0; i < kChanges; ++i) {
    marking.tint = i % 2 == 0 ? Color{} : originColor;
    co_await Seconds(kChangeSeconds);
  }
  node->Child(0)->SetActive(false);
  blinking = false;
}
