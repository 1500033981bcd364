// The championship: a ticket buys a round, and a player's best round of the season is ranked.
#include "localserver/game/Grant.h"
#include "localserver/game/Rankings.h"
#include "localserver/game/calls/Calls.h"

namespace LocalServer {
namespace {

// One hour, as the upper bound for the time reported for a single hole.
constexpr int kLongestHoleMs = 3'600'000;
constexpr int kSeasonOpen = 1, kSeasonClosed = 2;

// Uses the season of the player's own standing, not one worked out from the clock.
Board SeasonBoard(const Call& call) { return {Board::Kind::Championship, call.player.championship.season}; }

Time ClosingTime(const Call& call, int season) {
  // Play closes before the season itself ends. With closedMinutes at 60, the last hour of the
  // season takes no new rounds.
  return kSeasons.End(season) - call.economy.modes.championship.closedMinutes * kMinute;
}

// Begin asks this, but ReportHole and End do not, so a round begun in time can be finished after
// closing.
bool IsOpen(const Call& call) { return call.now < ClosingTime(call, call.player.championship.season); }

Json RewardRows(const std::vector<Reward>& rewards) {
  Json rows = Json::array();
  for (const Reward& reward : rewards) {
    Json row = RewardRow(reward);
    row["ID"] = rows.size() + 1;
    rows.push_back(std::move(row));
  }
  return rows;
}

// {"info": the best round, "myRank": its row}
Json Standing(const Call& call) {
  const Run& best = call.player.championship.best;
  return {{"info", {{"rankHole", best.holes}, {"rankUsedBall", best.balls}, {"rankTime", best.timeMs}}},
          {"myRank", OwnRow(call, SeasonBoard(call))}};
}

Json Info(Call& call) {
  const ChampionshipStanding& standing = call.player.championship;
  // Once closed, the dates shown are those of the next season: in the closing gap of season 7,
  // both times come from season 8.
  const int shown = standing.season + (IsOpen(call) ? 0 : 1);
  Json reply = Standing(call);
  // Merges into the "info" that Standing built, so the best round's fields stay beside these.
  reply["info"].update({{"season_state", IsOpen(call) ? kSeasonOpen : kSeasonClosed},
                        {"ticket", standing.tickets},
                        {"freeTicketAvailable", !call.player.today.freeChampionshipUsed},
                        {"timeBegin", DateText(kSeasons.Begin(shown))},
                        {"timeEnd", DateText(ClosingTime(call, shown))}});
  return reply;
}

Json Begin(Call& call) {
  ChampionshipStanding& standing = call.player.championship;
  const bool free = call.form.Flag("useFreeTicket");
  // Comes before the ticket is taken, so a closed season costs the player nothing.
  Require(IsOpen(call), Error::SeasonClosed);
  // `exchange` returns whether the free ticket was used before, so the first free start of the day
  // passes and later ones do not. The paid branch tests the count before it drops.
  Require(free ? !std::exchange(call.player.today.freeChampionshipUsed, true) : standing.tickets-- > 0,
          Error::NoTicket);
  // Starts from an empty round, dropping an unfinished one. The nonzero season marks a round in
  // progress for ReportHole and End.
  standing.run = {.season = standing.season};
  return {{"ticket", standing.tickets}};
}

Json ReportHole(Call& call) {
  Run& run = call.player.championship.run;
  Require(run.season != 0, Error::NoGame);
  Json reply = Json::object();
  // Must come before the time is added, or a report sent twice would count its time twice. The
  // repeat gets an empty object.
  if (!IsNewReport(call, run, call.economy.modes.championship.holes)) return reply;
  run.timeMs += call.form.Integer("time", 0, kLongestHoleMs);
  ClearHole(call, run, call.economy.modes.championship.holes, reply);
  return reply;
}

Json End(Call& call) {
  ChampionshipStanding& standing = call.player.championship;
  // Takes the round out of the standing, so a second End finds season 0 and cannot earn another
  // chest.
  const Run run = std::exchange(standing.run, {});
  Require(run.season != 0, Error::NoGame);
  // A round that outlasts its season still earns its chest, but that season's table is final.
  if (run.season == standing.season && PointsOf(run) > PointsOf(standing.best)) {
    standing.best = run;
    // Saved before Standing is called below, so that the rank in the reply can take in this round.
    call.store.SaveScore(SeasonBoard(call), {call.id, PointsOf(run)});
  }

  int chest = 0;
  for (const HoleChest& prize : call.economy.modes.championship.chests) {
    // The last match wins, so the list has to be in rising order of `hole`. With chests at holes 5
    // and 10, a round of 12 holes gets the second.
    if (run.holes >= prize.hole) chest = prize.chest;
  }
  const int slot = chest ? call.PutInSlot(chest) : 0;
  // With no free slot the chest goes out as a gift, so a full set of slots does not cost the
  // player the prize.
  if (chest && !slot) call.SendGift("CHAMPIONSHIP", {Goods::Chest, 1, chest});

  Json reply = Standing(call);
  reply["info"].update({{"resultHole", run.holes},
                        {"resultUsedBall", run.balls},
                        {"resultTime", run.timeMs},
                        {"rank", reply["myRank"]["rank"]}});
  // The slot's number, or 0 if the chest was sent as a gift or none was won. "chestId" tells which
  // chest it was in either case.
  reply["chectId"] = slot;
  reply["result"]["chestId"] = chest;
  return reply;
}

Json Table(Call& call) {
  Json reply = {{"ranking", TableRows(call, SeasonBoard(call), 1, kTableRows)},
                {"myRank", OwnRow(call, SeasonBoard(call))}};
  for (const Band& band : call.economy.seasons.championshipBands) {
    // The first push creates the array, so without bands the reply has no "rewardList" at all.
    reply["rewardList"].push_back(
        {{"RANK_FROM", band.first}, {"RANK_TO", band.last}, {"REWARD", RewardRows(band.rewards)}});
  }
  return reply;
}

Json Winners(Call& call) { return {{"hallOfFame", HallOfFame(call, Board::Kind::Championship)}}; }

Json LastResult(Call& call) {
  const ChampionshipStanding& standing = call.player.championship;
  return {{"rankInfo", {{"rank", standing.last.rank}, {"reward", RewardRows(standing.last.rewards)}}},
          {"rewardAcquired", !standing.unclaimed}};
}

Json ClaimLastResult(Call& call) {
  ChampionshipStanding& standing = call.player.championship;
  // Clears the flag as it reads it, so the result pays once. LastResult shows the same flag the
  // other way round, as "rewardAcquired".
  Require(std::exchange(standing.unclaimed, false), Error::AlreadyClaimed);
  return Grant(call).Add(standing.last.rewards).Reply();
}

}  // namespace

void AddChampionshipCalls(Routes& routes) {
  routes["/championship/getInfo"] = {Info};
  routes["/championship/beginGame"] = {Begin};
  routes["/championship/clearHole"] = {ReportHole};
  routes["/championship/endGame"] = {End};
  routes["/championship/getRankingTop100"] = {Table};
  routes["/championship/getHallOfFame"] = {Winners};
  routes["/championship/getMyLastResultInfo"] = {LastResult};
  routes["/championship/getMyLastResultReward"] = {ClaimLastResult};
}

}  // namespace LocalServer
