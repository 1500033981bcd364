/*
 * Plays the time-out sound whenever the popup is enabled, and hides the points label in a
 * shoot-out.
 */
#include "play/ui/TimeOutPopup.h"

#include "play/ui/Display.h"

using namespace Display;

REGISTER_COMPONENT(TimeOutPopup);

void TimeOutPopup::Describe(Fields& fields) { fields.FIELD(pointlabelObj); }

void TimeOutPopup::OnEnable() {
  if (Match().IsShootOut) pointlabelObj->SetActive(false);
  GameSoundController::PlayEffect("time_out");
}
