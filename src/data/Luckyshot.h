#pragma once
// The prizes of the lucky-shot game, and the balls left in the game being played.

#include <vector>

#include "data/RewardType.h"

namespace OV::Data {

struct LuckyshotReward : Prize {
  static constexpr int kFreeGame = 1, kPremiumGame = 2;

  void SetData(const Reply& row);

  int game_type = 0;
};

class Luckyshot {
 public:
  static void SetData(const Reply& json);
  static int freeTicket();
  static int ticket();

  static inline std::vector<LuckyshotReward> freeRewardList, premiumRewardList;
  static inline int ball = 0;
};

}  // namespace OV::Data
