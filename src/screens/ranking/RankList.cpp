/*
 * Adds the prize to a placed row. Both SetInfo forms share the same drawing; the one without a
 * place also adds the trophies.
 */
#include "screens/ranking/RankList.h"

#include "engine/ui/Text.h"

REGISTER_COMPONENT(RankList);

void RankList::Describe(Fields& fields) {
  PlacedRow::Describe(fields);
  fields.FIELD(coinTxt);
}

void RankList::SetInfo(const OV::Data::RankingInfo& info) {
  SetInfo(info, info.rank);
  ShowHonours(info);
}

void RankList::SetInfo(const OV::Data::RankingInfo& info, int rank) {
  ShowPlayer(info.profileThum, info.nick, info.country_code, info.level);
  SetRank(rank);
  // Keeps the entry's prize; a later SetCoin changes the label alone.
  myCoin = info.prize;
  SetCoin(info.prize);
}

void RankList::SetCoin(int num) { coinTxt->SetText(num); }
