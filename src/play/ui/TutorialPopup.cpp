/*
 * Steps through the tutorial's pages, with index holding the one on show.
 */
#include "play/ui/TutorialPopup.h"

#include "play/ui/Display.h"
#include "services/Settings.h"

using namespace Display;

REGISTER_COMPONENT(TutorialPopup);

void TutorialPopup::Describe(Fields& fields) { fields.FIELD(popupObj).ACTION(OnClickNext); }

void TutorialPopup::Open() {
  SetActive(true);
  PopIn(popupObj.at(index), 0.2f);
}

void TutorialPopup::OnClickNext() {
  // The last page has no successor: its tap stores the tutorial as seen and closes the popup.
  if (index + 1 == popupObj.size()) {
    Settings::SetInt("GamePlayTuto", 1);
    return SetActive(false);
  }
  popupObj[index++]->SetActive(false);
  Open();
}
