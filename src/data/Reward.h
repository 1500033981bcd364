#pragma once
// Applies any reply that grants goods: it takes the new totals into the account and the items, and lists what was
// granted for the reward reveal. The client never grants anything itself.

#include <vector>

#include "data/RewardType.h"

namespace OV::Data {

struct RewardInfo {
  RewardType type = RewardType::None;
  int num = 0;           // an amount or pieces; for a skin, the golfer's id
  int param = 0;         // the item, skin or emoji id
  int refund_piece = 0;  // duplicates that the server turned into something else (1 for a skin or an emoji)
  RewardType refund_type = RewardType::None;
  int refund_value = 0;
};

class Reward {
 public:
  static void SetData(const Reply& json);  // appends: emptying `list` is up to whoever starts or ends a reveal
  static RewardInfo* Get(RewardType type, int param);  // the first match, or null

  static inline int chestId = 1;  // the chest that the reveal opens first; 0 for none
  static inline std::vector<RewardInfo> list;
};

}  // namespace OV::Data
