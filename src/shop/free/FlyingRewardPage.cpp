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

// The heights, in the parent's units, that a shown node and its shown children cover.
void AddCover(const Node& node, const Node& parent, float& low, float& high) {
  if (!node.IsActiveInScene()) return;
  const Rect rect = node.LocalRect();
  if (rect.Size().x > 0 && rect.Size().y > 0) {
    for (const Vec2& corner : {rect.min, rect.max}) {
      const float y = parent.ToLocal(node.ToWorld(Vec3(corner, 0))).y;
      low = std::min(low, y);
      high = std::max(high, y);
    }
  }
  for (const Node* child : node.Children()) AddCover(*child, parent, low, high);
}

}  // namespace

void FlyingRewardPage::Describe(Fields& fields) {
  fields.FIELD(flyingReward).FIELD(keepClear).ACTION(OnClickFlyingReward);
}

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
  const float y = DrawHeight(-kHeightShare * canvas.y, kHeightShare * canvas.y);
  curReward->SetLocalPosition(Vec3(x, y, 0));
  Tween::LocalMove(curReward, Vec3(-2 * x, 0, 0), kCrossingSeconds).Relative();
}

// A height drawn evenly from the lanes where the reward, bobbing included, hides none of what the player must read.
// With no such lane it may cross anywhere.
float FlyingRewardPage::DrawHeight(float lowest, float highest) const {
  const Node& parent = *curReward->Parent();
  const Rect own = curReward->LocalRect();
  const float below = own.min.y, above = own.max.y + kBob;  // how far the reward reaches from its height

  std::vector<std::pair<float, float>> lanes = {{lowest, highest}};
  for (const Handle<Node>& keep : keepClear) {
    float low = INFINITY, high = -INFINITY;
    if (keep) AddCover(*keep, parent, low, high);
    if (low > high) continue;
    std::vector<std::pair<float, float>> left;
    for (const auto& [from, to] : lanes) {  // heights whose reach would meet [low, high] are taken out
      if (from < low - above) left.emplace_back(from, std::min(to, low - above));
      if (to > high - below) left.emplace_back(std::max(from, high - below), to);
    }
    lanes = std::move(left);
  }
  float room = 0;
  for (const auto& [from, to] : lanes) room += to - from;
  if (room <= 0) return Random::Range(lowest, highest);
  float at = Random::Range(0.f, room);
  for (const auto& [from, to] : lanes) {
    if (at <= to - from) return from + at;
    at -= to - from;
  }
  return lanes.back().second;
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
