#include "play/ui/LuckyShotPopup.h"

#include "play/ui/Display.h"

using namespace Display;

REGISTER_COMPONENT(LuckyShotPopup);

void LuckyShotPopup::Describe(Fields& fields) { fields.FIELD(popupObj).FIELD(luckyshotUIObj); }

void LuckyShotPopup::Open() {
  SetActive(true);
  PopIn(popupObj, 0.2f);
}

void LuckyShotPopup::LuckyShotUIOnOff(bool ison) { luckyshotUIObj->SetActive(ison); }
