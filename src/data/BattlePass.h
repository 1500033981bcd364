#pragma once
// The battle pass: the season, the player's progress, and the steps with their free and paid gifts.

#include <string>
#include <vector>

#include "data/RewardType.h"

namespace OV::Data {

struct BattlePassInfo {
  void SetData(const Reply& row);

  int step = 0;         // from 1
  int battlePoint = 0;  // the points that complete it
  RewardType giftType = RewardType::None;
  int giftParam = 0, giftNum = 0;
  RewardType vipGiftType = RewardType::None;
  int vipGiftParam = 0, vipGiftNum = 0;
  int gemUnlock = 0;                            // the price of skipping to it
  bool freeReward = false, passReward = false;  // already taken
};

class BattlePass {
 public:
  static void SetData(const Reply& json);

  static inline int season = 0;
  static inline int step = 0, point = 0, maxPoint = 0;
  static inline bool buyBattlepass = false;
  static inline std::string seasonBeginTime, seasonEndTime;
  static inline bool isSeasonActive = false;
  static inline std::vector<BattlePassInfo> list;
};

}  // namespace OV::Data
