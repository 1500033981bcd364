#pragma once
// The server's verdicts on the last stadium match and the last world tour, for the result screens.

#include "data/Reward.h"

namespace OV::Data {

class BattleResult {
 public:
  static void SetData(const Reply& json);  // also puts a won chest into its slot and fills the rank-change page
  static void Reset() { boxSlotId = 0; }

  static inline int win = 0;                      // 1 for a win
  static inline int reward = 0, rewardBonus = 0;  // gold
  static inline int exp = 0, nextMaxExp = 0;
  static inline int gem = 0;        // gems that came with the match itself, as the tutorial's do
  static inline int boxSlotId = 0;  // the slot that received a chest; 0 for none
  static inline int rank_from = 0, rank_to = 0;
  static inline int gainPrize = 0;
  static inline RewardInfo levelReward;
  static inline RewardInfo chapterReward;  // for a newly opened stadium, which a tour can open too
  // The reward for a number of wins.
  static inline int specialRewardWin = 0, specialRewardGold = 0;
  static inline RewardInfo specialReward;
};

class TourResult {
 public:
  static void SetData(const Reply& json);

  // The current tour's records from before this game; 0 without a tour.
  static int recordHole();
  static int recordBallCount();
  static int rewardChestCountBefore();

  static inline int holeClearChest = 0;  // won by the last cleared hole; 0 for none
  static inline int chapter = 0;
  static inline int resultHole = 0, resultBallCount = 0;
  static inline int rewardChestCount = 0;         // extra chests earned, this game included
  static inline int reward = 0, rewardBonus = 0;  // gold
  static inline int exp = 0, nextMaxExp = 0;
  static inline bool nextTour = false;  // a further tour has opened
  static inline RewardInfo levelReward, tourReward;
  // The reward for a number of games played.
  static inline int specialRewardPlay = 0, specialRewardGold = 0;
  static inline RewardInfo specialReward;
};

}  // namespace OV::Data
