/*
 * Fills an item card with a reward's item and count, then adjusts the picture for the item's kind.
 */
#include "screens/attendance/LoginRewardCard.h"

#include "engine/core/Format.h"
#include "engine/ui/Ui.h"
#include "screens/bag/BagMySlot.h"
#include "screens/bag/ItemKind.h"

using OV::Data::RewardType;

void ShowLoginRewardCard(BagMySlot& card, const OV::Data::Prize& reward) {
  std::optional<ItemKind> kind;
  if (reward.type == RewardType::Character) kind = ItemKind::Character;
  if (reward.type == RewardType::GolfClub) kind = ItemKind::Club;
  if (reward.type == RewardType::GolfBall) kind = ItemKind::Ball;
  // Leaving before anything is touched is what keeps the card as laid out for other reward types.
  if (!kind) return;
  const OV::Data::Item* item = FindItem(*kind, reward.param);
  if (!item) return;
  card.SetInfo(*kind, item);
  if (Text* count = card.node->At<Text>("TextCount")) count->SetText(Format("X {0}", reward.num));
  Node* picture = card.node->Find("ThumImg");
  if (!picture) return;
  // Each kind's picture sits a little differently in the frame.
  const Vec3 laidOut = picture->LocalPosition();
  // Only x is taken from the layout; y is a fixed value for each kind, so drawing the same card
  // twice doesn't shift the picture further. Balls are also scaled to 0.9.
  switch (*kind) {
    case ItemKind::Ball:
      picture->SetLocalScale(Vec3(0.9f, 0.9f, 1));
      picture->SetLocalPosition(Vec3(laidOut.x, 25, 0));
      break;
    case ItemKind::Club: picture->SetLocalPosition(Vec3(laidOut.x, -10, 0)); break;
    case ItemKind::Character: picture->SetLocalPosition(Vec3(laidOut.x, -20, 0)); break;
  }
}
