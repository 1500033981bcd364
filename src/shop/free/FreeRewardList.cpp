#include "shop/free/FreeRewardList.h"

#include "data/Reward.h"
#include "engine/ui/Ui.h"
#include "net/api/AdReward.h"
#include "shell/hub/MainUIManager.h"
#include "shop/entry/RewardedAd.h"
#include "shop/free/FreeRewardPopup.h"

REGISTER_COMPONENT(FreeRewardList);

using OV::Data::RewardType;

namespace {

constexpr float kFlyDelay = 0.1f;    // seconds after the reply
constexpr float kFlyFromRight = 30;  // canvas units right of the button

}  // namespace

void FreeRewardList::Describe(Fields& fields) {
  fields.FIELD(typeImages).FIELD(countTxt).FIELD(getBtn).ACTION(OnRelease);
}

void FreeRewardList::SetInfo(int id, int type, int num, int param, bool b) {
  myId = id;
  myType = type;
  myParam = param;
  for (int kind = 0; kind < std::ssize(typeImages); ++kind) typeImages[kind]->SetActive(kind == type);
  if (type == kChest) typeImages[kChest]->sprite = MainUIManager::LoadThumSprite(SpriteKind::SpriteChestSmall, param);
  countTxt->SetText("x " + std::to_string(num));
  getBtn->interactable = b && !claiming;
}

// The ad must be ready even for a player who may skip ads, who is then paid without watching it.
void FreeRewardList::OnRelease() { WatchAdFor(Guard(&FreeRewardList::OnAdWatched)); }

void FreeRewardList::OnAdWatched() {
  if (std::exchange(claiming, true)) return;
  OV::Http::AdReward::GetAdReward(Guard(&FreeRewardList::OnReward));
}

void FreeRewardList::OnReward(int err, const std::string&) {
  claiming = false;
  const Handle<MainUIManager> hub = MainUIManager::Instance();
  if (hub->ShowIfError(err)) return;
  const RewardType kind{myType + 1};
  if (kind == RewardType::Box) {
    OV::Data::Reward::chestId = myParam;
    hub->OpenRewardOpen();
  } else {
    OV::Data::Reward::list.clear();  // shown by the flight, not by a reveal
    const Vec2 from = Vec2(getBtn->node->Position()) + Vec2(kFlyFromRight, 0);
    hub->After(kFlyDelay, [from, kind] {
      if (const auto lobby = MainUIManager::Instance()) lobby->AnimationGet(kind, from);
    });
  }
  getBtn->interactable = false;
  if (const auto popup = node->GetInParents<FreeRewardPopup>()) popup->SetInfo();
}
