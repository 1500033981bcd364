/*
 * Lets the player accept defeat through GameSurrend or play on; either answer closes the popup.
 */
#include "play/ui/SurrenderPopup.h"

#include "play/ui/Display.h"

using namespace Display;

REGISTER_COMPONENT(SurrenderPopup);

void SurrenderPopup::Describe(Fields& fields) { fields.FIELD(_popup).ACTION(OkOnclick).ACTION(CancelOnClick); }

void SurrenderPopup::OnEnable() { PopIn(_popup, 0.3f); }

void SurrenderPopup::OkOnclick() {
  Match().GameSurrend();
  SetActive(false);
}

void SurrenderPopup::CancelOnClick() {
  // With the result already reached, declining only closes the popup and leaves the surrender
  // state alone.
  if (Match()._GameStats != State::Result) {
    Match().IsSurrend = GameManager::kSurrenderDeclined;
    Match().AIChange();
  }
  SetActive(false);
}
