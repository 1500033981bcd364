/*
 * Fills the card's texts, gauge, pictures and stars from plain values; the second SetInfo unpacks
 * an item's record into them. A tap is passed on to the bag shown last, if there is one.
 */
#include "screens/bag/BagMySlot.h"

#include "engine/ui/Pips.h"
#include "engine/ui/Ui.h"
#include "screens/bag/Bag.h"

REGISTER_COMPONENT(BagMySlot);

void BagMySlot::Describe(Fields& fields) {
  fields.FIELD(nameTxt).FIELD(levelTxt).FIELD(gaugeTxt).FIELD(gaugeImg).FIELD(thumImg).FIELD(cardImg).FIELD(starPanel);
  fields.ACTION(OnRelease);
}

void BagMySlot::SetInfo(SpriteKind kindStr, int id, const std::string& name, int level, int curPiece, int totalPiece,
                        int grade) {
  nameTxt->SetText(name);
  levelTxt->SetText(level);
  ShowPieces(*gaugeTxt, *gaugeImg, curPiece, totalPiece);
  thumImg->sprite = ItemPicture(kindStr, id);
  cardImg->sprite = CardFrame(grade);
  starPanel->SetCount(grade);
}

void BagMySlot::SetInfo(ItemKind kind, const OV::Data::Item* item) {
  if (!item) return;
  // The count is shown as plain numbers even at the top level. ItemCell calls the item overload of
  // ShowPieces afterwards to get the MAX label.
  SetInfo(SpriteKindOf(kind), item->itemId, item->name(), item->level, item->cur_piece, item->grade_card, item->grade);
}

void BagMySlot::OnRelease(int tabNum) {
  if (Bag::currentBag) Bag::currentBag->OnReleaseTabMenu(tabNum);
}
