#pragma once
// The roulette: a free wheel and a gem wheel. The server has already chosen where each one stops.

#include <vector>

#include "data/RewardType.h"

namespace OV::Data {

using SpinInfo = Prize;

class Spin {
 public:
  static void SetData(const Reply& json);
  static void Reset() { isAvailable = false; }

  static inline std::vector<SpinInfo> freeSpinList, gemSpinList;
  // Where each wheel stops, from 0. Always a place on its wheel, unless the wheel is empty.
  static inline int freeSpinIndex = 0, gemSpinIndex = 0;
  static inline bool isAvailable = false;
  static inline int gemPrice = 0;
};

}  // namespace OV::Data
