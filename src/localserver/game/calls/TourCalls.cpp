// The world tour: a round costs stamina, is reported hole by hole, and is paid at its end.
#include <fmt/format.h>

#include "localserver/game/calls/Calls.h"

namespace LocalServer {
namespace {

// Runs the world tour: List shows the tours, Begin takes stamina and starts a run, ReportHole
// advances it and End pays for it. The run in progress is kept in the player's tourRun, where a
// tour of 0 means that none is going on. Lasting results are kept in one record for each open
// tour, so adding a record is what unlocks the next. Tour numbers count from 1, while the records
// are indexed from 0.
Json List(Call& call) {
  Json rows = Json::array();
  for (const Tour& tour : call.economy.modes.tours) {
    const bool open = rows.size() < call.player.tours.size();
    const TourRecord record = open ? call.player.tours[rows.size()] : TourRecord();
    Json row = {{"CHAPTER", rows.size() + 1},
                {"STAMINA", tour.stamina},
                {"HOLE", tour.holes},
                {"REWARD", tour.finishGold},
                {"WIN_EXP", tour.holeExp * tour.holes},
                {"HOLEIN", tour.holeInOneGold},
                {"INGAME_COIN", tour.coinGold},
                {"POWER", tour.power},
                {"ACCURANCY", tour.accuracy},
                {"WIND_LV", tour.wind},
                {"HOLE_REWARD_1", tour.holeGold},
                {"HOLE_REWARD_2", tour.holeExp},
                {"bestHole", record.bestHole},
                {"bestBall", record.bestBall},
                {"rewardCount", record.chests},
                {"clearCount", record.clears},
                {"playCount", record.plays},
                {"isUnlocked", open}};
    for (int chest = 1; chest <= std::ssize(tour.chests); ++chest) {
      row[fmt::format("ADD_REWARD_{}", chest)] = ById(tour.chests, chest).hole;
      row[fmt::format("BOX_{}", chest)] = ById(tour.chests, chest).chest;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

Json Begin(Call& call) {
  Player& player = call.player;
  const int id = call.form.Id("tourId", call.economy.modes.tours.size());
  // With two records, tours 1 and 2 are open and 3 is locked.
  Require(id <= std::ssize(player.tours), Error::Locked);
  call.Spend(player.stamina, call.economy.progress.stamina, ById(call.economy.modes.tours, id).stamina,
             Error::NoStamina);
  // The whole run is replaced, so an unfinished one is dropped and its holes, balls and coins do
  // not carry over.
  player.tourRun = {.tour = id};
  return {{"stamina", player.stamina.count}, {"staminaUpdateTime", DateText(player.stamina.since)}};
}

Json ReportHole(Call& call) {
  Run& run = call.player.tourRun;
  Require(run.tour != 0, Error::NoGame);
  const Tour& tour = ById(call.economy.modes.tours, run.tour);
  Json reply = {{"chectId", 0}};
  // A report that is not new is answered with no chest, before any coins are added.
  if (!IsNewReport(call, run, tour.holes)) return reply;
  run.coins += call.form.Integer("coinCount", 0, kMostCoins);
  ClearHole(call, run, tour.holes, reply);

  // This refers to the lasting record, not the run, so a chest earned in one round is not given
  // again in the next.
  int& earned = call.player.tours.at(run.tour - 1).chests;
  // The size check comes first because the count is also the index of the next chest. With one
  // earned, the second chest's hole is compared; a report gives at most one chest.
  if (earned < std::ssize(tour.chests) && run.holes >= tour.chests[earned].hole) {
    const int chest = tour.chests[earned++].chest;
    call.SendGift("TOUR", {Goods::Chest, 1, chest});
    reply["chectId"] = chest;
  }
  return reply;
}

// The reply has no "asset": the result screen adds the winnings to the balance that it had before.
Json End(Call& call) {
  Player& player = call.player;
  // Taking the run out leaves an empty one behind, so a second call to end the same round finds no
  // game.
  const Run run = std::exchange(player.tourRun, {});
  Require(run.tour != 0, Error::NoGame);
  const auto& tours = call.economy.modes.tours;
  const Tour& tour = ById(tours, run.tour);
  const bool finished = run.holes == tour.holes;

  TourRecord& record = player.tours.at(run.tour - 1);
  ++record.plays;
  record.clears += finished;
  // More holes win, and equal holes are settled by fewer balls: against a best of 5 holes with 12
  // balls, 5 with 10 replaces it but 4 with 6 does not.
  if (run.holes > record.bestHole || (run.holes == record.bestHole && run.balls < record.bestBall)) {
    record.bestHole = run.holes;
    record.bestBall = run.balls;
  }

  // An unfinished round is still paid for its holes. With 10 gold a hole and 50 for finishing, 6
  // holes of a finished 6 pay 110, and 4 pay 40.
  const int gold = run.holes * tour.holeGold + (finished ? tour.finishGold : 0);
  const std::int64_t bonus = DeckBonus(call, gold) + run.holesInOne * tour.holeInOneGold + run.coins * tour.coinGold;
  // A MaxExp of 0 means no experience is given, and the reply then reports 0 as well.
  const int exp = MaxExp(call) == 0 ? 0 : run.holes * tour.holeExp;
  player.gold += gold + bonus;

  Json reply;
  // Comes before the result is built, so the maxExp sent there is read after the experience has
  // been added.
  GainExp(call, exp, reply, "newPVPChapterReward");
  reply["result"] = {
      {"tourId", run.tour}, {"clearHole", run.holes},   {"totalUsedBall", run.balls}, {"rewardCount", record.chests},
      {"rewardGold", gold}, {"rewardBonusGold", bonus}, {"rewardExp", exp},           {"maxExp", MaxExp(call)}};
  // The total covers every open tour and includes this round, counted above.
  int plays = 0;
  for (const TourRecord& other : player.tours) plays += other.plays;
  PayMilestone(call, plays, reply, "playReward", "play");

  // Only finishing the newest open tour opens another, so replaying an earlier one does not, nor
  // does finishing the last.
  if (finished && run.tour == std::ssize(player.tours) && run.tour < std::ssize(tours)) {
    const int gems = ById(tours, run.tour + 1).openGems;
    // Adding a record may move the others, so the record reference from above must not be used
    // after this.
    player.tours.emplace_back();
    player.gems += gems;
    reply["nextTour"] = run.tour + 1;
    reply["chapterReward"] = RewardRow({Goods::Gem, gems});
  }
  return reply;
}

}  // namespace

void AddTourCalls(Routes& routes) {
  routes["/tour/getList"] = {List};
  routes["/tour/beginGame"] = {Begin};
  routes["/tour/clearHole"] = {ReportHole};
  routes["/tour/endGame"] = {End};
}

}  // namespace LocalServer
