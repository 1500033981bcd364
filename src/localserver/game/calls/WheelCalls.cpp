// The roulette. It is offered for a ticket before a match, and after every few holes of a round.
#include "localserver/game/Grant.h"
#include "localserver/game/calls/Calls.h"

namespace LocalServer {
namespace {

Json SectorRows(const std::vector<Sector>& sectors) {
  Json rows = Json::array();
  for (const Sector& sector : sectors) {
    Json row = RewardRow(sector.prize);
    // Taken before the row is added, so IDs run from 1 while freeIndex and gemIndex count from 0:
    // freeIndex 2 means the row with ID 3.
    row["ID"] = rows.size() + 1;
    rows.push_back(std::move(row));
  }
  return rows;
}

Json Wheels(Call& call) {
  const auto& wheels = call.economy.modes.wheels;
  return {{"freeTable", SectorRows(wheels.free)},
          {"gemTable", SectorRows(wheels.gem)},
          {"freeIndex", call.player.wheel.freeIndex},
          {"gemIndex", call.player.wheel.gemIndex},
          {"gemPrice", wheels.gemPrice}};
}

void Offer(Call& call) {
  const auto draw = [&](const std::vector<Sector>& sectors) {
    std::vector<int> weights;
    for (const Sector& sector : sectors) weights.push_back(sector.weight);
    return call.dice.Weighted(weights);
  };
  const auto& wheels = call.economy.modes.wheels;
  // Both results are fixed here, and the claims only read them back. A new offer overwrites the
  // last one, prizes not yet claimed included.
  call.player.wheel = {draw(wheels.free), draw(wheels.gem), true, true};
}

Json SpinBeforeMatch(Call& call) {
  // While the free prize waits, the same offer comes back and no ticket is taken. A waiting gem
  // prize alone does not hold the offer.
  if (!call.player.wheel.freeWaiting) {
    call.Spend(call.player.tickets, call.economy.progress.tickets, 1, Error::NoTicket);
    Offer(call);
  }
  return Wheels(call);
}

Json Claim(Call& call, bool& waiting, Reward prize, int gems) {
  if (call.form.Flag("twiceReward") && prize.type != Goods::Skill) prize.num *= 2;
  // The flag is the player's own, passed by reference: this checks and clears it in one step, so a
  // second claim stops before gems are paid or goods granted.
  Require(std::exchange(waiting, false), Error::AlreadyClaimed);
  call.PayGems(gems);
  return Grant(call).Add(prize).Reply();
}

Json ClaimFree(Call& call) {
  Wheel& wheel = call.player.wheel;
  return Claim(call, wheel.freeWaiting, call.economy.modes.wheels.free.at(wheel.freeIndex).prize, 0);
}

Json ClaimForGems(Call& call) {
  const auto& wheels = call.economy.modes.wheels;
  Wheel& wheel = call.player.wheel;
  return Claim(call, wheel.gemWaiting, wheels.gem.at(wheel.gemIndex).prize, wheels.gemPrice);
}

}  // namespace

// With lastHole at 3, a report of hole 2 or 3 is a repeat and returns false, while hole 4 is
// stored and returns true. A report without a hole counts as new each time.
bool IsNewReport(const Call& call, Run& run, int holes) {
  if (call.form.TextOrEmpty("hole").empty()) return true;
  const int hole = call.form.Integer("hole", 0, holes);
  if (hole <= run.lastHole) return false;
  run.lastHole = hole;
  return true;
}

void ClearHole(Call& call, Run& run, int holes, Json& reply) {
  const int balls = call.form.Integer("ballCount", 1, kMostBallsPerHole);
  call.form.Id("deckId", kDeckSlots);
  Require(run.holes < holes, Error::NoGame);
  ++run.holes;
  run.balls += balls;
  run.holesInOne += balls == 1;
  call.AddPassPoints(call.economy.seasons.pass.holePoints);
  // With 9 holes and everyHoles at 3, offers come after holes 3 and 6 but not after the last.
  if (run.holes < holes && run.holes % call.economy.modes.wheels.everyHoles == 0) {
    Offer(call);
    reply["spin"] = Wheels(call);
  }
}

void AddWheelCalls(Routes& routes) {
  routes["/spin/getInfo"] = {Wheels};
  routes["/spin/getPVPSpin"] = {SpinBeforeMatch};
  routes["/spin/getFreeReward"] = {ClaimFree};
  routes["/spin/getGemReward"] = {ClaimForGems};
}

}  // namespace LocalServer
