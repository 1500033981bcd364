#pragma once
// The four chest slots. A won chest waits locked, then counts down, then is opened; gems open it at once.

#include <string>
#include <vector>

namespace OV::Data {

class Reply;

std::string ChestName(int boxId);

struct BoxInfo {
  std::string name() const { return ChestName(boxId); }

  int slotId = 0;          // from 1
  int boxId = 0;           // 0 for an empty slot
  bool isLock = true;      // its timer has not been started
  int unlockTime = 0;      // minutes
  std::string remainTime;  // a date: when the running timer ends
  int price = 0;           // gems to skip the whole timer
  int max_grade = 0;
};

class Box {
 public:
  static constexpr int slotCount = 4;

  static void SetData(const Reply& json);
  static int UpdateData(const Reply& json);  // puts a won chest into its slot; returns the slot that the reply names
  static BoxInfo* Get(int slotId);           // null for no such slot

  // Remembers the slot being opened, so that the reveal shows its chest and the reply can empty it.
  static void SetTargetSlot(int slotId);
  static void ClearTargetSlot();

  static inline std::vector<BoxInfo> list;  // empty until the first reply
  static inline int targetSlotId = 0;
};

}  // namespace OV::Data
