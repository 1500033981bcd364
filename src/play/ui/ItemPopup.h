#pragma once
// The banner that presents the match's items on the first hole, and flies them to their buttons.

#include <vector>

#include "play/ui/ItemButton.h"

class ItemPopup : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetIcon(ItemButton::Type type, bool isRoulette);
  bool IsShowing() const { return !sulist.empty() || !roulist.empty(); }
  void Show();
  void Resets();

 protected:
  void OnDisable() override { Resets(); }

 private:
  using Icons = std::vector<Handle<ItemButton>>;

  Routine Step();
  void Fly(const Icons& icons, const Icons& buttons);

  Handle<Node> ItemBTNRoot, ItemBTNObj;
  Icons sulist, roulist;  // skills, and roulette prizes
};
