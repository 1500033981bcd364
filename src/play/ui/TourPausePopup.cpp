/*
 * Pauses the game whenever it is enabled; CloseClickOK resumes it, while leaving goes through the
 * match.
 */
#include "play/ui/TourPausePopup.h"

#include "play/ui/Display.h"

using namespace Display;

REGISTER_COMPONENT(TourPausePopup);

void TourPausePopup::Describe(Fields& fields) {
  fields.FIELD(popupObj1).FIELD(popupObj2).ACTION(OpenPopup2).ACTION(OnClickOK).ACTION(CloseClickOK);
}

void TourPausePopup::OnEnable() {
  Pause();
  // A popup left on its second page opens on the first again.
  popupObj2->SetActive(false);
  PopIn(popupObj1, 0.2f);
}

void TourPausePopup::OpenPopup2() {
  ShrinkAway(popupObj1, 0.1f);
  PopIn(popupObj2, 0.2f);
}

void TourPausePopup::OnClickOK() { Match().LeaveRound(); }

void TourPausePopup::CloseClickOK() {
  Resume();
  for (Node* page : {popupObj1, popupObj2}) {
    // Either page may be showing, so the one that is active is shrunk.
    if (page->IsActive()) ShrinkAway(page, 0.1f, node);
  }
}
