/*
 * Draws the season's ranking and its rewards from shared data. When enabled it draws the player's
 * row from what is already there and then asks the server. A good answer rewrites the reward
 * slots, replaces the ranking rows and redraws the player's row, while an error changes nothing.
 * The rows made are kept in a list, so that the next answer can remove them.
 */
#include "screens/championship/ChampionshipRewardRank.h"

#include "data/Account.h"
#include "data/Championship.h"
#include "engine/ui/Text.h"
#include "net/api/Championship.h"
#include "screens/championship/ChampionshipRewardItem.h"
#include "screens/championship/ChampionshipRules.h"
#include "screens/ranking/ChampionshipRankItem.h"

REGISTER_COMPONENT(ChampionshipRewardRank);

using OV::Data::Championship::Ranking;

namespace {

constexpr int kPlaceChild = 0, kAmountChild = 2;  // of a reward slot

// Null when the slot has too few children; the caller then leaves that text alone.
Text* TextOf(Node* slot, int child) {
  return child < std::ssize(slot->Children()) ? slot->Children()[child]->GetInChildren<Text>() : nullptr;
}

}  // namespace

void ChampionshipRewardRank::Describe(Fields& fields) {
  fields.FIELD(row).FIELD(rewardRow).FIELD(scrollview).FIELD(rewardscrollview).FIELD(myRankItem).FIELD(rankReward);
  fields.FIELD(emptyText).FIELD(rankingTab).FIELD(rewardTab).ACTION(SelectTab);
}

void ChampionshipRewardRank::OnEnable() {
  MyRankUpdate();
  // Judged by the rows drawn and not by the data, so the empty text shows while the first answer
  // is awaited.
  emptyText->SetActive(rankList.empty());
  OV::Http::Championship::GetRankingList(Guard([this](int err, const std::string&) { OnRanking(err); }));
}

void ChampionshipRewardRank::OnRanking(int err) {
  if (err > 0) return;
  UpdateRankReward();
  // The old rows go before the new ones are drawn, or the list would show both.
  DestoryList();
  DrawLeagueList();
  MyRankUpdate();
  RewardList();
}

void ChampionshipRewardRank::UpdateRankReward() {
  // Stops at the shorter list: with five slots and three bands, the last two slots keep their
  // text.
  for (int i = 0; i < std::ssize(rankReward) && i < std::ssize(Ranking::rewardList); ++i) {
    const OV::Data::Championship::RankingRewardInfo& band = Ranking::rewardList[i];
    if (Text* place = TextOf(rankReward[i].Get(), kPlaceChild))
      place->SetText(ChampionshipRules::BandText(band.rankFrom, band.rankTo));
    if (Text* amount = TextOf(rankReward[i].Get(), kAmountChild); amount && !band.rewardList.empty())
      amount->SetText(band.rewardList.front().num);
  }
}

void ChampionshipRewardRank::DestoryList() {
  // The exchange empties rankList before any row is destroyed, so the member holds no handles to
  // rows that are going away.
  for (const Handle<ChampionshipRankItem>& shown : std::exchange(rankList, {})) {
    if (shown) shown->DestroyAll();
  }
}

void ChampionshipRewardRank::DrawLeagueList() {
  for (const OV::Data::Championship::RankingInfo& entry : Ranking::list) {
    const Handle<ChampionshipRankItem> shown = row.Instantiate<ChampionshipRankItem>(scrollview.Get());
    shown->SetInfo(entry.rank, entry.profileThum, entry.nick, entry.country_code, entry.level, 0, &entry);
    // The player's own row is found by name, against nick_unique and not the nick that
    // MyRankUpdate shows.
    shown->SetMyBg(entry.nick == OV::Data::Account::nick_unique);
    rankList.push_back(shown);
  }
  emptyText->SetActive(rankList.empty());
}

void ChampionshipRewardRank::MyRankUpdate() {
  using OV::Data::Account;
  const OV::Data::Championship::RankingInfo& mine = Ranking::myRank;
  myRankItem->SetInfo(mine.rank, Account::GetProfileThumId(), Account::nick, Account::countryCode, Account::level, 0,
                      &mine);
}

void ChampionshipRewardRank::RewardList() {
  // A single row counts as a built table. An empty reward list makes no rows, so the next answer
  // tries again.
  if (!rewardscrollview->Children().empty()) return;
  for (const OV::Data::Championship::RankingRewardInfo& band : Ranking::rewardList)
    rewardRow.Instantiate<ChampionshipRewardItem>(rewardscrollview.Get())->SetInfo(band);
}

void ChampionshipRewardRank::SelectTab(int tab) {
  // A number other than 0 or 1 would hide both tabs.
  rankingTab->SetActive(tab == 0);
  rewardTab->SetActive(tab == 1);
}
