#pragma once
// What can be had for free or for watching an ad. Each "remain time" is a date: the end of that offer's cool-down.

#include <string>
#include <vector>

#include "data/RewardType.h"

namespace OV::Data {

struct AdRewardInfo : Prize {
  int adType = 0;
  bool available = false;
};

class AdReward {
 public:
  static void SetData(const Reply& json);  // refreshes whichever parts the reply carries
  static bool IsAvailableFlyingReward();

  static inline std::vector<AdRewardInfo> list;  // the timed free reward, then the ad rewards
  static inline std::vector<AdRewardInfo> flyingRewardTable;
  static inline std::string freeRewardRemainTime, adRewardRemainTime;

  static inline std::string freeBoxRemainTime, adBoxRemainTime;
  static inline bool freeBoxAvailable = false, adBoxAvailable = false;

  static inline std::string oneMoreBoxRemainTime;
  static inline bool oneMoreBoxAvailable = false;
  static inline int oneMoreBoxCount = 0, oneMoreBoxMaxCount = 0;

  static inline std::string adEntranceRemainTime;
  static inline bool adEntranceAvailable = false;
  static inline int adEntranceCount = 0, adEntranceMaxCount = 0, adEntranceTicket = 0;
};

}  // namespace OV::Data
