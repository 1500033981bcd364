#pragma once
// A row of the championship's season table: a place, a player, and their best run (holes, balls and time). The
// championship's result screen shows the player's own row with it too.

#include "data/Championship.h"
#include "screens/ranking/RankingRow.h"

class ChampionshipRankItem : public PlacedRow {
 public:
  void Describe(Fields& fields) override;

  // `trophy` is not shown; without `info` the row keeps its run and its trophies.
  void SetInfo(int rank, const std::string& thum, const std::string& name, const std::string& country, int level,
               int trophy, const OV::Data::Championship::RankingInfo* info);
  void SetInfo(const OV::Data::Championship::RankingInfo& info);  // a row of the table, as the server sent it

  // "mm:ss:hh", minutes without the hours, as the championship's clock shows a run.
  static std::string RunTime(int milliseconds);

 private:
  Handle<Text> holeText, ballText, timeText;
  Handle<Text> placeText;  // the place's label, which reads "-" for a player without a round
};
