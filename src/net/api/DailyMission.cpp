/*
 * Sends the daily mission calls and writes their replies into Data::DailyMission and Data::Reward.
 * Each request hands Call the DailyMissionRes method that takes in its reply.
 */
#include "net/api/DailyMission.h"

#include "data/DailyMission.h"
#include "data/Reward.h"
#include "net/api/Call.h"

namespace OV::Http {

void DailyMission::GetDailyMission(HttpResponseCallback callback) {
  Call("/Mission/getDailyMission", {}, DailyMissionRes::GetDailyMission, std::move(callback));
}

void DailyMission::GainDailyMissionReward(int missionId, HttpResponseCallback callback) {
  Call("/Mission/gainDailyMissionReward", {{"missionId", missionId}}, DailyMissionRes::GainDailyMissionReward,
       std::move(callback));
}

void DailyMission::GetDailyMissionPointReward(HttpResponseCallback callback) {
  Call("/Mission/getDailyMissionPointReward", {}, DailyMissionRes::GetDailyMissionPointReward, std::move(callback));
}

void DailyMissionRes::GetDailyMission(const Reply& reply) { Data::DailyMission::SetData(reply); }

void DailyMissionRes::GainDailyMissionReward(const Reply& reply) {
  // A claimed mission either moves on to its next level, with its new state in "newTable", or is
  // finished and leaves the list. With "lvup" false and "missionId" 7, mission 7 is removed.
  if (reply.Bool("lvup")) {
    Data::DailyMission::UpdateInfoByType(reply["newTable"]);
  } else {
    Data::DailyMission::RemoveById(reply.Int("missionId"));
  }
  Data::DailyMission::SetPoint(reply.Int("dailyMissionPoint"));
  Data::Reward::SetData(reply);
}

void DailyMissionRes::GetDailyMissionPointReward(const Reply& reply) {
  GrantAfresh(reply);
  // Set here, so the chest counts as claimed without asking for the mission list again.
  Data::DailyMission::pointRewardGained = true;
}

}  // namespace OV::Http
