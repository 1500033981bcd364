#include "screens/ranking/Rank.h"

#include "data/Account.h"
#include "data/Ranking.h"
#include "net/api/Ranking.h"
#include "screens/ranking/RankList.h"

REGISTER_COMPONENT(Rank);

using namespace OV::Data;

namespace {

const Ranking& PageOf(int tab) {
  switch (tab) {
    case 1: return LocalRanking::ranking;
    case 2: return WorldRanking::ranking;
    default: return LeagueRanking::ranking;
  }
}

}  // namespace

void Rank::Describe(Fields& fields) { fields.FIELD(listView).FIELD(row); }

void Rank::OnReleaseTabMenu0(bool on) {
  if (on) Request(0);
}
void Rank::OnReleaseTabMenu1(bool on) {
  if (on) Request(1);
}
void Rank::OnReleaseTabMenu2(bool on) {
  if (on) Request(2);
}

void Rank::Request(int tab) {
  DestoryList();
  auto reply = Guard([this, tab](int err, const std::string&) { OnTop(tab, err); });
  switch (tab) {
    case 1: return OV::Http::Ranking::GetLocalRankingTop(reply);
    case 2: return OV::Http::Ranking::GetWorldRankingTop(reply);
    default: return OV::Http::Ranking::GetLeagueRankingTop(reply);
  }
}

// The reply handled last decides what the screen shows; a refused one leaves the list empty.
void Rank::OnTop(int tab, int err) {
  if (err > 0) return;
  curTab = tab;
  DestoryList();
  for (const RankingInfo& entry : PageOf(tab).list) {
    RankList* shown = row.Instantiate<RankList>(listView);
    shown->SetInfo(entry);
    shown->SetMyBg(entry.nick == Account::nick_unique);
  }
}

void Rank::DestoryList() { listView->DestroyChildren(); }
