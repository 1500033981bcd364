/*
 * Prepares a known player and walks through the lobby's opening steps, so that journeys start from
 * the same state. Sign-up rewrites the new player's record on the server before anything boots,
 * and entering then boots into the lobby. Times written into that record come from the harness
 * clock, so they agree with the game's own.
 */
#include "harness/Lobby.h"

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "foundation/qxUtil.h"
#include "localserver/game/Calendar.h"
#include "services/Settings.h"

using namespace std::chrono_literals;

namespace Lobby {
namespace {

// Owned from id 1 on; a level of 0 skips an id.
nlohmann::json Collection(const nlohmann::json& starter, const std::vector<int>& levels) {
  nlohmann::json items = nlohmann::json::array();
  for (int id = 1; id <= std::ssize(levels); ++id) {
    if (levels[id - 1] == 0) continue;
    nlohmann::json& item = items.emplace_back(starter);
    // The other members stay as the starter has them. The pieces vary by id within 0 to 11: id 2
    // gets 14 % 12 = 2, and id 12 gets 0.
    item.update({{"id", id}, {"level", levels[id - 1]}, {"pieces", id * 7 % 12}});
  }
  return items;
}

}  // namespace

std::int64_t ServerTimeIn(std::chrono::seconds wait) {
  // Rounds down to whole seconds before adding the wait, which may be negative: -1h gives a moment
  // 3600 seconds ago, so that a chest is ready at once.
  return (std::chrono::floor<std::chrono::seconds>(Clock::Now()) + wait).time_since_epoch().count();
}

int ServerDay() { return LocalServer::kDays.At(ServerTimeIn(0s)); }

void SignUpRegular(Game& game, const Game::PlayerEdit& edit) {
  game.SignUp(kNick, [&](nlohmann::json& player) {
    player.update({{"tutorialStep", 3},
                   {"tutorialPaid", true},
                   {"level", 7},
                   {"exp", 140},
                   {"gold", 12480},
                   {"gems", 265},
                   {"portrait", 6},
                   {"plays", 58},
                   {"wins", 37}});
    // The first item already in the list is the model, so the list must not be empty. The seventh
    // level is 0, so character 7 is not owned.
    player["characters"] = Collection(player["characters"][0], {4, 3, 3, 2, 3, 2, 0, 1, 2, 0, 1, 1});
    player["clubs"] = Collection(player["clubs"][0], {4, 3, 2, 0, 1, 3, 2, 0, 0, 1, 2, 0, 1});
    player["balls"] = Collection(player["balls"][0], {4, 2, 3, 1, 0, 2, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1});
    player["slots"][0] = {{"chest", 2}, {"readyAt", ServerTimeIn(-1h)}};
    player["slots"][1]["chest"] = 3;
    player["slots"][2]["chest"] = 1;
    player["today"].update({{"day", ServerDay()}, {"greeted", true}});
    if (edit) edit(player);
  });
  Settings::SetString("NOTICEPOPUP_SHOW_DATE", qxUtil::GetDate());
}

void Enter(Game& game) {
  game.BootInto("UI");
  game.Wait(0.5f);
}

void EnterAsRegular(Game& game, const Game::PlayerEdit& edit) {
  SignUpRegular(game, edit);
  Enter(game);
}

int TapThroughReveal(Game& game) {
  game.WaitFor("RewardReveal");
  int cards = 0;
  const auto isWaiting = [&] { return game.Sees("RewardReveal/TapHint") || !game.Sees("RewardReveal/Tap"); };
  // Each pass waits for the hint or for the tap area to go, so a tap never lands in the middle of
  // an animation. A chest and three cards take four taps and return 3.
  for (game.WaitUntil(isWaiting, "the reveal"); game.Sees("RewardReveal/Tap");
       game.WaitUntil(isWaiting, "the next card")) {
    if (!game.TextOf("RewardReveal/CounterBar").empty()) ++cards;  // its bar stands empty over a closed chest
    game.Tap("RewardReveal/Tap");
  }
  return cards;
}

}  // namespace Lobby
