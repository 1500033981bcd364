// The roulette's free and gem wheels, turning and at rest, and what each pays.
#include <nlohmann/json.hpp>

#include "gallery/Gallery.h"
#include "harness/Lobby.h"
#include "harness/MatchPlayer.h"
#include "net/api/Spin.h"
#include "screens/spin/Spin.h"
#include "shell/hub/MainUIManager.h"

namespace {

// Both wheels wait on the server, stopping where they are told, and the free one opens.
void OfferWheels(Game& game, int freeIndex, int gemIndex) {
  game.EditPlayer([&](nlohmann::json& player) {
    player["wheel"] = {{"freeIndex", freeIndex}, {"gemIndex", gemIndex}, {"freeWaiting", true}, {"gemWaiting", true}};
  });
  bool answered = false;
  OV::Http::Spin::GetInfo([&](int, const std::string&) { answered = true; });
  game.WaitUntil([&] { return answered; }, "the wheels");
  MainUIManager::Instance()->OpenSpin(Spin::kFree, {});
}

void ShootAfter(Game& game, float seconds, const std::string& name) {
  game.Wait(seconds);
  Gallery::Shoot(name);
}

}  // namespace

GALLERY_SET(roulette) {
  Game game({.window = true});
  Lobby::EnterAsRegular(game);
  OfferWheels(game, 4, 3);  // 100 gold on the free wheel, a skill on the gem one
  ShootAfter(game, 1, "roulette_free");
  game.Tap("SpinPage/Free/Start");
  ShootAfter(game, 0.9f, "roulette_turning");
  game.WaitFor("SpinPage/Result", 10);
  ShootAfter(game, 2.5f, "roulette_prize");
  game.Tap("SpinPage/Result/Frame/NoThanks");
  ShootAfter(game, 1, "roulette_premium");
  game.Tap("SpinPage/Gem/GemStart");
  game.WaitFor("SpinPage/Result", 10);
  ShootAfter(game, 1, "roulette_skill");
}

// Between the holes of a tour, over the match: the third hole wins a free spin.
GALLERY_SET(roulette_between_holes) {
  Game game({.window = true});
  EnterMatch(game, MatchMode::Tour);
  MatchPlayer player(game);
  for (int hole = 0; hole < 2; ++hole) {
    player.HoleOut();
    player.WaitForNextHole();
  }
  player.HoleOut();
  game.WaitFor("SpinPage/Free/Start", 120);
  ShootAfter(game, 1, "roulette_between_holes");
  game.Tap("SpinPage/Free/Start");
  game.WaitFor("SpinPage/Result", 10);
  ShootAfter(game, 2.5f, "roulette_between_holes_prize");
}
