#pragma once
// An item in the bag's list: its card, with marks for where it stands in the deck, whether it can be levelled up, and
// whether the player has it at all.

#include "engine/animation/Tween.h"
#include "screens/bag/BagMySlot.h"

class ItemCell : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetInfo(ItemKind itemKind, const OV::Data::Item& item, int curDeckId);
  void UpdateInfo();  // from the item's record as it is now

 private:
  void OnRelease();

  Handle<BagMySlot> card;
  Handle<Text> gaugeTxt, equipOtherDeckTxt;
  Handle<Image> gaugeImg;
  Handle<Node> equipImg, equipOtherDeckImg, arrow, lockImg;

  ItemKind kind = ItemKind::Character;
  int myId = 0;
  int deckId = 1;
  bool unlock = false;
  Tween arrowSeq;
  std::optional<Vec3> arrowRest;
};

using SlotChar = ItemCell;
using SlotClub = ItemCell;
using SlotBall = ItemCell;
