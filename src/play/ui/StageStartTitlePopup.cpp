/*
 * Shows the hole as "3 / 9", rests 2.5 s and slides off in 0.2 s; the callback given to that slide
 * brings in the top bar.
 */
#include "play/ui/StageStartTitlePopup.h"

#include "play/ui/Display.h"

using namespace Display;

REGISTER_COMPONENT(StageStartTitlePopup);

namespace {

constexpr float kRestSeconds = 2.5f, kExitSeconds = 0.2f, kExit = -3000;

}  // namespace

void StageStartTitlePopup::Describe(Fields& fields) { fields.FIELD(_holeStageLabel); }

void StageStartTitlePopup::Open(int current, int count) {
  _holeStageLabel->SetText(Format("{0} / {1}", current, count));
  SetActive(true);
  SlideAway(node, kExit, kExitSeconds, kRestSeconds, [] { Hud().ShowTopBar(true); });
}
