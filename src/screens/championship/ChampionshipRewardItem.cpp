/*
 * Fills one row of the reward table: the band's places as text, then a panel for each kind of
 * prize that the row handles.
 */
#include "screens/championship/ChampionshipRewardItem.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/championship/ChampionshipRules.h"
#include "shell/hub/LobbySprites.h"

REGISTER_COMPONENT(ChampionshipRewardItem);

using OV::Data::RewardType;

void ChampionshipRewardItem::Describe(Fields& fields) {
  fields.FIELD(RankText).FIELD(gemObject).FIELD(gemCountLabel).FIELD(ticketObject).FIELD(ticketCountLabel);
  fields.FIELD(boxObject).FIELD(boxImage);
}

void ChampionshipRewardItem::SetInfo(const OV::Data::Championship::RankingRewardInfo& band) {
  // Everything is hidden first, so a row that is filled again keeps no prize from its earlier
  // band.
  for (Node* shown : {gemObject.Get(), ticketObject.Get(), boxObject.Get()}) shown->SetActive(false);
  RankText->SetText(ChampionshipRules::BandText(band.rankFrom, band.rankTo));
  for (const OV::Data::Prize& reward : band.rewardList) {
    switch (reward.type) {
      case RewardType::Gem:
        gemObject->SetActive(true);
        gemCountLabel->SetText(reward.num);
        break;
      case RewardType::SkinBoxTicket:
        ticketObject->SetActive(true);
        ticketCountLabel->SetText(Format("x{0}", reward.num));
        break;
      case RewardType::CharacterSkin: {
        const std::string picture = ChampionshipRules::SkinPicture(reward.num, reward.param);
        // A skin is shown in the box panel, with the skin's picture in place of a box.
        boxObject->SetActive(true);
        boxImage->sprite = LobbySprites::OrNeutral(Sprite::Load(picture));
        Log::Debug("S t :{}", picture);
        break;
      }
      // Other kinds, such as a box or a lucky shot ticket, leave no mark on the row.
      default: break;
    }
  }
}
