/*
 * Fills one row in three steps: the player, the honours, then the date, which is the one field
 * added to the base row.
 */
#include "screens/ranking/WorldHallOfFameItem.h"

#include "engine/ui/Text.h"

REGISTER_COMPONENT(WorldHallOfFameItem);

void WorldHallOfFameItem::Describe(Fields& fields) {
  RankingRow::Describe(fields);
  fields.FIELD(txtDate);
}

void WorldHallOfFameItem::Show(const OV::Data::RankingInfo& info, const std::string& date) {
  ShowPlayer(info.profileThum, info.nick, info.country_code, info.level);
  ShowHonours(info);
  txtDate->SetPlainText(date);
}
