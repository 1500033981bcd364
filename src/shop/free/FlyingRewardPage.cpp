#include "shop/free/FlyingRewardPage.h"

#include "data/AdReward.h"
#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "engine/ui/Ui.h"
#include "foundation/qxUtil.h"
#include "net/api/AdReward.h"
#include "shell/hub/MainUIManager.h"
#include "shop/entry/RewardedAd.h"

REGISTER_COMPONENT(FlyingRewardPage);

namespace {

constexpr float kBob = 50, kBobSeconds = 1;  // canvas units up, then down
constexpr float kSideShare = 0.9f;           // of the canvas width, from the centre
constexpr float kHeightShare = 0.3f;         // of the canvas height, either way from the centre
constexpr float kCrossingSeconds = 60;

}  // namespace

void FlyingRewardPage::Describe(Fields& fields) { fields.FIELD(flyingReward).ACTION(OnClickFlyingReward); }

void FlyingRewardPage::OnEnable() { Init(); }

void FlyingRewardPage::OnDisable() { StopFlying(); }

void FlyingRewardPage::StopFlying() {
  if (!curReward) return;
  Tween::KillId(kBobbing);
  Tween::KillOn(curReward);
  if (!curReward->Children().empty()) Tween::KillOn(curReward->Children().front());
}

void FlyingRewardPage::Init() {
  StopFlying();  // a second call draws afresh
  for (Node* reward : flyingReward) reward->SetActive(false);
  curReward = nullptr;
  std::vector<const OV::Data::AdRewardInfo*> candidates;
  for (const OV::Data::AdRewardInfo& reward : OV::Data::AdReward::flyingRewardTable) {
    if (reward.available && reward.id >= 1 && reward.id <= std::ssize(flyingReward)) candidates.push_back(&reward);
  }
  if (candidates.empty()) return;
  const OV::Data::AdRewardInfo* chosen = qxUtil::RandomSlice(candidates);
  curReward = flyingReward[chosen->id - 1];
  curReward->SetActive(true);

  // It bobs inside while it crosses, so that the two movements do not fight over one position.
  Node* look = curReward->Children().empty() ? curReward.Get() : curReward->Children().front();
  look->SetLocalPosition(Vec3(0));
  Tween::Sequence(look)
      .Append(Tween::LocalMove(look, Vec3(0, kBob, 0), kBobSeconds).Relative())
      .Append(Tween::LocalMove(look, Vec3(0, -kBob, 0), kBobSeconds).Relative())
      .Loop()
      .Id(kBobbing);

  const Vec2 canvas = Canvas::Size();
  const float side = Random::Range(0, 2) == 0 ? -1.f : 1.f;
  const float x = side * kSideShare * canvas.x;
  const float y = Random::Range(-kHeightShare, kHeightShare) * canvas.y;
  curReward->SetLocalPosition(Vec3(x, y, 0));
  Tween::LocalMove(curReward, Vec3(-2 * x, 0, 0), kCrossingSeconds).Relative();
}

void FlyingRewardPage::OnClickFlyingReward(int itemId) {
  WatchAdFor(Guard([this, itemId] { OnAdWatched(itemId); }));
}

void FlyingRewardPage::OnAdWatched(int itemId) {
  if (std::exchange(claiming, true)) return;
  OV::Http::AdReward::GetFlyingReward(itemId, Guard(&FlyingRewardPage::OnReward));
}

// A refusal says nothing, and the reward flies on.
void FlyingRewardPage::OnReward(int err, const std::string&) {
  claiming = false;
  if (err > 0) return;
  const Handle<MainUIManager> hub = MainUIManager::Instance();
  hub->HideFlyingRewardPage();
  hub->OpenRewardOpen();
}
