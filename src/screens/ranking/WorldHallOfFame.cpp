#include "screens/ranking/WorldHallOfFame.h"

#include "data/Account.h"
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
  for (const OV::Data::HallOfFameInfo& entry : OV::Data::Ranking::hallOfFame) {
    Handle<WorldHallOfFameItem> shown = row.Instantiate<WorldHallOfFameItem>(scrollview.Get());
    shown->SetInfo(entry);
    shown->SetMyBg(entry.nick == OV::Data::Account::nick_unique);
    rankList.push_back(shown);
  }
}

void WorldHallOfFame::DestoryList() {
  for (const Handle<WorldHallOfFameItem>& shown : std::exchange(rankList, {})) {
    if (shown) shown->DestroyAll();
  }
}
