#pragma once
// What the detail popups of golfers, clubs and balls share: the name, the account bonus, equipping and levelling up.

#include "engine/scene/Fields.h"
#include "screens/bag/ItemKind.h"

class Button;

class ItemDetailPopup : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetInfo(int id, int deck);  // an unknown id closes the popup

 protected:
  explicit ItemDetailPopup(ItemKind kind) : kind(kind) {}

  virtual void ShowItem(const OV::Data::Item& item) = 0;
  virtual void ShowLevelUpFx() = 0;
  virtual void OnAbilityRelease() = 0;
  static void OpenHelp(const Component& help);

  const ItemKind kind;
  int itemId = 0;
  int deckId = 1;

 private:
  void ShowAccountBonus(const OV::Data::Item& item);
  void OnEquipRelease();
  void OnEquipRes(int err, const std::string& data);
  void OnLevelUp();
  void OnLevelUpRes(int err, const std::string& data);

  Handle<Text> nameTxt, price, accountUnlockDescTxt;
  Handle<Image> accountUnlockImg;
  Handle<Button> upgradeBtn, equipeBtn;
  Handle<Node> upGradeArrow;

  std::optional<Vec3> arrowRest;
  bool isWaiting = false;  // for the server, so that a double tap pays once
};
