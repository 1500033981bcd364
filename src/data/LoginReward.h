#pragma once
// The rewards for logging in on consecutive days: a choice of three on day 3, and again on day 5.

#include <array>
#include <vector>

#include "data/RewardType.h"

namespace OV::Data {

struct LoginRewardInfo {
  void SetData(const Reply& row);

  int day = 0;
  std::array<Prize, 3> rewards;
};

class LoginReward {
 public:
  static void SetData(const Reply& json);

  static inline bool isAttendance = false;  // the popup is still to be shown; the home page clears it
  static inline int day = 0;                // days in a row
  static inline int reward3_received = 0, reward5_received = 0;  // above 0 once taken
  static inline std::vector<LoginRewardInfo> table;
};

}  // namespace OV::Data
