/*
 * Runs the parts common to the detail popups and leaves the figures to the subclasses through
 * ShowItem and ShowLevelUpFx. SetInfo must have found an item before the buttons can act, as they
 * work on the itemId and deckId it stores. Equipping and levelling up each send one request, and
 * share isWaiting so that neither starts while the other is pending. A successful reply redraws
 * the bag and reports the deck change.
 */
#include "screens/bag/ItemDetailPopup.h"

#include "data/Account.h"
#include "data/Deck.h"
#include "engine/ui/Ui.h"
#include "foundation/GameSoundController.h"
#include "foundation/qxJsonTable.h"
#include "net/api/Items.h"
#include "screens/bag/Bag.h"
#include "shell/hub/MainUIManager.h"

void ItemDetailPopup::Describe(Fields& fields) {
  fields.FIELD(nameTxt).FIELD(price).FIELD(accountUnlockDescTxt).FIELD(accountUnlockImg).FIELD(upgradeBtn);
  fields.FIELD(equipeBtn).FIELD(upGradeArrow).ACTION(OnEquipRelease).ACTION(OnLevelUp).ACTION(OnAbilityRelease);
}

void ItemDetailPopup::SetInfo(int id, int deck) {
  const OV::Data::Item* item = FindItem(kind, id);
  if (!item) {
    // An item this client has no record of can be neither shown nor equipped: rather no popup than the last item's
    // figures under its buttons.
    PopUpController::Of(this)->ClosePopupImmediatly();
    return;
  }
  itemId = id;
  deckId = deck;
  nameTxt->SetText(item->name());
  ShowItem(*item);
  ShowAccountBonus(*item);

  const bool upgradeable = HasPiecesToLevelUp(*item);
  price->SetText(item->isMaxLevel() ? "-" : std::to_string(item->up_price));
  // An item that stands in another slot can still be equipped here; the button goes away only for
  // the slot being edited.
  MainUIManager::SetButtonVisible(equipeBtn, item->DeckId() != deckId);
  // Coins play no part in this: OnLevelUp checks them, and leads a player who has too few to the
  // shop.
  MainUIManager::SetButtonVisible(upgradeBtn, upgradeable);
  arrowRest = arrowRest.value_or(upGradeArrow->LocalPosition());
  upGradeArrow->SetLocalPosition(*arrowRest);
  MainUIManager::ArrowAnimation2(upGradeArrow, upgradeable);
}

void ItemDetailPopup::ShowAccountBonus(const OV::Data::Item& item) {
  const OV::Data::AccountUnlock bonus = item.GetAccountUnlockType();
  const std::string key = Format("ABILLITY_ADD_DES_{0}", static_cast<int>(bonus.type));
  // The translated text takes the level as {0} and the amount as {1}. A missing key falls back to
  // "-", which has no placeholders and so comes out unchanged.
  accountUnlockDescTxt->SetText(Format(qxJsonTable::getLocalData("Bag_Lang", key, "-"), bonus.level, bonus.amount));
  accountUnlockImg->sprite =
      MainUIManager::LoadSprite(bonus.unlocked ? SpriteKind::SpriteAccountUnlock : SpriteKind::SpriteAccountLock);
}

void ItemDetailPopup::OpenHelp(const Component& help) {
  PopUpController::Of(&help)->OpenPopup();
  MainUIManager::Instance()->bgBlack2->SetActive(true);
}

void ItemDetailPopup::OnEquipRelease() {
  GameSoundController::PlayEffect("btn_normal");
  // The order matters: the flag is raised only once the item is known, since without a request no
  // reply would come to lower it.
  if (!FindItem(kind, itemId) || std::exchange(isWaiting, true)) return;
  OV::Http::Deck::setDeckItem(static_cast<int>(OV::Data::Deck::currentDeckType), static_cast<int>(RewardTypeOf(kind)),
                              itemId, deckId, Guard(&ItemDetailPopup::OnEquipRes));
}

void ItemDetailPopup::OnEquipRes(int err, const std::string&) {
  // Lowered before the error check, so that the player can try again after a failure; the popup
  // stays open then.
  isWaiting = false;
  if (MainUIManager::Instance()->ShowIfError(err)) return;
  if (Bag::currentBag) Bag::currentBag->UpdateSelectTab(static_cast<int>(kind));
  Bag::ReportDeckChange();
  PopUpController::Of(this)->ClosePopup();
}

void ItemDetailPopup::OnLevelUp() {
  const OV::Data::Item* item = FindItem(kind, itemId);
  if (!item || isWaiting) return;
  if (std::cmp_less(OV::Data::Account::coin, item->up_price)) {
    PopUpController::Of(this)->ClosePopup();
    return MainUIManager::Instance()->OpenPopupGoToShopPopup(OV::Data::RewardType::Gold);
  }
  isWaiting = true;
  // Indexed by the ItemKind's number, so the entries must keep the enum's order: Character 0, Club
  // 1, Ball 2.
  constexpr std::array kLevelUp = {OV::Http::Character::levelUp, OV::Http::GolfClub::levelUp,
                                   OV::Http::GolfBall::levelUp};
  kLevelUp[static_cast<int>(kind)](itemId, Guard(&ItemDetailPopup::OnLevelUpRes));
}

void ItemDetailPopup::OnLevelUpRes(int err, const std::string&) {
  isWaiting = false;
  const Handle<MainUIManager> hub = MainUIManager::Instance();
  if (hub->ShowIfError(err)) return;
  GameSoundController::PlayEffect("show_levelup");
  if (Bag::currentBag) Bag::currentBag->UpdateSelectTab(static_cast<int>(kind));
  Bag::ReportDeckChange();
  // Redraws the figures, price and buttons from the record first, so that the effect and the gains
  // appear over the new level.
  SetInfo(itemId, deckId);
  hub->TopUIFirstSetting();
  hub->ShowFxUpgrade();
  ShowLevelUpFx();
}
