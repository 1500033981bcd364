/*
 * Draws one prize, choosing picture, size and count text by reward kind, so that the same icon can
 * be filled again with another prize.
 */
#include "play/ui/LuckyShotRewardIcon.h"

#include "data/RewardType.h"
#include "play/ui/Display.h"
#include "shell/hub/LobbySprites.h"

REGISTER_COMPONENT(LuckyShotRewardIcon);

using OV::Data::RewardType;

namespace {

constexpr Vec2 kChestSize{120, 107}, kGoldSize{80, 80};

}  // namespace

void LuckyShotRewardIcon::Describe(Fields& fields) { fields.FIELD(icon).FIELD(countLabel).FIELD(sprites); }

void LuckyShotRewardIcon::SetInfo(int rewardType, int count, int param) {
  switch (static_cast<RewardType>(rewardType)) {
    case RewardType::Box:
      // Only a chest uses param, which picks its picture.
      icon->sprite = LobbySprites::LoadThumSprite(SpriteKind::SpriteChestSmall, param);
      icon->node->SetSize(kChestSize);
      countLabel->SetText(Format("x{0}", count));
      break;
    case RewardType::Gold:
      icon->sprite = sprites[1];
      icon->SetNativeSize();
      // Follows SetNativeSize, which would otherwise undo the fixed size. Gems keep the native
      // size, which also clears a chest's size left from before.
      icon->node->SetSize(kGoldSize);
      countLabel->SetText(Format("{0}", count));
      break;
    case RewardType::Gem:
      icon->sprite = sprites[0];
      icon->SetNativeSize();
      countLabel->SetText(Format("{0}", count));
      break;
    default: break;
  }
}
