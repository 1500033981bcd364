#pragma once
// The gifts that wait to be collected, and the number on their badge.

#include <string>
#include <vector>

#include "data/RewardType.h"

namespace OV::Data {

struct GiftInfo {
  int giftId = 0;
  std::string title;
  RewardType type = RewardType::None;
  int num = 0, param = 0;
  std::string time;  // when it was sent
};

class GiftBox {
 public:
  static void SetData(const Reply& json);
  static void UpdateGiftCount(const Reply& json);  // from any reply that has "giftCount"
  static void Remove(int giftId);

  static int GetGiftCount();  // the unread count or the listed gifts, whichever is more
  static void IncreaseCount();
  static void ClearCount() { giftCount = 0; }

  static inline std::vector<GiftInfo> list;
  static inline int giftCount = 0;  // unread
};

}  // namespace OV::Data
