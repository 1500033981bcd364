// The league, country and world tables, and the last season's result.
#include "localserver/game/Grant.h"
#include "localserver/game/Rankings.h"
#include "localserver/game/calls/Calls.h"

namespace LocalServer {
namespace {

// Answers the ranking calls from the boards, the reward bands and the player's stored league
// standing. League, Local and World differ in the board and bands they hand to Page, which joins
// the top rows, the player's own row and the first reward of each band. LastResult and
// ClaimLastResult read the stored standing instead, where one unclaimed flag covers the league,
// country and world rewards together.
Json Page(const Call& call, const Board& board, const std::vector<Band>& bands) {
  Json reply = {{"ranking", TableRows(call, board, 1, kTableRows)}, {"myRank", OwnRow(call, board)}};
  for (const Band& band : bands) {
    Json row = RewardRow(band.rewards.at(0));
    row.update({{"rankFrom", band.first}, {"rankTo", band.last}});
    reply["rewardList"].push_back(std::move(row));
  }
  return reply;
}

// The league's bands depend on the player's tier; the country and world tables have one set each.
Json League(Call& call) { return Page(call, LeagueBoard(call), ById(call.economy.seasons.leagueBands, Tier(call))); }

Json Local(Call& call) {
  return Page(call, {.season = call.player.league.season, .country = call.player.country},
              call.economy.seasons.localBands);
}

Json World(Call& call) { return Page(call, {.season = call.player.league.season}, call.economy.seasons.worldBands); }

Json Winners(Call& call) { return {{"hallOfFame", HallOfFame(call, Board::Kind::Prize)}}; }

Json FirstPlaceRewards(Call& call) {
  Json rows = Json::array();
  for (const auto& bands : call.economy.seasons.leagueBands) {
    Json row = RewardRow(bands.at(0).rewards.at(0));
    // The row is not yet in the list, so its size plus one numbers the tiers from 1.
    row["USER_LV_GRADE"] = rows.size() + 1;
    rows.push_back(std::move(row));
  }
  return rows;
}

Json PlacingObject(const Placing& placing) {
  // A placing without rewards still gets a reward row, built from an empty Reward, because front()
  // may not be called on an empty list. Only the first reward is shown, while ClaimLastResult
  // passes on the whole list.
  return {{"rank", placing.rank}, {"reward", RewardRow(placing.rewards.empty() ? Reward() : placing.rewards.front())}};
}

Json LastResult(Call& call) {
  const LeagueStanding& standing = call.player.league;
  return {{"league", PlacingObject(standing.lastLeague)},
          {"local", PlacingObject(standing.lastLocal)},
          {"world", PlacingObject(standing.lastWorld)},
          {"rewardAcquired", !standing.unclaimed}};
}

Json ClaimLastResult(Call& call) {
  LeagueStanding& standing = call.player.league;
  // Clearing the flag makes a second claim fail. The placings themselves stay, so LastResult can
  // go on showing them with rewardAcquired true.
  Require(std::exchange(standing.unclaimed, false), Error::AlreadyClaimed);
  return Grant(call)
      .Add(standing.lastLeague.rewards)
      .Add(standing.lastLocal.rewards)
      .Add(standing.lastWorld.rewards)
      .Reply();
}

}  // namespace

void AddRankingCalls(Routes& routes) {
  routes["/ranking/getLeagueRankingTop"] = {League};
  routes["/ranking/getLocalRankingTop"] = {Local};
  routes["/ranking/getWorldRankingTop"] = {World};
  routes["/ranking/getHallOfFame"] = {Winners};
  routes["/ranking/getLeague1stRewardInfo"] = {FirstPlaceRewards};
  routes["/ranking/getMyLastResultInfo"] = {LastResult};
  routes["/ranking/getMyLastResultReward"] = {ClaimLastResult};
}

}  // namespace LocalServer
