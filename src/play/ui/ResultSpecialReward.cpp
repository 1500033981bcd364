/*
 * Shows the card and gold earned by playing a number of tours, all read from the static
 * TourResult, which must be filled before Open. The number of plays decides whether the card is a
 * ball or a club. A tap hands over to the HUD, which leaves the match.
 */
#include "play/ui/ResultSpecialReward.h"

#include "data/Items.h"
#include "data/MatchResults.h"
#include "play/ui/Display.h"
#include "shell/hub/LobbySprites.h"

using namespace Display;

REGISTER_COMPONENT(ResultSpecialReward);

using namespace OV::Data;

namespace {

constexpr int kPlaysForClub = 2, kPlaysForBall = 5;
constexpr float kBallCardY = 30, kClubCardY = -10;  // a ball's picture sits higher on the card than a club's

}  // namespace

void ResultSpecialReward::Describe(Fields& fields) {
  fields.FIELD(topObj).FIELD(centerObj).FIELD(description).FIELD(tapToContinueObj).ACTION(TaptoContinue);
  fields.FIELD(CardSprites).FIELD(cardTitleLabel).FIELD(cardCountLabel).FIELD(coinCountLabel);
}

void ResultSpecialReward::Open() {
  const int plays = TourResult::specialRewardPlay, itemId = TourResult::specialReward.param;
  description->SetText(Localized("Main_Lang", "SPECIAL_OFFER_DES_1", plays));
  // Another number of plays leaves the picture, title and height of the card untouched; the counts
  // below are still written.
  if (plays == kPlaysForBall || plays == kPlaysForClub) {
    const bool isBall = plays == kPlaysForBall;
    CardSprites->sprite =
        LobbySprites::LoadThumSprite(isBall ? SpriteKind::SpriteBall : SpriteKind::SpriteClub, itemId);
    // The cast gives both branches one pointer type. The lookup can come back null, and the title
    // then keeps its text.
    const Item* item = isBall ? static_cast<Item*>(GolfBallList::Get(itemId)) : GolfClubList::Get(itemId);
    if (item) cardTitleLabel->SetText(item->name());
    // Only the height is replaced; x and z stay as laid out in the scene.
    const Vec3 at = CardSprites->node->LocalPosition();
    CardSprites->node->SetLocalPosition({at.x, isBall ? kBallCardY : kClubCardY, at.z});
  }
  cardCountLabel->SetText(Format("X{0}", TourResult::specialReward.num));
  coinCountLabel->SetText(TourResult::specialRewardGold);
  SetActive(true);
  PopIn(topObj, 0.2f);
  PopIn(centerObj, 0.3f);
  After(1, [this] { tapToContinueObj->SetActive(true); });
}

void ResultSpecialReward::TaptoContinue() { Hud().TaptoContinueBTN(); }
