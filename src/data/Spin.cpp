/*
 * Loads both wheels with their stops, and marks the roulette as available until Reset.
 */
#include "data/Spin.h"

#include "data/Lists.h"

namespace OV::Data {
namespace {

int StopOn(const std::vector<SpinInfo>& wheel, int index) {
  return index >= 0 && index < std::ssize(wheel) ? index : 0;
}

}  // namespace

void Spin::SetData(const Reply& json) {
  RefillIfPresent(freeSpinList, json["freeTable"]);
  RefillIfPresent(gemSpinList, json["gemTable"]);
  // The wheels are refilled first, because each index is checked against the new size: 8 on a
  // wheel of 8 becomes 0.
  freeSpinIndex = StopOn(freeSpinList, json.Int("freeIndex"));
  gemSpinIndex = StopOn(gemSpinList, json.Int("gemIndex"));
  gemPrice = json.Int("gemPrice");
  isAvailable = true;
}

}  // namespace OV::Data
