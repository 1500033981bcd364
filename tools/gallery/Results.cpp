// The ends of a tour and of a championship round, played for real and reported to the stand-in.
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "data/Championship.h"
#include "data/Tour.h"
#include "gallery/Gallery.h"
#include "harness/MatchPlayer.h"
#include "play/director/GameManager.h"

namespace {

using State = GameManager::GameState;

void ShootAfter(Game& game, float seconds, const std::string& name) {
  game.Wait(seconds);
  Gallery::Shoot(name);
}

// Clears `holes` holes, the first in two strokes, and then runs out of balls on the next.
void PlayAndFail(Game& game, int holes) {
  MatchPlayer player(game);
  for (int hole = 0; hole < holes; ++hole) {
    player.HoleOut(hole == 0 ? 1 : 0);
    player.WaitForNextHole();
  }
  while (!MatchPlayer::Director().isPlayerFinish) player.Miss();
  game.WaitUntil([] { return MatchPlayer::Director()._GameStats == State::Result; }, "the result", 90);
}

}  // namespace

// A second tour whose record this round beats, and whose first hole chest it wins.
GALLERY_SET(tour_result) {
  Game game({.window = true});
  EnterMatch(game, MatchMode::Tour, 2, [&] {
    game.EditPlayer([](nlohmann::json& player) { player["tours"][1].update({{"bestHole", 1}, {"bestBall", 4}}); });
    OV::Data::TourInfo& tour = OV::Data::Tour::list.at(1);
    tour.bestHole = 1;
    tour.bestBall = 4;
  });
  PlayAndFail(game, 2);
  game.WaitFor("TourResult");
  ShootAfter(game, 0.75f, "tour_result_rows");
  game.WaitFor("TourResult/Continue", 20);
  ShootAfter(game, 1, "tour_result");
}

// A round that goes further than the season's best, and wins a chest. It has played three holes before the two that
// are shown, so that no roulette comes between them.
GALLERY_SET(championship_result) {
  Game game({.window = true});
  EnterMatch(game, MatchMode::Championship, 1, [&] {
    game.EditPlayer([](nlohmann::json& player) {
      nlohmann::json& standing = player["championship"];
      standing["best"].update({{"season", standing["season"]}, {"holes", 3}, {"balls", 9}, {"timeMs", 84'560}});
      standing["run"].update({{"holes", 3}, {"balls", 6}, {"timeMs", 51'200}});
    });
    OV::Data::Championship::RankingInfo& best = OV::Data::Championship::Ranking::myRank;
    best.hole = 3;
    best.ball = 9;
    best.time = 84'560;
  });
  PlayAndFail(game, 2);
  game.WaitFor("ChampionshipResult");
  ShootAfter(game, 1.6f, "championship_result_rows");
  game.WaitFor("ChampionshipResult/Continue", 20);
  ShootAfter(game, 1, "championship_result");
  game.Tap("ChampionshipResult/Continue");
  ShootAfter(game, 0.6f, "championship_result_prize");
}

// The first tour played to its last hole, whose title names it.
GALLERY_SET(tour_result_finished) {
  Game game({.window = true});
  EnterMatch(game, MatchMode::Tour, 1);
  MatchPlayer player(game);
  while (MatchPlayer::Director()._GameStats != State::Result) {
    player.HoleOut();
    player.WaitForNextHole();
  }
  game.WaitFor("TourResult/Continue", 30);
  ShootAfter(game, 1, "tour_result_finished");
}

// The tours that have landscapes of their own, Farm, Jungle and Volcano, over their first hole.
GALLERY_SET(tour_zone) {
  for (const int tour : {1, 4, 7}) {
    const std::string name = fmt::format("tour_zone_{}", tour);
    if (!Gallery::IsWanted(name)) continue;
    Game game({.window = true});
    EnterMatch(game, MatchMode::Tour, tour);
    MatchPlayer(game).WaitForTurn();
    ShootAfter(game, 0.5f, name);
  }
}
