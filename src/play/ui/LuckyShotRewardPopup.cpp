#include "play/ui/LuckyShotRewardPopup.h"

#include "play/ui/Display.h"

using namespace Display;

REGISTER_COMPONENT(LuckyShotRewardPopup);

void LuckyShotRewardPopup::Describe(Fields& fields) { fields.FIELD(popupObj); }

void LuckyShotRewardPopup::Open(int) {
  SetActive(true);
  PopIn(popupObj, 0.2f);
}
