#include "shop/free/FreeRewardPopup.h"

#include "data/Account.h"
#include "data/AdReward.h"
#include "data/Reward.h"
#include "engine/ui/Ui.h"
#include "foundation/qxJsonTable.h"
#include "net/api/AdReward.h"
#include "shell/home/Home.h"
#include "shell/hub/MainUIManager.h"
#include "shell/parts/Countdown.h"
#include "shop/free/FreeRewardList.h"

REGISTER_COMPONENT(FreeRewardPopup);

using OV::Data::AdReward;

namespace {

constexpr float kDimmedAlpha = 0.6f;
constexpr float kFlyDelay = 0.1f;    // seconds after the reply
constexpr float kFlyFromRight = 30;  // canvas units right of the button
constexpr char kResetGap[] = "  ";

}  // namespace

void FreeRewardPopup::Describe(Fields& fields) {
  fields.FIELD(freeBtn).FIELD(timeTxt).FIELD(remainTxt).FIELD(skipAdsBtn).FIELD(rewardList);
  fields.ACTION(OnFreeRelease).ACTION(OnSkipAllAds);
}

void FreeRewardPopup::OnEnable() {
  if (!std::exchange(filled, true)) SetInfo();
  SetTime();
}

void FreeRewardPopup::OnFrame() { SetTime(); }

void FreeRewardPopup::SetInfo() {
  const auto& list = AdReward::list;
  if (!list.empty()) {
    SetFreeDisableBtn(list.front().available);
    freeBtn->node->Children().at(1)->GetInChildren<Text>()->SetText("+ " + std::to_string(list.front().num));
  } else {
    SetFreeDisableBtn(false);
  }
  // A server with more ad rewards than the popup has rows offers only those that fit; the rows left over hide.
  for (std::size_t row = 0; row < rewardList.size(); ++row) {
    const std::size_t entry = row + 1;
    rewardList[row]->SetActive(entry < list.size());
    if (entry >= list.size()) continue;
    const OV::Data::AdRewardInfo& reward = list[entry];
    rewardList[row]->SetInfo(reward.id, static_cast<int>(reward.type) - 1, reward.num, reward.param, reward.available);
  }
  if (OV::Data::Account::IsSkipRewardAds()) {
    skipAdsBtn->SetActive(false);
    const Vec3 at = freeBtn->node->LocalPosition();
    freeBtn->node->SetLocalPosition(Vec3(0, at.y, at.z));
  }
}

void FreeRewardPopup::SetFreeDisableBtn(bool b) {
  freeBtn->interactable = b && !claiming;
  // Each keeps its own colour, and only fades.
  const float alpha = b ? 1 : kDimmedAlpha;
  timeTxt->color.a = alpha;
  if (Text* amount = freeBtn->node->Children().at(1)->GetInChildren<Text>()) amount->color.a = alpha;
  if (Image* image = freeBtn->node->Children().at(0)->Get<Image>()) image->color.a = alpha;
}

void FreeRewardPopup::SetTime() {
  const bool isFree = !AdReward::list.empty() && AdReward::list.front().available;
  if (isFree) {
    SetFreeDisableBtn(true);
    timeTxt->SetText(Localized("Main_Lang", "COLLECT"));
  } else {
    // The client never makes the reward available itself: past its time this reads zero until the server says so.
    timeTxt->SetText(Countdown::TextFor(AdReward::freeRewardRemainTime));
  }
  RefreshHomeButton(isFree);

  // A reset time that is no date cannot be counted down, and nothing is filled again for it.
  if (!Dates::Parse(AdReward::adRewardRemainTime)) return remainTxt->SetText("");
  const TimeSpan left = Dates::Until(AdReward::adRewardRemainTime);
  if (left > TimeSpan::zero()) {
    remainTxt->SetText(Localized("Common_Lang", "REMAIN_TIME") + kResetGap + qxJsonTable::getLocalTimeFormat(left));
  } else {
    remainTxt->SetText("");
    SetInfo();
  }
}

// The home page's button pulses while the gold is free, and restarting that every frame would hold it still.
void FreeRewardPopup::RefreshHomeButton(bool isFree) {
  if (std::exchange(homeShowsFree, isFree ? 1 : 0) == (isFree ? 1 : 0)) return;
  const Handle<MainUIManager> hub = MainUIManager::Instance();
  if (hub && hub->homePage) hub->homePage->SetRewardBtnLabel();
}

void FreeRewardPopup::OnFreeRelease() {
  if (std::exchange(claiming, true)) return;
  freeBtn->interactable = false;
  OV::Http::AdReward::GetFreeReward(Guard(&FreeRewardPopup::OnFreeReward));
}

void FreeRewardPopup::OnFreeReward(int err, const std::string&) {
  claiming = false;
  const Handle<MainUIManager> hub = MainUIManager::Instance();
  if (hub->ShowIfError(err)) {
    SetFreeDisableBtn(!AdReward::list.empty() && AdReward::list.front().available);
    return;
  }
  // The gold flies to its counter instead of being revealed, so nothing of it stays pending.
  OV::Data::Reward::list.clear();
  homeShowsFree = -1;
  RefreshHomeButton(false);
  const Vec2 from = Vec2(freeBtn->node->Position()) + Vec2(kFlyFromRight, 0);
  After(kFlyDelay, [from] {
    if (const auto lobby = MainUIManager::Instance()) lobby->AnimationGet(OV::Data::RewardType::Gold, from);
  });
  SetFreeDisableBtn(false);
}

void FreeRewardPopup::OnSkipAllAds() { MainUIManager::Instance()->OpenSkipRewardAdsPopup(); }
