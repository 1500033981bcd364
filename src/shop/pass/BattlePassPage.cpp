/*
 * Draws the season from the shared Pass data and keeps one row per step in myList, in the order of
 * Pass::list. The first enabling builds everything through SetInfo; later ones only scroll to the
 * current step, so a change in between has to come through NextUnlock or BpPassItemUnlock. Both
 * read Pass, which must be up to date before they are called. Scrolling is spread over frames: a
 * method sets scrollNumber and scrollB, and OnFrame moves the bar until it arrives.
 */
#include "shop/pass/BattlePassPage.h"

#include "data/BattlePass.h"
#include "engine/ui/Ui.h"
#include "foundation/qxJsonTable.h"
#include "shell/hub/MainUIManager.h"
#include "shell/parts/Countdown.h"
#include "shop/pass/BattlePassBuyPopup.h"
#include "shop/pass/BattlePassList.h"
#include "shop/pass/NoticeGemBuyBattlepass.h"

REGISTER_COMPONENT(BattlePassPage);

using Pass = OV::Data::BattlePass;

namespace {

constexpr float kScrollShare = 0.5f;         // of the way left, each frame
constexpr float kScrollCloseEnough = 1e-3f;  // of the list's length

int StepCount() { return static_cast<int>(Pass::list.size()); }

}  // namespace

void BattlePassPage::Describe(Fields& fields) {
  fields.FIELD(ImgGaugeBar).FIELD(gaugeTxt).FIELD(battleNumber).FIELD(battleNumberCheck).FIELD(remainTxt);
  fields.FIELD(battlePassBuyBtn).FIELD(row).FIELD(listView).FIELD(scrollBar).FIELD(gemBuyPopup);
  fields.FIELD(battlepassBuyPopup);
  fields.ACTION(OnBattlePassRelease);
}

void BattlePassPage::OnEnable() {
  if (!std::exchange(drawn, true)) SetInfo(Pass::step);
  ScrollToStep();
}

void BattlePassPage::OnDisable() {
  if (IsActive()) return;  // the whole lobby is going
  if (const auto hub = MainUIManager::Instance()) hub->UpdateAlarm();
}

void BattlePassPage::OnFrame() {
  SetRemainTime();
  if (scrollB) ScrollAnimation();
}

void BattlePassPage::SetInfo(int bpNum, int) {
  // The last step has no next one to fill a gauge for: with 30 steps, 29 still shows its number
  // and points, while 30 shows the completed look.
  if (bpNum < StepCount()) {
    battleNumber->SetText(std::to_string(bpNum));
    SetBattleGauge();
    battleNumberCheck->SetActive(false);
  } else {
    ShowComplete();
  }
  ShowBuyButton();
  DrawList();
}

void BattlePassPage::ShowComplete() {
  battleNumber->SetText("");
  ImgGaugeBar->fill = 1;
  gaugeTxt->SetText(Localized("Common_Lang", "COMPLETE"));
  battleNumberCheck->SetActive(true);
}

// A step that needs no points (a season table may say 0) leaves the gauge empty rather than divide by nothing.
void BattlePassPage::SetBattleGauge() { MainUIManager::SetGauge(gaugeTxt, ImgGaugeBar, Pass::point, Pass::maxPoint); }

void BattlePassPage::DrawList() {
  ClearList();
  for (const OV::Data::BattlePassInfo& step : Pass::list) {
    const Handle<BattlePassList> made = row.Instantiate<BattlePassList>(listView);
    made->node->name = "Step" + std::to_string(step.step);
    made->SetList(step.step, static_cast<int>(step.giftType), step.giftParam, step.giftNum, step.freeReward,
                  static_cast<int>(step.vipGiftType), step.vipGiftParam, step.vipGiftNum, step.passReward,
                  Pass::buyBattlepass, step.gemUnlock);
    myList.push_back(made);
  }
}

void BattlePassPage::ClearList() {
  const std::vector<Node*> children = listView->Children();
  // Starts at 1, so the list's first child survives each clearing.
  for (std::size_t child = 1; child < children.size(); ++child) children[child]->Destroy();
  myList.clear();
}

void BattlePassPage::SetScroll(int num) {
  scrollNumber = num - 1;
  scrollB = true;
}

void BattlePassPage::ScrollToStep() {
  // One less than the row index, as NextUnlock leaves it too: step 4 is row 3 and gives 2.
  scrollNumber = Pass::step - 2;
  scrollB = !myList.empty();
}

void BattlePassPage::ScrollAnimation() {
  if (myList.empty()) {
    scrollB = false;
    return;
  }
  // The first row maps to 1 and later rows to less. With 10 rows and scrollNumber 2 the target is
  // 1 - 3 / 10 = 0.7; step 0 would give 1.1, which the clamp brings back to 1.
  const float target =
      std::clamp(1 - static_cast<float>(scrollNumber + 1) / static_cast<float>(myList.size()), 0.f, 1.f);
  const float now = std::lerp(scrollBar->Position(), target, kScrollShare);
  scrollBar->SetPosition(now);
  // Halving the gap never quite closes it, so the bar snaps at the end: a gap of 0.8 falls below
  // 0.001 on the tenth frame.
  if (std::abs(now - target) < kScrollCloseEnough) {
    scrollBar->SetPosition(target);
    scrollB = false;
  }
}

void BattlePassPage::SetRemainTime() { remainTxt->SetText(Countdown::SeasonTextFor(Pass::seasonEndTime)); }

void BattlePassPage::NextUnlock(int num) {
  if (num < 0 || num >= std::ssize(myList)) return;
  // The bar sits on the row before the one reached: for num 3, row 2 loses its bar and row 3
  // starts its own, unless row 3 is the last step.
  if (num > 0) myList[num - 1]->HideUnlockBar();
  BattlePassList* reached = myList[num];
  reached->SetActiveItem(true);
  if (reached->GetId() == StepCount()) {
    ShowComplete();
  } else {
    reached->AnimationUnlockBarStart();
    battleNumber->SetText(std::to_string(Pass::step));
    SetBattleGauge();
    battleNumberCheck->SetActive(false);
  }
  scrollNumber = num - 1;
  scrollB = true;
}

// Pass::buyBattlepass must already be true here, or ShowBuyButton leaves the button open for a
// second purchase.
void BattlePassPage::BpPassItemUnlock() {
  for (BattlePassList* step : myList) step->UnlockBpItem(true);
  ShowBuyButton();
}

void BattlePassPage::ShowBuyButton() {
  battlePassBuyBtn->interactable = !Pass::buyBattlepass;
  battlePassBuyBtn->node->At<Text>("Label")->SetText(
      Localized("BattlePass_Lang", Pass::buyBattlepass ? "BP_PASS_OWNED" : "BP_BUY_PASS"));
}

void BattlePassPage::OnGemUnlockRelease(int num) {
  gemBuyPopup->OpenPopup();
  gemBuyPopup->node->GetInChildren<NoticeGemBuyBattlepass>(true)->SetGem(num);
}

void BattlePassPage::OnBattlePassRelease() {
  if (BattlePassBuyPopup* popup = battlepassBuyPopup->node->GetInChildren<BattlePassBuyPopup>(true))
    popup->HideToggle();
  battlepassBuyPopup->OpenPopup();
}
