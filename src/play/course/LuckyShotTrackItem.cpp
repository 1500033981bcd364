#include "play/course/LuckyShotTrackItem.h"

#include "engine/render/Mesh.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(LuckyShotTrackItem);

void LuckyShotTrackItem::OnCreate() {
  spriteRenderer = node->Get<Mesh>();
  originColor = spriteRenderer->tint;
  childObj = node->Child(0);
}

void LuckyShotTrackItem::BlinkAction() {
  if (!blinking) Start(Blink());
}

Routine LuckyShotTrackItem::Blink() {
  blinking = true;
  childObj->SetActive(true);
  for (int i = 0; i < kChanges; ++i) {
    spriteRenderer->tint = i % 2 == 0 ? Color{} : originColor;
    co_await Seconds(kChangeSeconds);
  }
  Settle();
}

// A target that is put away in the middle of a blink would otherwise keep the white, and never blink again.
void LuckyShotTrackItem::OnDisable() { Settle(); }

void LuckyShotTrackItem::Settle() {
  spriteRenderer->tint = originColor;
  childObj->SetActive(false);
  blinking = false;
}
