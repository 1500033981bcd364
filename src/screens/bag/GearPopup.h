#pragma once
// A club or a ball in detail, beside the one that stands in the shown slot.

#include "screens/bag/ItemDetailPopup.h"

class PopUpController;
class StatCard;

class GearPopup : public ItemDetailPopup {
 public:
  void Describe(Fields& fields) override;

 protected:
  using ItemDetailPopup::ItemDetailPopup;

 private:
  void ShowItem(const OV::Data::Item& item) override;
  void ShowLevelUpFx() override;
  void OnAbilityRelease() override;

  Handle<StatCard> equipedItemInfo, selectedItemInfo;
  Handle<PopUpController> abilityPopup;
};

class ClubPopup : public GearPopup {
 public:
  ClubPopup() : GearPopup(ItemKind::Club) {}
};

class BallPopup : public GearPopup {
 public:
  BallPopup() : GearPopup(ItemKind::Ball) {}
};
