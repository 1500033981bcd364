// The ends of a tour and of a championship round: what the screens show is what the server reported, and every way
// leads back to the lobby.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/Account.h"
#include "data/Box.h"
#include "data/MatchResults.h"
#include "engine/core/Format.h"
#include "foundation/qxJsonTable.h"
#include "harness/MatchPlayer.h"
#include "play/director/Director.h"
#include "play/ui/PlayChestPopup.h"
#include "play/ui/WorldTimerLabel.h"

namespace {

using State = GameManager::GameState;

class ModeResults : public testing::Test {
 protected:
  static GameManager& Now() { return MatchPlayer::Director(); }
  static std::string Holes(const char* pattern, int holes) {
    return Format(pattern, holes, Localized("Ingame_Lang", "HOLE"));
  }

  // Clears `holes` holes and then runs out of balls on the next; the shot clock of that one keeps running.
  void PlayAndFail(int holes) {
    for (int hole = 0; hole < holes; ++hole) {
      player.HoleOut();
      player.WaitForNextHole();
    }
    while (!Now().isPlayerFinish) player.Miss();
    game.WaitUntil([] { return Now()._GameStats == State::Result; }, "the result", 90);
  }

  // The championship's round is taken further on the server, as if three holes had been played before this one.
  void StartChampionshipAfterThreeHoles() {
    EnterMatch(game, MatchMode::Championship, 1, [this] {
      game.EditPlayer([](nlohmann::json& player) {
        player["championship"]["run"].update({{"holes", 3}, {"balls", 7}, {"timeMs", 40'000}});
      });
    });
  }

  Game game;
  MatchPlayer player{game};
};

TEST_F(ModeResults, ATourShowsWhatTheServerPaidAndTheChestItWon) {
  EnterMatch(game, MatchMode::Tour, 2);
  const std::uint64_t goldBefore = game.Player()["gold"];
  PlayAndFail(2);
  game.WaitFor("TourResult/Continue", 20);

  const nlohmann::json record = game.Player()["tours"][1];
  EXPECT_EQ(record["bestHole"], 2);
  EXPECT_EQ(game.TextOf("TourResult/Holes/Value"), Holes("{0} {1}", 2));
  EXPECT_EQ(game.TextOf("TourResult/Holes/Record"), Holes("{0} {1}", 0));
  EXPECT_EQ(game.TextOf("TourResult/Balls/Value"), std::to_string(record["bestBall"].get<int>()));
  EXPECT_TRUE(game.Sees("TourResult/Holes/Best"));
  EXPECT_FALSE(game.Sees("TourResult/Balls/Best"));  // no record of balls to beat
  const int prize = std::stoi(game.TextOf("TourResult/Prize/Gold/Value"));
  const int bonus = std::stoi(game.TextOf("TourResult/Prize/Bonus/Value"));
  EXPECT_EQ(goldBefore + prize + bonus, game.Player()["gold"].get<std::uint64_t>());
  EXPECT_GT(prize, 0);

  // The second tour's first chest is for its second hole.
  EXPECT_EQ(record["chests"], 1);
  EXPECT_TRUE(game.Sees("TourResult/Box1/Check"));
  for (const char* box : {"TourResult/Box2/Check", "TourResult/Box3/Check", "TourResult/Box4/Check"}) {
    EXPECT_FALSE(game.Sees(box)) << box;
  }
  EXPECT_EQ(game.TextOf("TourResult/Box2/Hole"), "4");

  player.LeaveResult();
  EXPECT_EQ(OV::Data::Account::coin, game.Player()["gold"].get<std::uint64_t>());
}

// The first tour has two chests; a round that earns none still comes to its continue control.
TEST_F(ModeResults, TheFirstTourShowsTwoChestsAndARoundWithoutAHole) {
  EnterMatch(game, MatchMode::Tour, 1);
  PlayAndFail(0);
  game.WaitFor("TourResult/Continue", 20);
  EXPECT_EQ(game.TextOf("TourResult/Holes/Value"), Holes("{0} {1}", 0));
  EXPECT_FALSE(game.Sees("TourResult/Holes/Best"));
  for (const char* box : {"TourResult/Box1", "TourResult/Box2"}) EXPECT_TRUE(game.Sees(box)) << box;
  for (const char* box : {"TourResult/Box3", "TourResult/Box4", "TourResult/Box1/Check"})
    EXPECT_FALSE(game.Sees(box)) << box;
  player.LeaveResult();
}

TEST_F(ModeResults, AChampionshipRoundShowsTheServersFiguresAndANewRecord) {
  EnterMatch(game, MatchMode::Championship);
  player.WaitForTurn();
  // A tour's chest from an earlier round must not be shown between championship holes.
  OV::Data::TourResult::holeClearChest = 2;
  bool sawAChest = false;
  player.HoleOut();
  game.WaitUntil(
      [&] {
        sawAChest |= Director::Hud().playChestPopup->isPlaying;
        return MatchPlayer::CanShoot();
      },
      "the second hole", 90);
  EXPECT_FALSE(sawAChest);
  PlayAndFail(1);
  game.WaitFor("ChampionshipResult/Continue", 20);

  const nlohmann::json best = game.Player()["championship"]["best"];
  EXPECT_EQ(best["holes"], 2);
  EXPECT_EQ(game.TextOf("ChampionshipResult/Round/Holes/Value"), Holes("{0} {1}", 2));
  EXPECT_EQ(game.TextOf("ChampionshipResult/Round/Balls/Value"), std::to_string(best["balls"].get<int>()));
  EXPECT_EQ(game.TextOf("ChampionshipResult/Round/Time/Value"),
            WorldTimerLabel::TimeText(best["timeMs"].get<int>() / 1000.0));
  EXPECT_TRUE(game.Sees("ChampionshipResult/Round/NewRecord"));
  EXPECT_EQ(game.TextOf("ChampionshipResult/Season/Row/Score/Holes"), Holes("{0} {1}", 2));
  EXPECT_EQ(game.TextOf("ChampionshipResult/Season/Row/NameTxt"), OV::Data::Account::nick_unique);

  // Two holes win no chest, so the round goes straight back.
  game.Tap("ChampionshipResult/Continue");
  EXPECT_FALSE(game.Sees("ChampionshipPrize"));
  game.WaitForScene("UI");
}

// The chest goes into a slot that the game's own copy still holds empty, so only the prize is shown, not its drop.
TEST_F(ModeResults, AChampionshipChestIsShownAndLandsInAFreeSlot) {
  StartChampionshipAfterThreeHoles();
  PlayAndFail(0);
  game.WaitFor("ChampionshipResult/Continue", 20);
  EXPECT_EQ(game.TextOf("ChampionshipResult/Round/Holes/Value"), Holes("{0} {1}", 3));
  game.Tap("ChampionshipResult/Continue");
  game.WaitFor("ChampionshipPrize/Collect");
  EXPECT_EQ(game.TextOf("ChampionshipPrize/Chest/Name"), OV::Data::ChestName(1));
  game.Tap("ChampionshipPrize/Collect");
  game.WaitForScene("UI");
  EXPECT_EQ(game.Player()["slots"][0]["chest"], 1);
}

TEST_F(ModeResults, AChampionshipChestForFullSlotsIsShownAndSentToTheGifts) {
  StartChampionshipAfterThreeHoles();
  game.EditPlayer([](nlohmann::json& player) {
    for (nlohmann::json& slot : player["slots"]) slot["chest"] = 2;
  });
  const std::size_t gifts = game.Player()["gifts"].size();
  PlayAndFail(0);
  game.Tap("ChampionshipResult/Continue");
  game.WaitFor("ChampionshipPrize/Collect");
  EXPECT_TRUE(game.Sees("ChampionshipPrize/Chest"));
  game.Tap("ChampionshipPrize/Collect");
  game.WaitForScene("UI");
  EXPECT_EQ(game.Player()["gifts"].size(), gifts + 1);
}

// A refused report says why and leaves, rather than paying out an earlier game's figures.
class RefusedEndReport : public ModeResults, public testing::WithParamInterface<MatchMode> {};

TEST_P(RefusedEndReport, ShowsTheErrorAndNoRewards) {
  EnterMatch(game, GetParam());
  player.WaitForTurn();
  game.EditPlayer(
      [](nlohmann::json& player) { player["tourRun"] = player["championship"]["run"] = nlohmann::json::object(); });
  const std::uint64_t goldBefore = game.Player()["gold"];
  while (!Now().isPlayerFinish) player.Miss();
  game.WaitFor("MessagePopup/Ok", 90);
  EXPECT_FALSE(game.Sees("TourResult/Continue"));
  EXPECT_FALSE(game.Sees("ChampionshipResult/Continue"));
  game.Tap("MessagePopup/Ok");
  game.WaitForScene("UI");
  EXPECT_EQ(game.Player()["gold"].get<std::uint64_t>(), goldBefore);
}

INSTANTIATE_TEST_SUITE_P(Modes, RefusedEndReport, testing::Values(MatchMode::Tour, MatchMode::Championship),
                         [](const auto& info) { return info.param == MatchMode::Tour ? "Tour" : "Championship"; });

}  // namespace
