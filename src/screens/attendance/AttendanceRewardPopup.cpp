#include "screens/attendance/AttendanceRewardPopup.h"

#include "data/Attendance.h"
#include "data/Reward.h"
#include "engine/animation/Tween.h"
#include "engine/core/Format.h"
#include "engine/ui/Ui.h"
#include "shell/hub/MainUIManager.h"

REGISTER_COMPONENT(AttendanceRewardPopup);

using OV::Data::Attendance;
using OV::Data::RewardType;

namespace {

enum Cell { kDayLabel = 0, kTodayMark = 2, kPicture = 3, kAmount = 4, kTick = 5 };
constexpr float kChestScale = 0.7f;
constexpr float kNudge = 0.15f, kNudgeSeconds = 0.3f;  // of the button's size; how long it shakes

}  // namespace

void AttendanceRewardPopup::Describe(Fields& fields) {
  fields.FIELD(thumObjArr).FIELD(getBtn).ACTION(OnGetRelease).ACTION(OnDayRelease);
}

void AttendanceRewardPopup::OnEnable() { SetInfo(); }

Sprite AttendanceRewardPopup::GetSprite(RewardType type, int param) {
  if (type == RewardType::Gold) return Sprite::Load("UI_NEW/icon/icon_pile_coin_01");
  if (type == RewardType::Gem) return Sprite::Load("UI_NEW/icon/icon_gem_01");
  return MainUIManager::LoadThumSprite(SpriteKind::SpriteChestSmall, param);
}

void AttendanceRewardPopup::SetInfo() {
  for (int i = 0; i < std::ssize(thumObjArr); ++i) {
    Node* cell = thumObjArr[i];
    cell->Child(kTodayMark)->SetActive(i == Attendance::day);
    cell->SetActive(i < std::ssize(Attendance::table));
  }
  for (int i = 0; i < std::ssize(Attendance::table) && i < std::ssize(thumObjArr); ++i) {
    const OV::Data::AttendanceReward& reward = Attendance::table[i];
    Node* cell = thumObjArr[i];
    cell->Child(kDayLabel)->Get<Text>()->SetText("day " + std::to_string(reward.day));
    Image* picture = cell->Child(kPicture)->Get<Image>();
    picture->sprite = MainUIManager::OrNeutral(GetSprite(reward.type, reward.param));
    picture->SetNativeSize();
    const float scale = reward.type == RewardType::Box ? kChestScale : 1;
    picture->node->SetLocalScale(Vec3(scale, scale, 1));
    cell->Child(kAmount)->Get<Text>()->SetText(Format("x {0}", reward.num));
    cell->Child(kTick)->SetActive(i < Attendance::day);
  }
  getBtn->interactable = Attendance::isAttendance;
}

// However it is closed, today's reward has been seen: the calendar doesn't come back until tomorrow's, and the
// gems and gold, already in the counters, owe no reveal.
void AttendanceRewardPopup::OnDisable() {
  if (!Attendance::isAttendance) return;
  Attendance::isAttendance = false;
  ForgetShownCurrency();
}

void AttendanceRewardPopup::ForgetShownCurrency() {
  std::erase_if(OV::Data::Reward::list, [](const OV::Data::RewardInfo& reward) {
    return reward.type == RewardType::Gem || reward.type == RewardType::Gold;
  });
}

// Today's gems or gold were granted as the player came in; here they fly to the top bar. A chest went to the gift box.
void AttendanceRewardPopup::OnGetRelease() {
  if (!Attendance::isAttendance) return;
  Attendance::isAttendance = false;
  getBtn->interactable = false;
  const auto hub = MainUIManager::Instance();
  if (hub && Attendance::day >= 0 && Attendance::day < std::ssize(Attendance::table)) {
    const OV::Data::AttendanceReward& today = Attendance::table[Attendance::day];
    if (today.type == RewardType::Gem || today.type == RewardType::Gold) {
      const Vec2 from(Attendance::day < std::ssize(thumObjArr) ? thumObjArr[Attendance::day]->Position()
                                                               : getBtn->node->Position());
      hub->AnimationGet(today.type, from);
    }
    hub->UpdateAlarm();
  }
  ForgetShownCurrency();
  After(1, [this] {
    if (const Handle<PopUpController> popup = PopUpController::Of(this)) popup->ClosePopup();
  });
}

// A player reaches for today's glowing cell before the button below; a tap there that did nothing would feel dead.
void AttendanceRewardPopup::OnDayRelease(int cell) {
  if (!Attendance::isAttendance) return;
  if (cell == Attendance::day) {
    OnGetRelease();
  } else {
    Tween::CompleteOn(getBtn->node);
    Tween::PunchScale(getBtn->node, kNudge, kNudgeSeconds);
  }
}
