/*
 * Reads ranking pages, player rows and the last season's result. A page hands its own list and
 * player row to ReadRankingRows, which calls back into RankingInfo for each row. Sections that a
 * reply leaves out keep their previous contents.
 */
#include "data/Ranking.h"

#include "data/RankingRows.h"

namespace OV::Data {
namespace {

// An absent scope changes nothing, and a scope without "reward" updates the rank but keeps the
// earlier prize.
void ReadPlacing(const Reply& scope, int& rank, RewardType& type, int& num) {
  if (!scope) return;
  rank = scope.Int("rank");
  if (const Reply reward = scope["reward"]) {
    type = RewardType{reward.Int("TYPE")};
    num = reward.Int("NUM");
  }
}

}  // namespace

void RankingInfo::SetData(const Reply& row) {
  rank = row.Int("rank");
  prize = row.Int("prize");
  ReadPlayer(row);
}

void RankingInfo::ReadPlayer(const Reply& row) {
  constexpr std::size_t kTrophiesWithChampionship = 7;
  nick = row.Text("nick");
  level = row.Int("level");
  profileThum = row.Text("profileThum");
  country_code = row.Text("country_code");

  const Reply trophies = row["trophyList"];
  if (trophies.Count() == 0) return;
  worldTrophy = trophies.At(0).Int();
  leagueTrophy = trophies.At(1).Int();
  localTrophy = trophies.At(2).Int();
  worldTop10 = trophies.At(3).Int();
  worldTop100 = trophies.At(4).Int();
  // A shorter list stops here: with 6 entries the first five counts are filled and the sixth entry
  // is ignored. With 3, the two missing counts read as 0.
  if (trophies.Count() < kTrophiesWithChampionship) return;
  champinonshipTrophy = trophies.At(5).Int();
  totalFirstPlace = trophies.At(6).Int();
}

void Ranking::SetData(const Reply& json) {
  RefillIfPresent(rewardList, json["rewardList"], [](RankingRewardInfo& band, const Reply& row) {
    band = {row.Int("rankFrom"), row.Int("rankTo"), RewardType{row.Int("TYPE")}, row.Int("NUM")};
  });
  ReadRankingRows(json, list, myRank, hallOfFame);
}

void MyLastResultInfo::SetData(const Reply& json) {
  ReadPlacing(json["league"], leagueRank, leagueRewardType, leagueRewardNum);
  ReadPlacing(json["local"], localRank, localRewardType, localRewardNum);
  ReadPlacing(json["world"], worldRank, worldRewardType, worldRewardNum);
  // Unlike the placings, this is written by every reply; a missing key reads as false, which means
  // a reward is waiting.
  rewardAcquired = json.Bool("rewardAcquired");
}

// Needed to drop an old result, because SetData leaves the placings of absent scopes alone.
void MyLastResultInfo::Clear() {
  leagueRank = localRank = worldRank = 0;
  leagueRewardType = localRewardType = worldRewardType = RewardType::None;
  leagueRewardNum = localRewardNum = worldRewardNum = 0;
  rewardAcquired = true;
}

}  // namespace OV::Data
