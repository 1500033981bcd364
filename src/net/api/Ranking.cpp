/*
 * Sends the ranking calls and files each reply in the cache that belongs to it: league, local or
 * world ranking, first-place rewards, or the player's last result. The last result and its reward
 * share the rewardAcquired flag, which tells whether there is still something to claim.
 */
#include "net/api/Ranking.h"

#include "data/Lists.h"
#include "data/Ranking.h"
#include "data/Reward.h"
#include "net/api/Call.h"

namespace OV::Http {

void Ranking::GetLeagueRankingTop(HttpResponseCallback callback) {
  Call("/ranking/getLeagueRankingTop", {}, RankingRes::GetLeagueRankingTop, std::move(callback));
}

void Ranking::GetLocalRankingTop(HttpResponseCallback callback) {
  Call("/ranking/getLocalRankingTop", {}, RankingRes::GetLocalRankingTop, std::move(callback));
}

void Ranking::GetWorldRankingTop(HttpResponseCallback callback) {
  Call("/ranking/getWorldRankingTop", {}, RankingRes::GetWorldRankingTop, std::move(callback));
}

void Ranking::GetHallOfFame(HttpResponseCallback callback) {
  // Shares the world ranking's reply method, so the hall of fame replaces the cached world
  // ranking. To show the world ranking afterwards, it must be fetched again.
  Call("/ranking/getHallOfFame", {}, RankingRes::GetWorldRankingTop, std::move(callback));
}

void Ranking::GetLeague1stRewardInfo(HttpResponseCallback callback) {
  Call("/ranking/getLeague1stRewardInfo", {}, RankingRes::GetLeague1stRewardInfo, std::move(callback));
}

void Ranking::GetMyLastResultInfo(HttpResponseCallback callback) {
  Call("/ranking/getMyLastResultInfo", {}, RankingRes::GetMyLastResultInfo, std::move(callback));
}

void Ranking::GetMyLastResultReward(HttpResponseCallback callback) {
  Call("/ranking/getMyLastResultReward", {}, RankingRes::GetMyLastResultReward, std::move(callback));
}

void RankingRes::GetLeagueRankingTop(const Reply& reply) { Data::LeagueRanking::ranking.SetData(reply); }

void RankingRes::GetLocalRankingTop(const Reply& reply) { Data::LocalRanking::ranking.SetData(reply); }

void RankingRes::GetWorldRankingTop(const Reply& reply) { Data::WorldRanking::ranking.SetData(reply); }

void RankingRes::GetLeague1stRewardInfo(const Reply& reply) {
  Data::Refill(Data::LeagueRanking::firstRankRewardInfo, reply,
               [](Data::League1stRankRewardInfo& reward, const Reply& row) {
                 // The values are matched to the struct's members by position, so their order here
                 // must follow the order of its declaration.
                 reward = {row.Int("USER_LV_GRADE"), Data::RewardType{row.Int("TYPE")}, row.Int("NUM")};
               });
}

void RankingRes::GetMyLastResultInfo(const Reply& reply) {
  Data::MyLastResultInfo::SetData(reply);
  // No rank means no reward to claim, so it counts as already acquired. Rank 0 sets the flag,
  // while rank 12 leaves it alone. This must follow SetData, which supplies the rank.
  if (Data::MyLastResultInfo::leagueRank <= 0) Data::MyLastResultInfo::rewardAcquired = true;
}

void RankingRes::GetMyLastResultReward(const Reply& reply) {
  Data::Reward::SetData(reply);
  // Marks the reward as claimed without fetching the last result again.
  Data::MyLastResultInfo::rewardAcquired = true;
}

}  // namespace OV::Http
