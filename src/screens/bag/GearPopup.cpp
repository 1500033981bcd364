/*
 * Draws the selected club or ball and, for comparison, the one in the shown slot. Both popups
 * share this code and differ in the kind they pass on.
 */
#include "screens/bag/GearPopup.h"

#include "screens/bag/StatCard.h"
#include "shell/popup/PopUpController.h"

REGISTER_COMPONENT(ClubPopup);
REGISTER_COMPONENT(BallPopup);

void GearPopup::Describe(Fields& fields) {
  ItemDetailPopup::Describe(fields);
  fields.FIELD(equipedItemInfo).FIELD(selectedItemInfo).FIELD(abilityPopup);
}

void GearPopup::ShowItem(const OV::Data::Item& item) {
  selectedItemInfo->SetInfo(item.itemId, false);
  const OV::Data::Item* inSlot = ItemInSlot(kind, deckId);
  // Hidden for an empty slot, and when the selected item is itself the one in the slot, which is
  // told by its address.
  equipedItemInfo->SetActive(inSlot && inSlot != &item);
  if (equipedItemInfo->IsActive()) equipedItemInfo->SetInfo(inSlot->itemId, true);
}

void GearPopup::ShowLevelUpFx() { selectedItemInfo->ShowLevelUpFx(); }

void GearPopup::OnAbilityRelease() { OpenHelp(*abilityPopup); }
