/*
 * Pauses the round whenever the popup is enabled; going on resumes it and shrinks the popup away,
 * while leaving is handed to the match.
 */
#include "play/ui/WorldPausePopup.h"

#include "play/ui/Display.h"

using namespace Display;

REGISTER_COMPONENT(WorldPausePopup);

void WorldPausePopup::Describe(Fields& fields) { fields.FIELD(popupObj).ACTION(OnClickOK).ACTION(CloseClickOK); }

void WorldPausePopup::OnEnable() {
  Pause();
  PopIn(popupObj, 0.2f);
}

void WorldPausePopup::OnClickOK() { Match().LeaveRound(); }

void WorldPausePopup::CloseClickOK() {
  Resume();
  ShrinkAway(popupObj, 0.1f, node);
}
