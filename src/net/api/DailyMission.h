#pragma once
// Today's missions, their rewards, and the chest that their points earn.

#include "net/api/Callback.h"

namespace OV::Http {

class DailyMission {
 public:
  static void GetDailyMission(HttpResponseCallback callback);
  static void GainDailyMissionReward(int missionId, HttpResponseCallback callback);
  static void GetDailyMissionPointReward(HttpResponseCallback callback);
};

class DailyMissionRes {
 public:
  static void GetDailyMission(const Reply& reply);
  static void GainDailyMissionReward(const Reply& reply);
  static void GetDailyMissionPointReward(const Reply& reply);
};

}  // namespace OV::Http
