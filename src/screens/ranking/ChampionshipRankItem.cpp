/*
 * Fills a row from a season-table entry or from separate values. The one-argument SetInfo hands
 * its entry to the longer one, so both draw alike: the player, then the place, then the run and
 * trophies.
 */
#include "screens/ranking/ChampionshipRankItem.h"

#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "foundation/qxJsonTable.h"

REGISTER_COMPONENT(ChampionshipRankItem);

namespace {

constexpr int kMsPerMinute = 60'000, kMsPerSecond = 1000, kMsPerHundredth = 10, kMinutesShown = 60;

}  // namespace

void ChampionshipRankItem::Describe(Fields& fields) {
  PlacedRow::Describe(fields);
  fields.FIELD(holeText).FIELD(ballText).FIELD(timeText).OPTIONAL_FIELD(placeText);
}

void ChampionshipRankItem::SetInfo(int rank, const std::string& thum, const std::string& name,
                                   const std::string& country, int level, int /*trophy*/,
                                   const OV::Data::Championship::RankingInfo* info) {
  ShowPlayer(thum, name, country, level);
  SetRank(rank);
  // Comes after SetRank, which writes the number itself, even 0; a label shared with that number
  // would otherwise lose the dash.
  if (rank <= 0 && placeText) placeText->SetText("-");
  if (!info) return;
  holeText->SetText(Format("{0} {1}", info->hole, Localized("Ingame_Lang", "HOLE")));
  ballText->SetText(Format("x{0}", info->ball));
  timeText->SetText(RunTime(info->time));
  ShowHonours(*info);
}

void ChampionshipRankItem::SetInfo(const OV::Data::Championship::RankingInfo& info) {
  SetInfo(info.rank, info.profileThum, info.nick, info.country_code, info.level, 0, &info);
}

std::string ChampionshipRankItem::RunTime(int milliseconds) {
  // Fractions are cut, not rounded: 83,456 ms gives 1, 23 and 45, so "01:23:45". Minutes wrap at
  // the hour, so 3,600,000 ms reads "00:00:00".
  return Format("{0:D2}:{1:D2}:{2:D2}", milliseconds / kMsPerMinute % kMinutesShown, milliseconds / kMsPerSecond % 60,
                milliseconds % kMsPerSecond / kMsPerHundredth);
}
