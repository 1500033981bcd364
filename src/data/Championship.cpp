/*
 * Copies championship replies into static caches: the season, the outcome of a run, the ranking
 * table and the last season's result. A season reply that carries the player's row also passes
 * through to the ranking table. The two readers that need an info block keep their former values
 * when it is absent.
 */
#include "data/Championship.h"

#include "data/RankingRows.h"
#include "data/Reward.h"

namespace OV::Data {

void ChampionshipInfo::SetData(const Reply& json) {
  const Reply info = json["info"];
  if (!info) return;
  seasonState = SeasonState{info.Int("season_state")};
  ticket = info.Int("ticket");
  freeTicket = info.Bool("freeTicketAvailable") ? 1 : 0;
  seasonBeginTime = info.LocalTime("timeBegin");
  seasonEndTime = info.LocalTime("timeEnd");
  rankHole = info.Int("rankHole");
  rankUsedBall = info.Int("rankUsedBall");
  rankTime = info.Int("rankTime");
  // The whole reply goes on, not its info block, because the ranking keys sit beside that block. A
  // reply without info has already returned, so its ranking is not read here.
  if (json.Has("myRank")) Championship::Ranking::SetData(json);
}

void ChampionshipResult::SetData(const Reply& json) {
  const Reply info = json["info"];
  if (!info) return;
  resultHole = info.Int("resultHole");
  resultUsedBall = info.Int("resultUsedBall");
  resultTime = info.Int("resultTime");
  rank = info.Int("rank");
  rankHole = info.Int("rankHole");
  rankUsedBall = info.Int("rankUsedBall");
  rankTime = info.Int("rankTime");
  // The chest slot is read from the top level of the reply, and one value feeds both the result
  // and the shared reward state.
  Reward::chestId = rewardBoxId = json.Int("chectId");
}

namespace Championship {

void RankingInfo::SetData(const Reply& row) {
  rank = row.Int("rank");
  ReadPlayer(row);
  hole = row.Int("hole");
  ball = row.Int("ball");
  time = row.Int("time");
}

void Ranking::SetData(const Reply& json) {
  RefillIfPresent(rewardList, json["rewardList"], [](RankingRewardInfo& band, const Reply& row) {
    band.rankFrom = row.Int("RANK_FROM");
    band.rankTo = row.Int("RANK_TO");
    Refill(band.rewardList, row["REWARD"]);
  });
  ReadRankingRows(json, list, myRank, hallOfFame);
}

void MyLastResultInfo::SetData(const Reply& json) {
  rank = json.Int("rank");
  RefillIfPresent(rewardList, json["reward"]);
  rewardAcquired = json.Bool("rewardAcquired");
}

void MyLastResultInfo::Clear() {
  rank = 0;
  rewardList.clear();
  // With nothing to claim, the reward counts as already taken, the same state as at start.
  rewardAcquired = true;
}

}  // namespace Championship

}  // namespace OV::Data
