#pragma once
// Today's missions, and the points towards the day's chest. Progress is counted here as soon as the server confirms an
// action, so the badge moves without a reload.

#include <string>
#include <vector>

#include "data/RewardType.h"

namespace OV::Data {

enum class DailyMissionType : int { PlayGame = 1, UpgradeCharacter = 2, UpgradeClub = 3, UpgradeBall = 4, WatchAd = 5 };

struct DailyMissionInfo {
  void SetData(const Reply& row);
  bool IsComplete() const { return counter >= num; }

  int id = 0;
  DailyMissionType mission_type{};
  int mission_lv = 0;  // its step in the chain of its type
  int num = 0;         // the target
  RewardType reward_type = RewardType::None;
  int reward_num = 0;
  int counter = 0;
  int point = 0;
};

class DailyMission {
 public:
  static void SetData(const Reply& json);
  static void UpdateInfoByType(const Reply& row);  // a claimed mission gives way to the next of its chain
  static void RemoveById(int id);
  static void IncreaseCounter(DailyMissionType type);
  static void SetPoint(int value);  // kept between 0 and what the chest needs

  static DailyMissionInfo* GetById(int id);  // the first, or null
  static DailyMissionInfo* GetByType(DailyMissionType type);
  static int GetCompleteCount();

  static inline std::vector<DailyMissionInfo> list;
  static inline int point = 0;
  static inline int pointRewardBoxId = 1, pointRewardNeedValue = 120;
  static inline bool pointRewardGained = false;
  static inline std::string remainTime;  // a date: when the missions start again
};

}  // namespace OV::Data
