/*
 * Reveals the prize of a lucky shot and, once confirmed, flies it away and hands control back to
 * the match. Open looks the prize up and SetReward keeps it in currentReward, which RewarShow
 * reads after Confirm to choose between a chest's flight and a shower of pieces. The popup is
 * reused, so Open and SetReward clear what the last prize left, and RewarShow puts the chest back.
 */
#include "play/ui/LuckyShotRewardPopup.h"

#include "data/Lists.h"
#include "engine/animation/Animator.h"
#include "foundation/effects/RandomGemEffect.h"
#include "play/ui/Display.h"
#include "shell/hub/LobbySprites.h"

using namespace Display;
using OV::Data::RewardType;

REGISTER_COMPONENT(LuckyShotRewardPopup);

namespace {

constexpr float kOpenSeconds = 0.2f, kCloseSeconds = 0.1f;
constexpr float kChestFlightSeconds = 0.2f, kChestWait = 0.5f, kPiecesWait = 1.5f;
constexpr Vec3 kChestGone{0, 3000, 0};  // above the top of the screen
constexpr int kMostPieces = 100;

}  // namespace

void LuckyShotRewardPopup::Describe(Fields& fields) {
  fields.FIELD(popupObj).FIELD(resourceObj).FIELD(resourceIcon).FIELD(resourceCountLabel);
  fields.FIELD(boxObj).FIELD(boxRewardText).FIELD(sprites).FIELD(panimation);
  fields.FIELD(flowerObj).FIELD(luckyshotFXCameraZoneObj).FIELD(fxShineObj1).FIELD(fxShinespake).FIELD(fxShineObj2);
  fields.FIELD(coin).FIELD(gem).FIELD(topUI).ACTION(Confirm);
}

void LuckyShotRewardPopup::Open(int type) {
  confirmed = false;
  SetActive(true);
  PopIn(popupObj, kOpenSeconds);
  flowerObj->SetActive(true);
  luckyshotFXCameraZoneObj->SetActive(true);
  panimation->Play();
  GameSoundController::PlayEffect("reward");

  const auto& prizes =
      Match().IsLuckyShotFree ? OV::Data::Luckyshot::freeRewardList : OV::Data::Luckyshot::premiumRewardList;
  // An index without an entry in the table gives null, and a default reward takes its place.
  const OV::Data::LuckyshotReward* prize = OV::Data::Nth(prizes, type);
  SetReward(prize ? *prize : OV::Data::LuckyshotReward{});
}

void LuckyShotRewardPopup::SetReward(const OV::Data::LuckyshotReward& reward) {
  currentReward = reward;
  // Everything goes off first, since the previous prize may have been of another kind.
  for (Node* part :
       std::initializer_list<Node*>{boxObj->node, resourceObj, boxRewardText, fxShineObj1, fxShineObj2, fxShinespake})
    part->SetActive(false);
  switch (reward.type) {
    case RewardType::Box:
      boxObj->sprite = LobbySprites::LoadThumSprite(SpriteKind::SpriteChestSmall, reward.param);
      for (Node* part : std::initializer_list<Node*>{boxObj->node, boxRewardText, fxShineObj1, fxShinespake})
        part->SetActive(true);
      break;
    case RewardType::Gold:
    case RewardType::Gem:
      // The comparison serves as the index: gems are 0, gold is 1.
      resourceIcon->sprite = sprites[reward.type == RewardType::Gold];
      resourceCountLabel->SetText(reward.num);  // as the prize table writes it
      resourceObj->SetActive(true);
      fxShineObj2->SetActive(true);
      break;
    default: break;
  }
}

void LuckyShotRewardPopup::Confirm() {
  // Only the first tap counts until Open clears the flag; a second would start the flight and the
  // replay twice.
  if (std::exchange(confirmed, true)) return;
  luckyshotFXCameraZoneObj->SetActive(false);
  Start(RewarShow());
}

Routine LuckyShotRewardPopup::RewarShow() {
  panimation->Stop();
  ShrinkAway(popupObj, kCloseSeconds, popupObj);
  if (currentReward.type == RewardType::Box) {
    // Moved out of the popup's body, so that the chest does not shrink along with it while it
    // flies.
    boxObj->node->SetParent(node);
    TweenManager::GetSharedInstance()->PositionEase(boxObj->node, EaseType::Linear, kChestGone, kChestFlightSeconds,
                                                    true);
    GameSoundController::PlayEffect("chest");
    co_await Seconds(kChestWait);
  } else {
    const bool isGem = currentReward.type == RewardType::Gem;
    const Node* piece = isGem ? gem : coin;
    const Vec3 from = popupObj->Position();
    // One piece for each gem or gold, up to the limit: 30 gems send 30 pieces, 250 gold sends 100.
    for (int i = 0; i < std::min(currentReward.num, kMostPieces); ++i) {
      Node* copy = piece->Clone(from, kNoRotation, Hud()._rectTransform);
      copy->SetActive(true);
      copy->Get<RandomGemEffect>()->Show(topUI->Position());
    }
    if (currentReward.num > 0) GameSoundController::PlayEffect(isGem ? "gem" : "uicoin");
    co_await Seconds(kPiecesWait);
  }
  // Back into the body and to its centre, or the next chest prize would still be above the screen.
  // For gold and gems the chest has not left, and this changes no parent.
  boxObj->node->SetParent(popupObj, false);
  boxObj->node->SetLocalPosition(Vec3(0));
  SetActive(false);
  Match().LuckyShotRePlay();
}
