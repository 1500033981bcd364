/*
 * Shows one chest slot's contents and sends the player's choice to the server. SetInfo fills the
 * popup and keeps the slot, kind and price, which the frame update, the tutorial marks and the
 * buttons then share. While the chest's own timer runs, each frame refreshes the countdown and the
 * price. A reply closes the popup and hands over to the matching slot on the home page.
 */
#include "screens/chest/OpenChestPopup.h"

#include "data/Account.h"
#include "data/Box.h"
#include "engine/ui/Ui.h"
#include "foundation/GameSoundController.h"
#include "foundation/qxJsonTable.h"
#include "net/api/Box.h"
#include "screens/chest/SlotChest.h"
#include "shell/home/Home.h"
#include "shell/hub/MainUIManager.h"
#include "shell/parts/Countdown.h"

REGISTER_COMPONENT(OpenChestPopup);

using OV::Data::Account;

namespace {

constexpr int kFirstLargeChest = 3, kSmallChestItems = 5, kLargeChestItems = 8;

Handle<MainUIManager> Hub() { return MainUIManager::Instance(); }

}  // namespace

void OpenChestPopup::Describe(Fields& fields) {
  fields.FIELD(labelTxt).FIELD(explainTxt).FIELD(gradeTxt).FIELD(gemTxt).FIELD(explain2Txt).FIELD(chestImg);
  fields.FIELD(unlockBtn).FIELD(openGemBtn).FIELD(tutorialUnlockObj).FIELD(tutorialGemUnlockObj).FIELD(buttonClose);
  fields.ACTION(OnReleaseUnlock).ACTION(OnReleaseUnlockGem);
}

void OpenChestPopup::SetInfo(int slotId, int kind, int nowGem) {
  // With no data for the slot the popup closes at once, before any field is filled.
  const OV::Data::BoxInfo* info = OV::Data::Box::Get(slotId);
  if (!info) return PopUpController::Of(this)->ClosePopupImmediatly();
  slotNum = slotId;
  myKind = kind;
  price = nowGem;
  labelTxt->SetText(info->name());
  chestImg->sprite =
      MainUIManager::OrNeutral(MainUIManager::LoadThumSprite(SpriteKind::SpriteChestMiddle, info->boxId));
  explainTxt->SetText(
      Localized("Shop_Lang", "5_ITEMS", info->boxId < kFirstLargeChest ? kSmallChestItems : kLargeChestItems));
  gradeTxt->SetText(Format("{0} ~ {1}", 1, info->max_grade));
  // Exactly one of the two buttons shows: the timer for kUnlock, gems for both kHurry and
  // kJumpQueue.
  unlockBtn->SetActive(kind == kUnlock);
  openGemBtn->SetActive(kind != kUnlock);
  gemTxt->SetText(price);
  explain2Txt->SetText(kind == kJumpQueue ? Localized("Main_Lang", "UNLOCK_ANOTHERBOX") : "");
  // The tutorial insists only on what the player can pay for.
  Guide(Account::tutorial_step == 1 && (kind == kUnlock || std::cmp_greater_equal(Account::gem, price)));
}

// While a mark shows, the close button is hidden, so the player is held to the marked button. It
// reads myKind, so SetInfo must store the kind first.
void OpenChestPopup::Guide(bool show) {
  tutorialUnlockObj->SetActive(show && myKind == kUnlock);
  tutorialGemUnlockObj->SetActive(show && myKind != kUnlock);
  buttonClose->SetActive(!show);
}

void OpenChestPopup::OnFrame() {
  const OV::Data::BoxInfo* info = OV::Data::Box::Get(slotNum);
  const auto popup = PopUpController::Of(this);
  // The closing check matters because frames go on during the close: without it, a timer that has
  // run out would ask for the close again each frame. The other two kinds keep the price given to
  // SetInfo.
  if (myKind != kHurry || !info || popup->IsClosing()) return;
  if (Dates::Until(info->remainTime).count() <= 0) {
    explain2Txt->SetText("");
    return popup->ClosePopup();
  }
  explain2Txt->SetText(Countdown::TextFor(info->remainTime));
  // Stored as well as drawn, so the gem button checks and sends the amount last shown.
  price = SlotChest::GemPrice(*info);
  gemTxt->SetText(price);
}

void OpenChestPopup::OnReleaseUnlock() {
  OV::Http::Box::UnlockTreasureChest(slotNum, Guard(&OpenChestPopup::OnReleaseRes));
}

void OpenChestPopup::OnReleaseRes(int err, const std::string&) {
  if (err <= 0) GameSoundController::PlayEffect("unlock");
  const auto popup = PopUpController::Of(this);
  popup->cb = [] { Hub()->ShowTutorial(true); };
  popup->ClosePopup();
  // The slot is redrawn from the box data whatever the reply, so it shows the state that data now
  // holds.
  Hub()->homePage->Slot(slotNum)->SetInfo(slotNum);
}

void OpenChestPopup::OnReleaseUnlockGem() {
  // If this check fails nothing is sent, and the popup stays open.
  if (!Hub()->CheckPrice(OV::Data::RewardType::Gem, price)) return;
  OV::Http::Box::OpenTreasureChestWithGem(slotNum, price, Guard(&OpenChestPopup::OnReleaseUnlockGemRes));
  Guide(false);
}

void OpenChestPopup::OnReleaseUnlockGemRes(int err, const std::string&) {
  PopUpController::Of(this)->ClosePopup();
  if (err > 0) return Hub()->OpenPopupMessage(Localized("Error_Lang", "FAIL_BOXOPEN_1"));
  // Joins the path that a chest opened after its full wait takes.
  Hub()->homePage->Slot(slotNum)->Reveal();
}
