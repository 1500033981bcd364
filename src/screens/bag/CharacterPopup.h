#pragma once
// A golfer in detail: power, skills and bonus reward, and the way to its skins.

#include "screens/bag/ItemDetailPopup.h"

class CharacterAbillityPopup;
class Pips;
class StatLine;

class CharacterPopup : public ItemDetailPopup {
 public:
  CharacterPopup() : ItemDetailPopup(ItemKind::Character) {}
  void Describe(Fields& fields) override;

 private:
  void ShowItem(const OV::Data::Item& item) override;
  void ShowLevelUpFx() override;
  void OnAbilityRelease() override;
  void OnSkin();

  Handle<Image> thumImg, cardImg, gaugeImg, abilityIcon, abilityIcon2;
  Handle<Text> lvTxt, gaugeTxt, abilityNameTxt, abilityNameTxt2;
  Handle<Pips> starPanel;
  Handle<Node> whiteImg;
  Handle<StatLine> power, ability, bonus;
  std::vector<Handle<Node>> upgradeColorBox;
  Handle<Button> skinBtn;
  Handle<CharacterAbillityPopup> abilityPopup, abilityPopup2;  // for one skill, and for two
};
