#include "screens/championship/ChampionshipHallOfFame.h"

#include "data/Account.h"
#include "data/Championship.h"
#include "net/api/Championship.h"
#include "screens/ranking/ChampionshipHallOfFameItem.h"

REGISTER_COMPONENT(ChampionshipHallOfFame);

using OV::Data::Championship::Ranking;

void ChampionshipHallOfFame::Describe(Fields& fields) { fields.FIELD(row).FIELD(scrollview).FIELD(emptyText); }

void ChampionshipHallOfFame::OnEnable() {
  emptyText->SetActive(rankList.empty());
  OV::Http::Championship::GetHallOfFame(Guard([this](int err, const std::string&) {
    if (err > 0) return;
    DestoryList();
    DrawLeagueList();
  }));
}

void ChampionshipHallOfFame::DrawLeagueList() {
  for (const OV::Data::Championship::HallOfFameInfo& entry : Ranking::hallOfFame) {
    const Handle<ChampionshipHallOfFameItem> shown = row.Instantiate<ChampionshipHallOfFameItem>(scrollview.Get());
    shown->SetInfo(entry);
    shown->SetMyBg(entry.nick == OV::Data::Account::nick_unique);
    rankList.push_back(shown);
  }
  emptyText->SetActive(rankList.empty());
}

void ChampionshipHallOfFame::DestoryList() {
  for (const Handle<ChampionshipHallOfFameItem>& shown : std::exchange(rankList, {})) {
    if (shown) shown->DestroyAll();
  }
}
