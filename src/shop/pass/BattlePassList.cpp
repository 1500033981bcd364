/*
 * Runs one step of the battle pass: a free reward, a pass reward and the bar with the gem button
 * that leads to the next step. SetList draws the row from the page's data and decides what pulses,
 * what is ticked and whether the bar is animated. A tap on a reward goes through Claim to the
 * server, and OnClaimed hands the goods over and ticks the reward. Buying the pass and unlocking a
 * step for gems are passed up to the BattlePassPage above the row.
 */
#include "shop/pass/BattlePassList.h"

#include "data/BattlePass.h"
#include "data/Reward.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/Ui.h"
#include "net/api/BattlePass.h"
#include "shell/hub/MainUIManager.h"
#include "shop/pass/BattlePassPage.h"

REGISTER_COMPONENT(BattlePassList);

using OV::Data::RewardType;
using Pass = OV::Data::BattlePass;

namespace {

constexpr float kPulseGrowth = 0.04f, kPulseUpSeconds = 0.5f, kPulseDownSeconds = 0.4f;
constexpr float kGlowAlpha = 0.5f;
constexpr float kCheckPunch = 0.2f, kCheckPunchSeconds = 0.3f;
constexpr float kBarSeconds = 0.7f, kGemButtonSeconds = 0.2f;
constexpr int kLastBarHalf = 1, kGemButtonChild = 2;  // the children of the unlock bar

int StepCount() { return static_cast<int>(Pass::list.size()); }

}  // namespace

void BattlePassList::Describe(Fields& fields) {
  fields.FIELD(freeItem).FIELD(freeItemImg).FIELD(freeTxt).FIELD(imgFreeCheck).FIELD(freeWhiteBox);
  fields.FIELD(battlePassItem).FIELD(battlePassItemImg).FIELD(vipTxt).FIELD(imgBpCheck).FIELD(battlePassWhiteBox);
  fields.FIELD(imgLock).FIELD(battleNumObj).FIELD(battleNumber).FIELD(unlockBar).FIELD(gemNumtxt);
  fields.ACTION(OnFreeItem).ACTION(OnBattlePassItem).ACTION(OnUnlockGem);
}

// Only a bar that is animated shows itself filled.
void BattlePassList::OnCreate() {
  // The bar's children must keep their order: 0 and 1 are its two halves and 2 is the gem button.
  // The loops here and below reach them by index.
  const auto& parts = unlockBar->Children();
  for (int half = 0; half <= kLastBarHalf; ++half) parts.at(half)->Get<Image>()->fill = 0;
  parts.at(kGemButtonChild)->SetLocalScale(0);
}

void BattlePassList::SetList(int id, int freeItemType, int freeParam, int freeNum, bool checkB0, int bpItemType,
                             int bpParam, int bpNum, bool checkB1, bool bpBuyB, int gemNum) {
  myId = id;
  freeItemNum = freeItemType;
  bpItemNum = bpItemType;
  unlockGem = gemNum;

  // The number shown is one less than the step's id: step 1 shows none and step 3 shows 2.
  battleNumObj->SetActive(id != 1);
  battleNumber->SetText(std::to_string(id - 1));
  gemNumtxt->SetText("x" + std::to_string(gemNum));

  const auto showReward = [](Image* icon, Text* amount, int type, int param, int num) {
    icon->sprite = LoadSprite(RewardType{type}, param);
    // A reward type without a picture hides its icon instead of drawing an empty one.
    icon->SetActive(static_cast<bool>(icon->sprite));
    icon->SetNativeSize();
    // Sets the resting scale, which Pulse reads as its base, so this has to come before
    // SetActiveItem.
    SetImgSize(type, icon);
    amount->SetText(Format("x{0}", num));
  };
  showReward(freeItemImg, freeTxt, freeItemType, freeParam, freeNum);
  showReward(battlePassItemImg, vipTxt, bpItemType, bpParam, bpNum);

  UnlockBpItem(bpBuyB);
  if (IsReached()) {
    SetActiveItem(true);
    // Must follow SetActiveItem, which starts the pulses and enables both buttons. CheckItem stops
    // them again for a reward already claimed.
    if (checkB0) CheckItem(kFree);
    if (checkB1) CheckItem(kPass);
  } else {
    SetActiveItem(false);
  }
  // Just the row at the player's current step moves its bar, and the last step has no next one to
  // unlock. With 30 steps, a player at step 30 sees no animation.
  if (id == Pass::step && id < StepCount()) AnimationUnlockBarStart();
}

Sprite BattlePassList::LoadSprite(RewardType type, int param) {
  switch (type) {
    case RewardType::Gem: return Sprite::Load("UI_NEW/icon/icon_gem_pile_1");
    case RewardType::Gold: return Sprite::Load("UI_NEW/icon/icon_pile_coin_01");
    case RewardType::Box: return Sprite::Load(Format("UI_NEW/chest/icon_box_small_00{0}", param));
    case RewardType::SkinBoxTicket: return Sprite::Load("UI_NEW/icon/icon_ticket_magic");
    case RewardType::LuckyshotTicket: return Sprite::Load("UI_NEW/icon/icon_ticket_lucky");
    default: return {};
  }
}

// Each kind of picture is drawn at its own size, so each has its own scale to look alike in a row.
void BattlePassList::SetImgSize(int type, Image* image) {
  float scale = 0;
  switch (RewardType{type}) {
    case RewardType::Gem: scale = 0.8f; break;
    case RewardType::Gold: scale = 1.3f; break;
    case RewardType::Box: scale = 1.2f; break;
    case RewardType::SkinBoxTicket:
    case RewardType::LuckyshotTicket: scale = 0.8f; break;
    // Other types keep the scale they have.
    default: return;
  }
  image->node->SetLocalScale(Vec3(scale, scale, 0));
}

void BattlePassList::UnlockBpItem(bool b) {
  bpPassItemLockB = !b;
  imgLock->SetActive(bpPassItemLockB);
}

Tween BattlePassList::Pulse(Node* icon) {
  // The current scale is the base: gems at 0.8 swell to 0.84 and return, over and over, 0.9
  // seconds a round. Starting from an icon caught in mid-pulse would make the larger size the new
  // base.
  const float scale = icon->LocalScale().x;
  return Tween::Sequence(icon)
      .Append(Tween::Scale(icon, scale + kPulseGrowth, kPulseUpSeconds))
      .Append(Tween::Scale(icon, scale, kPulseDownSeconds))
      .Loop();
}

Tween BattlePassList::Glow(Image* glow) {
  glow->SetActive(true);
  // Starts invisible, then fades to half strength and back in time with Pulse, whose seconds it
  // shares.
  glow->color = Color{}.WithAlpha(0);
  return Tween::Sequence(glow)
      .Append(Tween::Fade(glow, kGlowAlpha, kPulseUpSeconds))
      .Append(Tween::Fade(glow, 0, kPulseDownSeconds))
      .Loop();
}

void BattlePassList::SetActiveItem(bool b) {
  if (!b) {
    freeWhiteBox->SetActive(false);
    battlePassWhiteBox->SetActive(false);
    freeItem->Get<Button>()->interactable = false;
    battlePassItem->Get<Button>()->interactable = false;
    return;
  }
  // A handle is about to be overwritten, and a loop still running behind it could no longer be
  // stopped.
  seqFree.Kill();
  seqFree1.Kill();
  seqFree = Pulse(freeItemImg->node);
  seqFree1 = Glow(freeWhiteBox);
  // Without the pass, its reward neither pulses nor glows, though its button is enabled below.
  if (Pass::buyBattlepass) {
    seqBp.Kill();
    seqBp1.Kill();
    seqBp = Pulse(battlePassItemImg->node);
    seqBp1 = Glow(battlePassWhiteBox);
  }
  freeItem->Get<Button>()->interactable = true;
  battlePassItem->Get<Button>()->interactable = true;  // while locked it offers the pass
}

void BattlePassList::CheckItem(int type) {
  const bool isFree = type == kFree;
  (isFree ? seqFree : seqBp).Kill();
  (isFree ? seqFree1 : seqBp1).Kill();
  SetImgSize(isFree ? freeItemNum : bpItemNum, isFree ? freeItemImg : battlePassItemImg);  // as before its pulse
  (isFree ? freeWhiteBox : battlePassWhiteBox)->SetActive(false);
  Node* check = isFree ? imgFreeCheck : imgBpCheck;
  check->SetActive(true);
  Tween::PunchScale(check, kCheckPunch, kCheckPunchSeconds, 10, 1);
  (isFree ? freeItem : battlePassItem)->Get<Button>()->interactable = false;
}

void BattlePassList::AnimationUnlockBarStart() { Start(AnimationMoveBar()); }

void BattlePassList::HideUnlockBar() { unlockBar->SetActive(false); }

// A bar left half-way, when the page was closed during its animation, is finished, so that its gem button shows.
void BattlePassList::OnDisable() {
  // Taking the flag and clearing it in one step means that a bar which was not moving is left as
  // it is.
  if (!std::exchange(barMoving, false)) return;
  const auto& parts = unlockBar->Children();
  for (int half = 0; half <= kLastBarHalf; ++half) parts.at(half)->Get<Image>()->fill = 1;
  parts.at(kGemButtonChild)->SetLocalScale(1);
}

Routine BattlePassList::AnimationMoveBar() {
  // Tells OnDisable that the bar is unfinished. It is cleared once the filling loop has ended.
  barMoving = true;
  const auto& parts = unlockBar->Children();
  for (int half = 0; half <= kLastBarHalf; ++half) parts.at(half)->Get<Image>()->fill = 0;
  Node* gemButton = parts.at(kGemButtonChild);
  // The button stays hidden while the bar fills and grows to full size afterwards.
  gemButton->SetLocalScale(0);
  for (float elapsed = 0; elapsed <= kBarSeconds; elapsed += Clock::Delta()) {
    for (int half = 0; half <= kLastBarHalf; ++half) {
      Image* bar = parts.at(half)->Get<Image>();
      bar->fill = std::min(1.f, bar->fill + elapsed / kBarSeconds);
    }
    co_await NextFrame();
  }
  barMoving = false;
  Tween::Scale(gemButton, 1, kGemButtonSeconds);
}

// Steps are reached in order, so at step 4 the rows 1 to 4 are open.
bool BattlePassList::IsReached() const { return myId <= Pass::step; }

void BattlePassList::OnFreeItem() {
  if (IsReached()) Claim(kFree);
}

void BattlePassList::OnBattlePassItem() {
  if (!IsReached()) return;
  if (bpPassItemLockB) {
    // A reached but locked reward is a way to the purchase, so the tap asks the page to offer the
    // pass and claims nothing.
    if (const auto page = node->GetInParents<BattlePassPage>()) page->OnBattlePassRelease();
    return;
  }
  Claim(kPass);
}

void BattlePassList::OnUnlockGem() {
  if (myId >= StepCount()) return;
  if (const auto page = node->GetInParents<BattlePassPage>()) page->OnGemUnlockRelease(unlockGem);
}

void BattlePassList::Claim(int type) {
  // One flag covers both rewards of the row: while either claim waits for its answer, a tap on the
  // other does nothing.
  if (std::exchange(claiming, true)) return;
  OV::Http::BattlePass::GetReward(
      myId, type == kFree ? OV::Http::BattlePass::kFreeGift : OV::Http::BattlePass::kPassGift,
      Guard(type == kFree ? &BattlePassList::OnFreeItemRes : &BattlePassList::OnBattlePassItemRes));
}

void BattlePassList::OnFreeItemRes(int err, const std::string&) { OnClaimed(kFree, err); }

void BattlePassList::OnBattlePassItemRes(int err, const std::string&) { OnClaimed(kPass, err); }

void BattlePassList::OnClaimed(int type, int err) {
  // Cleared before the error check, so that a failed claim can be repeated. The button is still
  // enabled then, since CheckItem runs just on success.
  claiming = false;
  if (MainUIManager::Instance()->ShowIfError(err)) return;
  const bool isFree = type == kFree;
  // The reward type and the icon must belong to the same side, free or pass, because the goods fly
  // from that icon.
  GetItem(RewardType{isFree ? freeItemNum : bpItemNum}, (isFree ? freeItemImg : battlePassItemImg)->node->Position());
  CheckItem(type);
}

void BattlePassList::GetItem(RewardType type, Vec2 from) {
  Log::Debug("battle pass reward of type {}", static_cast<int>(type));
  const Handle<MainUIManager> hub = MainUIManager::Instance();
  switch (type) {
    case RewardType::Gem:
    case RewardType::Gold: hub->AnimationGet(type, from); break;
    // Leaves early so that the pending list is kept for the reveal to show. Gems and gold fly to
    // the counter instead and go on to the clearing below.
    case RewardType::Box: return hub->OpenRewardOpen();
    case RewardType::None:
    case RewardType::Character:
    case RewardType::GolfClub:
    case RewardType::GolfBall: break;
    // Tickets and other goods open the reveal without a chest, and they too keep the list.
    default: return hub->OpenRewardNoChestOpen(type);
  }
  // Goods that no reveal shows are the player's already: left pending, a later reveal would show them again.
  OV::Data::Reward::list.clear();
}
