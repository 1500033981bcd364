/*
 * Draws the daily mission popup from the shared Missions data and animates points as rows are
 * claimed. Enabling it draws the chest, the gauge and one MissionList row per mission. After a
 * claim, the row calls AnimationGetP, then ResetMissionPoint, then ResetMissionList, so the token
 * flies before the gauge counts and the rows are replaced last. The gauge count runs in OnFrame,
 * between myGaugeNum, the next number to draw, and Missions::point, the number to stop at.
 */
#include "screens/mission/DaliyMission.h"

#include "data/DailyMission.h"
#include "data/Reward.h"
#include "engine/core/Random.h"
#include "engine/ui/Ui.h"
#include "foundation/Dates.h"
#include "foundation/qxJsonTable.h"
#include "foundation/qxUtil.h"
#include "net/api/DailyMission.h"
#include "screens/mission/MissionList.h"
#include "shell/home/Home.h"
#include "shell/hub/MainUIManager.h"

REGISTER_COMPONENT(DaliyMission);

using Missions = OV::Data::DailyMission;

namespace {

constexpr Vec3 kToolTipSpot(430, 145, 0);
constexpr float kToolTipBob = -20, kToolTipBobSeconds = 1;
constexpr int kTokenScatter = 50;
constexpr float kLowestHop = 50, kHighestHop = 100, kShortestHop = 0.25f, kLongestHop = 0.5f;
constexpr float kTokenRest = 0.25f, kTokenFlight = 0.5f, kPunch = 0.3f, kPunchSeconds = 0.25f;

bool IsChestReady() { return Missions::point >= Missions::pointRewardNeedValue; }

// Draws points in a square until one falls inside the unit circle, then returns its x. For example
// (0.9, 0.8) gives 1.45 and is drawn again, while (0.6, 0.5) gives 0.61 and returns 0.6. Values
// near the middle therefore come up more often than those near -1 or 1.
float XInsideCircle() {
  for (;;) {
    const float x = Random::Range(-1.f, 1.f), y = Random::Range(-1.f, 1.f);
    if (x * x + y * y <= 1) return x;
  }
}

}  // namespace

void DaliyMission::Describe(Fields& fields) {
  fields.FIELD(pointGaugeImg).FIELD(pointGaugeTxt).FIELD(remainTimeTxt).FIELD(pointChest).FIELD(pointChestImg);
  fields.FIELD(pointToolTip).FIELD(listView).FIELD(pToObj).FIELD(row).FIELD(pointToken);
  fields.ACTION(OnGetPointReward);
}

// Drawing the rows anew stops a claim whose points still fly, and with it the home banner's redraw: the banner is
// drawn from the same points here.
void DaliyMission::OnEnable() {
  SetPointMission();
  DrawMissionList();
  if (const auto hub = MainUIManager::Instance(); hub && hub->homePage) hub->homePage->SetDailyMissionBanner();
}

void DaliyMission::OnFrame() {
  // The number is drawn before it is raised: with myGaugeNum at 20, this frame shows 20 and the
  // next one 21.
  if (gaugeAniB) ResetGaugeNumber(myGaugeNum++);
  // Once the time has passed, the label keeps its last text.
  if (Dates::Until(Missions::remainTime).count() > 0) {
    remainTimeTxt->SetText(Localized("Common_Lang", "REMAIN_TIME") + " : " +
                           qxJsonTable::getLocalTimeFormat(Dates::Until(Missions::remainTime)));
  }
}

// Draws the chest and the gauge at once, without counting. A claimed chest leaves early with an
// empty gauge, no tooltip and a dead button.
void DaliyMission::SetPointMission() {
  pointChestImg->sprite = MainUIManager::LoadThumSprite(SpriteKind::SpriteChestSmall, Missions::pointRewardBoxId);
  if (Missions::pointRewardGained) {
    pointChest->interactable = false;
    pointGaugeTxt->SetText(Localized("Mission_Gift_Rank_Lang", "ACQUISITION_COMPLETED"));
    pointGaugeImg->fill = 0;
    pointToolTip->SetActive(false);
    return;
  }
  // Remembers the points now on show, so a later count starts from them. If 20 are shown and a
  // claim makes it 30, the gauge runs from 20 to 30.
  myGaugeNum = Missions::point;
  MainUIManager::SetGauge(pointGaugeTxt, pointGaugeImg, Missions::point, Missions::pointRewardNeedValue);
  pointToolTip->SetActive(IsChestReady());
  if (IsChestReady()) BobToolTip();
  pointChest->interactable = IsChestReady();
}

void DaliyMission::BobToolTip() {
  // The old loop is stopped and the place restored first, or a second call would add another loop
  // starting from wherever the tooltip had got to. It moves between y 145 and 125.
  Tween::KillOn(pointToolTip);
  pointToolTip->SetLocalPosition(kToolTipSpot);
  Tween::LocalMoveY(pointToolTip, kToolTipSpot.y + kToolTipBob, kToolTipBobSeconds).Loop();
}

void DaliyMission::DrawMissionList() {
  for (Node* old : listView->Children()) {
    Tween::KillOn(old);
    old->Destroy();
  }
  myList.clear();
  for (const OV::Data::DailyMissionInfo& mission : Missions::list) {
    const Handle<MissionList> shown = row.Instantiate<MissionList>(listView.Get());
    shown->SetInfo(mission.id);
    myList.push_back(shown);
  }
  // Runs after the rows are made, so that their texts are covered too.
  qxUtil::SetAllTextWithLang(node);
}

void DaliyMission::ResetMissionList() { DrawMissionList(); }

// Draws one step of the count. A number above the player's points is not drawn, and reaching the
// points exactly draws the last step and ends the count.
void DaliyMission::ResetGaugeNumber(int n) {
  if (n > Missions::point) return;
  MainUIManager::SetGauge(pointGaugeTxt, pointGaugeImg, n, Missions::pointRewardNeedValue);
  if (n == Missions::point) gaugeAniB = false;
}

// Unlike SetPointMission, this leaves the gauge as it is and lets OnFrame count it up. With the
// chest already claimed there is nothing to count, so everything is drawn at once instead.
void DaliyMission::ResetMissionPoint() {
  if (const auto hub = MainUIManager::Instance(); hub && hub->homePage) hub->homePage->SetDailyMissionBanner();
  if (Missions::pointRewardGained) return SetPointMission();
  gaugeAniB = true;
  pointToolTip->SetActive(IsChestReady());
  pointChestImg->sprite = MainUIManager::LoadThumSprite(SpriteKind::SpriteChestSmall, Missions::pointRewardBoxId);
  pointChest->interactable = IsChestReady();
}

void DaliyMission::OnGetPointReward() {
  if (!IsChestReady()) return;
  OV::Http::DailyMission::GetDailyMissionPointReward(Guard([this](int err, const std::string&) {
    const auto hub = MainUIManager::Instance();
    if (err > 0) {
      if (hub) hub->ShowIfError(err);  // the chest stays ready for another try
      return;
    }
    // The chest id is set before the reward screen opens, so it is there to be read.
    // ResetMissionPoint then goes by pointRewardGained, which must already be current when this
    // reply is handled.
    OV::Data::Reward::chestId = Missions::pointRewardBoxId;
    if (hub) hub->OpenRewardOpen();
    ResetMissionPoint();
    if (hub && hub->homePage) hub->homePage->SetDailyMissionBanner();
    if (hub) hub->TopUIFirstSetting();
  }));
}

// The token hops off the row, then flies to the gauge's point icon, which gives a little punch when it lands.
void DaliyMission::AnimationGetP(Vec2 from) {
  const auto hub = MainUIManager::Instance();
  // The token is placed under the hub's effect panel, or under this popup if there is no hub.
  Node* layer = hub ? hub->node->Find("EffectPanel") : node;
  Node* token = pointToken.Instantiate(layer);
  token->SetPosition(Vec3(from, 0));
  // The hop lands at most 50 to either side, at the height it started from. A reach of 40 and an x
  // of -0.5 land it 20 to the left.
  const float reach = static_cast<float>(Random::Range(-kTokenScatter, kTokenScatter));
  const Vec3 landing(from.x + XInsideCircle() * reach, from.y, 0);
  const Vec3 goal(Vec2(pToObj->Position()), 0);
  Tween::Sequence(token)
      .Append(Tween::Jump(token, landing, Random::Range(kLowestHop, kHighestHop), 1,
                          Random::Range(kShortestHop, kLongestHop)))
      .Wait(kTokenRest)
      .Append(Tween::Move(token, goal, kTokenFlight).Eased(Ease::InCubic))
      .Call([icon = Handle<Node>(pToObj.Get()), token = Handle<Node>(token)] {
        if (icon) {
          // Several tokens can land close together. Finishing the running punch first lets the
          // next one start from the icon's settled scale.
          Tween::CompleteOn(icon.Get());
          Tween::PunchScale(icon.Get(), kPunch, kPunchSeconds);
        }
        if (token) token->Destroy();
      });
}
