/*
 * Draws one item of the bag's list and opens its detail popup on a tap. SetInfo keeps the kind, id
 * and slot it was given, so that UpdateInfo can look the record up again and redraw without the
 * bag's help.
 */
#include "screens/bag/ItemCell.h"

#include "data/Account.h"
#include "engine/core/Format.h"
#include "engine/ui/Ui.h"
#include "shell/hub/MainUIManager.h"

REGISTER_COMPONENT(ItemCell);

void ItemCell::Describe(Fields& fields) {
  fields.FIELD(card).FIELD(gaugeTxt).FIELD(gaugeImg).FIELD(equipImg).FIELD(equipOtherDeckImg).FIELD(equipOtherDeckTxt);
  fields.FIELD(arrow).FIELD(lockImg).ACTION(OnRelease);
}

void ItemCell::SetInfo(ItemKind itemKind, const OV::Data::Item& item, int curDeckId) {
  kind = itemKind;
  myId = item.itemId;
  deckId = curDeckId;
  unlock = item.owned == 1;
  card->SetInfo(kind, &item);
  ShowPieces(*gaugeTxt, *gaugeImg, item);
  lockImg->SetActive(!unlock);

  // The old animation must stop before the arrow is put back, or it would go on moving it. The
  // resting place is read once, on the first call, since a later reading could catch the arrow in
  // mid-swing.
  arrowSeq.Kill();
  arrowRest = arrowRest.value_or(arrow->LocalPosition());
  arrow->SetLocalPosition(*arrowRest);
  const bool affordable = std::cmp_greater_equal(OV::Data::Account::coin, item.up_price);
  arrowSeq = MainUIManager::ArrowAnimation(arrow, unlock && affordable && HasPiecesToLevelUp(item));

  const int slot = item.DeckId();
  // The two marks exclude each other: with slot 1 shown, an item in slot 2 gets the other mark
  // with "P2". A slot of 0 shows neither.
  equipImg->SetActive(slot == deckId);
  equipOtherDeckImg->SetActive(slot > 0 && slot != deckId);
  equipOtherDeckTxt->SetText(Format("P{0}", slot));
}

void ItemCell::UpdateInfo() {
  if (const OV::Data::Item* item = FindItem(kind, myId)) SetInfo(kind, *item, deckId);
}

void ItemCell::OnRelease() {
  if (!unlock) return;
  const Handle<MainUIManager> hub = MainUIManager::Instance();
  switch (kind) {
    case ItemKind::Character: hub->OpenPopupChar(myId, deckId); break;
    case ItemKind::Club: hub->OpenPopupClub(myId, deckId); break;
    case ItemKind::Ball: hub->OpenPopupBall(myId, deckId); break;
  }
  hub->ShowTutorial(false);
}
