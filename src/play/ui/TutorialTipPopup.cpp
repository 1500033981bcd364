/*
 * Shows a one-time tip on one tutorial hole and shrinks it away again.
 */
#include "play/ui/TutorialTipPopup.h"

#include "play/ui/Display.h"

using namespace Display;

REGISTER_COMPONENT(TutorialTipPopup);

namespace {

constexpr int kTipHole = 1;

}  // namespace

void TutorialTipPopup::Show() {
  // The hole is tested first, so calls on other holes don't use up the single showing.
  if (Match().CurrentRoundIndex == kTipHole && std::exchange(isArrowShow, false)) ScaleIn(node, 0, 0.2f);
}

void TutorialTipPopup::Hide() {
  if (IsActive()) ShrinkAway(node, 0.1f);
}
