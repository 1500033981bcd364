#pragma once
// Says what an item does, and applies it when the player agrees.

#include "play/ui/ItemButton.h"

class ItemUsePopup : public Component {
 public:
  void Describe(Fields& fields) override;

  void Open(ItemButton* opener);
  void UseItem();
  void CloseButton();

 protected:
  void OnFrame() override;

 private:
  bool Apply() const;  // false while the item has nothing to work on

  Handle<Text> topItemNameLabel, itemDescrition;
  Handle<Image> itemIcon;
  Handle<ItemButton> itemButton;
  ItemButton::Type itemType = ItemButton::Type::SuperBall;
};
