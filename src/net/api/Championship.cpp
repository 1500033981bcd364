/*
 * Sends the championship requests and stores their replies. A game runs from BeginGame through a
 * ClearHole for each hole to EndGame, whose reply fills the result, the ranking and the rewards
 * together. The last season's result is read and claimed apart from that.
 */
#include "net/api/Championship.h"

#include "data/Championship.h"
#include "data/GiftBox.h"
#include "data/Reward.h"
#include "data/Spin.h"
#include "net/api/Call.h"

namespace OV::Http {

void Championship::GetInfo(HttpResponseCallback callback) {
  Call("/championship/getInfo", {}, ChampionshipRes::GetInfo, std::move(callback));
}

void Championship::BeginGame(bool useFreeTicket, HttpResponseCallback callback) {
  Call("/championship/beginGame", {{"useFreeTicket", useFreeTicket ? 1 : 0}}, nullptr, std::move(callback));
}

void Championship::ClearHole(int hole, int time, int ballCount, int deckId, HttpResponseCallback callback) {
  Call("/championship/clearHole", {{"time", time}, {"ballCount", ballCount}, {"deckId", deckId}, {"hole", hole}},
       ChampionshipRes::ClearHole, std::move(callback));
}

void Championship::EndGame(HttpResponseCallback callback) {
  Call("/championship/endGame", {}, ChampionshipRes::EndGame, std::move(callback));
}

void Championship::GetRankingList(HttpResponseCallback callback) {
  Call("/championship/getRankingTop100", {}, ChampionshipRes::GetRankingList, std::move(callback));
}

void Championship::GetHallOfFame(HttpResponseCallback callback) {
  // Shares its handler with GetRankingList, so both tables land in the same Ranking data and must
  // be read before the other is requested.
  Call("/championship/getHallOfFame", {}, ChampionshipRes::GetRankingList, std::move(callback));
}

void Championship::IncreaseTicket(HttpResponseCallback callback) {
  Call("/championship/increaseTicket", {}, nullptr, std::move(callback));
}

void Championship::GetMyLastResultInfo(HttpResponseCallback callback) {
  Call("/championship/getMyLastResultInfo", {}, ChampionshipRes::GetMyLastResultInfo, std::move(callback));
}

void Championship::GetMyLastResultReward(HttpResponseCallback callback) {
  Call("/championship/getMyLastResultReward", {}, ChampionshipRes::GetMyLastResultReward, std::move(callback));
}

void ChampionshipRes::GetInfo(const Reply& reply) { Data::ChampionshipInfo::SetData(reply); }

void ChampionshipRes::ClearHole(const Reply& reply) {
  // A spin is not part of every reply; without one the earlier spin data stays.
  if (const Reply spin = reply["spin"]) Data::Spin::SetData(spin);
}

void ChampionshipRes::EndGame(const Reply& reply) {
  Data::ChampionshipResult::SetData(reply);
  Data::Championship::Ranking::SetData(reply);
  Data::Reward::SetData(reply);
}

void ChampionshipRes::GetRankingList(const Reply& reply) { Data::Championship::Ranking::SetData(reply); }

void ChampionshipRes::GetMyLastResultInfo(const Reply& reply) {
  using Result = Data::Championship::MyLastResultInfo;
  if (const Reply info = reply["rankInfo"]) Result::SetData(info);
  // Must follow SetData, which brings the rank up to date. A rank of 0 counts as already acquired,
  // since there is nothing to claim; rank 5 with "rewardAcquired" false leaves the reward open.
  // The flag is read from the reply itself, not from "rankInfo".
  Result::rewardAcquired = Result::rank <= 0 || reply.Bool("rewardAcquired");
}

void ChampionshipRes::GetMyLastResultReward(const Reply& reply) {
  Data::Reward::SetData(reply);
  Data::GiftBox::UpdateGiftCount(reply);
  // Set locally, so the reward shows as claimed without asking for the result again.
  Data::Championship::MyLastResultInfo::rewardAcquired = true;
}

}  // namespace OV::Http
