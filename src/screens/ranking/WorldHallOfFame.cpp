#include "screens/ranking/WorldHallOfFame.h"

#include "data/Ranking.h"
#include "net/api/Ranking.h"
#include "screens/ranking/WorldHallOfFameItem.h"

REGISTER_COMPONENT(WorldHallOfFame);

void WorldHallOfFame::Describe(Fields& fields) { fields.FIELD(row).FIELD(scrollview); }

void WorldHallOfFame::OnEnable() {
  OV::Http::Ranking::GetHallOfFame(Guard([this](int err, const std::string&) {
    if (err <= 0) DrawLeagueList();
  }));
}

void WorldHallOfFame::DrawLeagueList() {
  DestoryList();
  DrawRankingRows(row, scrollview.Get(), OV::Data::Ranking::hallOfFame, rankList);
}

void WorldHallOfFame::DestoryList() { DestroyRankingRows(rankList); }
