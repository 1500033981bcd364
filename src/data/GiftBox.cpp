/*
 * Holds the listed gifts and a separate unread count, which replies may update without sending the
 * list.
 */
#include "data/GiftBox.h"

#include <algorithm>

#include "data/Badges.h"
#include "data/Lists.h"
#include "data/Numbers.h"

namespace OV::Data {

void GiftBox::SetData(const Reply& json) {
  RefillIfPresent(list, json["list"], [](GiftInfo& gift, const Reply& row) {
    gift = {row.Int("seq"), row.Text("title"), RewardType{row.Int("type")},
            row.Int("num"), row.Int("param"),  row.LocalTime("time")};
  });
}

void GiftBox::UpdateGiftCount(const Reply& json) {
  if (!json.Has("giftCount")) return;
  giftCount = json.Int("giftCount");
  Badges::changed.Emit();
}

void GiftBox::Remove(int giftId) {
  // Removing a gift leaves the unread count alone; an unknown id changes nothing.
  std::erase_if(list, [giftId](const GiftInfo& gift) { return gift.giftId == giftId; });
}

// With 2 unread and 5 listed this gives 5, so clearing the count does not hide listed gifts.
int GiftBox::GetGiftCount() { return std::max(giftCount, static_cast<int>(list.size())); }
void GiftBox::IncreaseCount() { giftCount = Sum({giftCount, 1}); }

}  // namespace OV::Data
