/*
 * Keeps the day's missions and the points towards the chest, replaced whole by a list reply and
 * then adjusted one mission at a time. Lookups return pointers into the list, so they hold only
 * until it is refilled or a mission is removed.
 */
#include "data/DailyMission.h"

#include <algorithm>

#include "data/Badges.h"
#include "data/Lists.h"
#include "data/Numbers.h"

namespace OV::Data {

void DailyMissionInfo::SetData(const Reply& row) {
  mission_type = DailyMissionType{row.Int("MISSION_TYPE")};
  reward_type = RewardType{row.Int("REWARD_TYPE")};
  id = row.Int("ID");
  mission_lv = row.Int("MISSION_LV");
  num = row.Int("NUM");
  reward_num = row.Int("REWARD_NUM");
  counter = row.Int("counter");
  point = row.Int("POINT");
}

void DailyMission::SetData(const Reply& json) {
  Refill(list, json["list"]);
  pointRewardBoxId = json.Int("dailyMissionPointRewardBoxId");
  pointRewardNeedValue = json.Int("dailyMissionPointRewardNeeded");
  pointRewardGained = json.Int("dailyMissionPointRewardGet") == 1;
  remainTime = json.LocalTime("remainTime");
  // Points come last because SetPoint caps them by the needed value read above.
  SetPoint(json.Int("dailyMissionPoint"));
}

void DailyMission::UpdateInfoByType(const Reply& row) {
  // The row overwrites the mission of its type in place, id included; a type that is not listed is
  // ignored.
  if (DailyMissionInfo* mission = GetByType(DailyMissionType{row.Int("MISSION_TYPE")})) mission->SetData(row);
}

void DailyMission::RemoveById(int id) {
  // Subtracting the start of the list turns the found pointer into an index for erase.
  if (const DailyMissionInfo* mission = GetById(id)) list.erase(list.begin() + (mission - list.data()));
}

void DailyMission::IncreaseCounter(DailyMissionType type) {
  if (DailyMissionInfo* mission = GetByType(type)) mission->counter = Sum({mission->counter, 1});
  // Listeners are told even when no mission of this type is listed.
  Badges::changed.Emit();
}

// With 120 needed, 130 becomes 120 and -5 becomes 0.
void DailyMission::SetPoint(int value) { point = std::max(0, std::min(value, pointRewardNeedValue)); }

DailyMissionInfo* DailyMission::GetById(int id) { return FindBy(list, &DailyMissionInfo::id, id); }

DailyMissionInfo* DailyMission::GetByType(DailyMissionType type) {
  return FindBy(list, &DailyMissionInfo::mission_type, type);
}

int DailyMission::GetCompleteCount() {
  return static_cast<int>(std::count_if(list.begin(), list.end(), std::mem_fn(&DailyMissionInfo::IsComplete)));
}

}  // namespace OV::Data
