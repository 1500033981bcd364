/*
 * Draws one chest slot and carries its chest from locked, through the countdown, to the reveal.
 * SetInfo picks a look from the box data, and SetLook sets the widgets to match it. During the
 * countdown OnFrame polls the clock and moves the slot on to ready. A tap either asks the server
 * to open a ready chest or brings up the popup, and both ways of opening end in Reveal.
 */
#include "screens/chest/SlotChest.h"

#include "data/Account.h"
#include "data/Box.h"
#include "engine/ui/Ui.h"
#include "foundation/GameSoundController.h"
#include "foundation/qxJsonTable.h"
#include "net/api/Account.h"
#include "net/api/Box.h"
#include "screens/chest/OpenChestPopup.h"
#include "screens/reward/OpenReward.h"
#include "shell/hub/MainUIManager.h"
#include "shell/parts/Countdown.h"

REGISTER_COMPONENT(SlotChest);

using OV::Data::Account;
using OV::Data::BoxInfo;

namespace {

constexpr int kMinutesInHour = 60;

bool IsTimeUp(const BoxInfo& box) { return Dates::Until(box.remainTime).count() <= 0; }

// Whole hours from 60 minutes up: 180 reads as 3 hours, and 90 as 1, since the division drops the
// rest.
std::string DurationText(int minutes) {
  return minutes >= kMinutesInHour ? Localized("Main_Lang", "TIMER_H", minutes / kMinutesInHour)
                                   : Localized("Main_Lang", "TIMER_M", minutes);
}

}  // namespace

int SlotChest::GemPrice(const BoxInfo& box) {
  // A chest whose timer hasn't started costs its full price. The test on unlockTime also keeps the
  // division below from dividing by zero.
  if (box.isLock || box.unlockTime <= 0) return box.price;
  const float minutes = std::chrono::duration<float, std::ratio<60>>(Dates::Until(box.remainTime)).count();
  const float price = static_cast<float>(box.price);
  // The price falls with the time left and is rounded up: at 100 gems for 180 minutes, 45 minutes
  // left cost 25, and 44.5 (24.7) still cost 25. The clamp holds it between zero and the full
  // price.
  return static_cast<int>(
      std::ceil(std::max(std::min(price * minutes / static_cast<float>(box.unlockTime), price), 0.f)));
}

void SlotChest::Describe(Fields& fields) {
  fields.FIELD(emptyTxt)
      .FIELD(allObj)
      .FIELD(toolTipUnlock)
      .FIELD(toolTipOpen)
      .FIELD(imgGem)
      .FIELD(timer)
      .FIELD(readyFx);
  fields.FIELD(imgChestSlot)
      .FIELD(box)
      .FIELD(timeTopTxt)
      .FIELD(timeOrOpenTxt)
      .FIELD(gemTxt)
      .FIELD(btn)
      .ACTION(OnRelease);
}

void SlotChest::SetInfo(int slotNum) {
  mySlotNum = slotNum;
  const BoxInfo* info = OV::Data::Box::Get(slotNum);
  if (!info || info->boxId == 0) return DeleteSlot();
  box->sprite = MainUIManager::OrNeutral(MainUIManager::LoadThumSprite(SpriteKind::SpriteChestSmall, info->boxId));
  // The lock is tested first, so remainTime counts only once the timer has been started.
  SetLook(info->isLock ? Look::Locked : IsTimeUp(*info) ? Look::Ready : Look::Unlocking);
  // Must follow SetLook, which clears this text.
  if (look == Look::Locked) timeOrOpenTxt->SetText(DurationText(info->unlockTime));
}

void SlotChest::DeleteSlot() { SetLook(Look::Empty); }

void SlotChest::SetUnlockToolTip(bool show) { MainUIManager::ArrowAnimation2(toolTipUnlock, show); }

// Every widget is set from the look alone, so nothing is left over from the look before. The
// countdown and gem price aren't known here; OnFrame writes them.
void SlotChest::SetLook(Look value) {
  look = value;
  emptyTxt->SetActive(look == Look::Empty);
  allObj->SetActive(look != Look::Empty);
  btn->interactable = look != Look::Empty;
  const bool unlocked = look == Look::Unlocking || look == Look::Ready;
  imgChestSlot->sprite = MainUIManager::LoadSprite(unlocked ? SpriteKind::SpriteBoxUnlock : SpriteKind::SpriteBoxLock);
  timer->SetActive(look == Look::Unlocking);
  gemTxt->SetText("");
  timeOrOpenTxt->SetText(look == Look::Unlocking ? Localized("Main_Lang", "OPEN") : "");
  imgGem->SetActive(look == Look::Unlocking);
  readyFx->SetActive(look == Look::Ready);
  SetUnlockToolTip(look == Look::Locked);
  MainUIManager::ArrowAnimation2(toolTipOpen, look == Look::Ready);

  Tween::KillOn(box);
  // The pulse may have been cut off part way, so the next look starts from full size.
  box->node->SetLocalScale(1);
  if (look == Look::Unlocking) {
    // One beat lasts 1.3 seconds: 0.3 growing, 0.5 shrinking and 0.5 at rest.
    Tween::Sequence(this).Append(Tween::Scale(box, 1.05f, 0.3f)).Append(Tween::Scale(box, 1, 0.5f)).Wait(0.5f).Loop();
  }
}

void SlotChest::OnFrame() {
  const BoxInfo* info = look == Look::Unlocking ? OV::Data::Box::Get(mySlotNum) : nullptr;
  if (!info || info->boxId == 0) return;
  // Changing the look also ends the polling, since the next frame no longer finds Unlocking.
  if (IsTimeUp(*info)) return SetLook(Look::Ready);
  timeTopTxt->SetText(Countdown::TextFor(info->remainTime));
  gemTxt->SetText(GemPrice(*info));
}

void SlotChest::OnRelease() {
  const BoxInfo* info = OV::Data::Box::Get(mySlotNum);
  if (!info || info->boxId == 0) return;
  GameSoundController::PlayEffect("btn_normal");
  if (look == Look::Ready) return OV::Http::Box::OpenTreasureChest(mySlotNum, Guard(&SlotChest::OnReleaseRes));
  const auto hub = MainUIManager::Instance();
  // This chest's own timer is tested first; the hub is asked about other chests only when this one
  // is still locked.
  const int kind = look == Look::Unlocking  ? OpenChestPopup::kHurry
                   : hub->UnlockChestIngB() ? OpenChestPopup::kJumpQueue
                                            : OpenChestPopup::kUnlock;
  hub->OpenPopupHomeChest(mySlotNum, kind, GemPrice(*info));
}

void SlotChest::OnReleaseRes(int err, const std::string&) {
  if (err > 0) return MainUIManager::Instance()->OpenPopupMessage(Localized("Error_Lang", "FAIL_BOXOPEN_1"));
  Reveal();
  MainUIManager::Instance()->UpdateGemCoin();  // the counters go on towards what the chest brought
}

// Runs after the server has opened the chest, from this slot's own reply or from the popup's gem
// reply.
void SlotChest::Reveal() {
  const auto reveal = [this] {
    MainUIManager::Instance()->OpenRewardOpen();
    DeleteSlot();
  };
  // Read before the step moves on below; afterwards the test would be false for the tutorial chest
  // too.
  const bool isTutorialChest = Account::tutorial_step == 1;
  OpenReward::canUseOneMore = !isTutorialChest;
  if (!isTutorialChest) return reveal();

  // Whether it was paid for or waited for, and whatever the server says of the step, the chest is the player's.
  MainUIManager::Instance()->ShowTutorial(false);
  Account::tutorial_step = 2;
  // The reply's error is ignored, and the reveal waits only for the answer to arrive.
  OV::Http::Account::IncreaseTutorialStep(Guard([reveal](int, const std::string&) { reveal(); }));
}
