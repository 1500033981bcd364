#include "screens/mission/MissionList.h"

#include "data/DailyMission.h"
#include "data/Reward.h"
#include "engine/ui/Ui.h"
#include "foundation/qxJsonTable.h"
#include "net/api/DailyMission.h"
#include "screens/mission/DaliyMission.h"
#include "shell/hub/MainUIManager.h"

REGISTER_COMPONENT(MissionList);

using OV::Data::RewardType;

namespace {

constexpr float kWaitingAlpha = 0.6f;
constexpr float kFlyOffset = 20;  // right of the claim button
constexpr float kPunch = 0.3f, kPunchSeconds = 0.3f;

void SetAlpha(Image* image, float alpha) { image->color.a = alpha; }

}  // namespace

void MissionList::Describe(Fields& fields) {
  fields.FIELD(levelTxt).FIELD(titleTxt).FIELD(explainTxt).FIELD(gaugeTxt).FIELD(pointTxt).FIELD(rewardTxt);
  fields.FIELD(typeImg)
      .FIELD(gaugeImg)
      .FIELD(imgRewardTypeCoin)
      .FIELD(imgRewardTypeGem)
      .FIELD(rewardButton)
      .FIELD(checkImg)
      .FIELD(pObj);
  fields.ACTION(OnGetRewardRelease);
}

void MissionList::SetInfo(int id) {
  if (!missionPopup) missionPopup = node->GetInParents<DaliyMission>();
  const OV::Data::DailyMissionInfo* mission = OV::Data::DailyMission::GetById(id);
  if (!mission) return;
  myId = id;
  const int type = static_cast<int>(mission->mission_type);
  typeImg->SetSprite(Format("icon/mission_{0}", type));
  levelTxt->SetText("Lv" + std::to_string(mission->mission_lv));
  titleTxt->SetText(Localized("Mission_Gift_Rank_Lang", Format("MISSION_NAME_{0}", type)));
  explainTxt->SetText(Localized("Mission_Gift_Rank_Lang", Format("MISSION_{0}", type), mission->num));
  // The server goes on counting past the target; "2/1" would read as a mistake.
  MainUIManager::SetGauge(gaugeTxt, gaugeImg, std::min(mission->counter, mission->num), mission->num);
  pointTxt->SetText(mission->point);
  rewardTxt->SetText(mission->reward_num);
  checkImg->SetActive(false);
  SetAlpha(imgRewardTypeCoin, 1);
  SetAlpha(imgRewardTypeGem, 1);
  myType = mission->reward_type;
  imgRewardTypeGem->SetActive(myType == RewardType::Gem);
  imgRewardTypeCoin->SetActive(myType != RewardType::Gem);
  rewardButton->SetActive(true);
  rewardButton->interactable = mission->IsComplete();
  if (!mission->IsComplete()) {
    SetAlpha(imgRewardTypeCoin, kWaitingAlpha);
    SetAlpha(imgRewardTypeGem, kWaitingAlpha);
  }
}

void MissionList::OnGetRewardRelease() {
  OV::Http::DailyMission::GainDailyMissionReward(myId, Guard([this](int err, const std::string&) {
                                                   if (err > 0)
                                                     return;  // the row stays as it was, ready for another try
                                                   RewardAnimation();
                                                   if (const auto hub = MainUIManager::Instance()) hub->UpdateAlarm();
                                                 }));
}

// The gems or gold fly to the top bar at once, so the reveal owes nothing for them. The points follow to the gauge,
// then the row ticks, bounces, and the list is drawn again with the next mission of this kind in its place.
void MissionList::RewardAnimation() {
  OV::Data::Reward::list.clear();
  const Vec2 from(rewardButton->node->Position());
  if (const auto hub = MainUIManager::Instance()) hub->AnimationGet(myType, Vec2(from.x + kFlyOffset, from.y));
  rewardButton->interactable = false;

  const Handle<DaliyMission> popup = missionPopup;
  const Vec2 pointFrom(pObj->Position());
  Tween::Sequence(this)
      .Call([popup, pointFrom] {
        if (popup) popup->AnimationGetP(pointFrom);
      })
      .Wait(1)
      .Call([popup] {
        if (popup) popup->ResetMissionPoint();
      })
      .Wait(1)
      .Call(Guard([this] {
        checkImg->SetActive(true);
        Tween::PunchScale(checkImg.Get(), kPunch, kPunchSeconds);
        rewardButton->SetActive(false);
      }))
      .Append(Tween::ScaleY(node, 1.2f, 0.2f).Eased(Ease::InOutQuart))
      .Append(Tween::ScaleY(node, 0.9f, 0.3f))
      .Wait(0.1f)
      .Call([popup] {
        if (popup) popup->ResetMissionList();
      });
}
