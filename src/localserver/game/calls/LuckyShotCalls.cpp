// The lucky shot: a few balls, each paid by the ring in which it comes to rest.
#include "localserver/game/Grant.h"
#include "localserver/game/calls/Calls.h"

namespace LocalServer {
namespace {

constexpr int kFreeGame = 1, kPremiumGame = 2;

const std::vector<Reward>& Prizes(const Call& call, bool premium) {
  return premium ? call.economy.modes.luckyShot.premium : call.economy.modes.luckyShot.free;
}

Json Info(Call& call) {
  Json rows = Json::array();
  for (const int game : {kFreeGame, kPremiumGame}) {
    // Starts again for each game, so an ID is the ring within its own prize list, as ReportBall
    // expects it.
    int ring = 0;
    for (const Reward& prize : Prizes(call, game == kPremiumGame)) {
      Json row = RewardRow(prize);
      row.update({{"GAME_TYPE", game}, {"ID", ++ring}});
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

void Start(Call& call, bool premium) {
  LuckyShot& game = call.player.luckyShot;
  const auto& rules = call.economy.modes.luckyShot;
  // A premium game costs a ticket. The free one passes once a day, while the flag still reads
  // false.
  Require(premium ? game.tickets-- > 0 : !std::exchange(call.player.today.freeLuckyShotUsed, true), Error::NoTicket);
  // Replaces the whole game, so balls left from an earlier one are lost and `justBought` is reset.
  // The tickets must be carried over by hand.
  game = {.tickets = game.tickets, .balls = premium ? rules.premiumBalls : rules.freeBalls, .premium = premium};
}

Json Begin(Call& call) {
  Start(call, call.form.Integer("game_type", kFreeGame, kPremiumGame) == kPremiumGame);
  return {{"luckyshotFreeTicket", call.player.today.freeLuckyShotUsed ? 0 : 1},
          {"luckyshotTicket", call.player.luckyShot.tickets},
          {"ball", call.player.luckyShot.balls}};
}

Json ReportBall(Call& call) {
  LuckyShot& game = call.player.luckyShot;
  // A game just bought has had no Begin, so its first ball starts it and spends the ticket. This
  // comes before Prizes, which depends on `premium`.
  if (game.justBought) Start(call, true);
  const auto& prizes = Prizes(call, game.premium);
  // Ring 0 is a ball outside the rings: it uses up a ball and pays an empty reward. Rings from 1
  // up match the IDs in Info.
  const int ring = call.form.Integer("id", 0, prizes.size());
  Require(game.balls-- > 0, Error::NoGame);
  return Grant(call).AddOrSend("LUCKY", ring == 0 ? Reward() : ById(prizes, ring)).Reply({{"ball", game.balls}});
}

}  // namespace

void AddLuckyShotCalls(Routes& routes) {
  routes["/luckyshot/getInfo"] = {Info};
  routes["/luckyshot/beginGame"] = {Begin};
  routes["/luckyshot/endGame"] = {ReportBall};
}

}  // namespace LocalServer
