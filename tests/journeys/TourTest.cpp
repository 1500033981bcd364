// A world tour from the lobby's tour page, played to its last hole and back: what the screens show is what the server
// took and paid.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/Account.h"
#include "data/Deck.h"
#include "data/Tour.h"
#include "engine/core/Format.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "foundation/qxJsonTable.h"
#include "harness/Lobby.h"
#include "harness/MatchPlayer.h"
#include "net/api/HttpRequest.h"
#include "play/director/Director.h"
#include "play/ui/PlayChestPopup.h"
#include "shell/popup/MessagePopup.h"

namespace {

using OV::Data::Account, OV::Data::Tour;

TEST(Tour, IsPlayedFromTheLobbyToItsLastHoleAndBack) {
  Game game;
  MatchPlayer player(game);
  Lobby::EnterAsRegular(game);
  const int staminaBefore = Account::Stamina(), price = Tour::list.at(0).stamina;
  const std::uint64_t goldBefore = game.Player()["gold"];

  game.Tap("HomePage/BtnTour");
  while (game.CanTap("TourPage/Left")) game.Tap("TourPage/Left");
  game.Tap("TourPage/Tour1/Play");
  game.WaitForScene("GameScene", 30);
  EXPECT_EQ(Account::Stamina(), staminaBefore - price);
  EXPECT_EQ(game.Player()["stamina"]["count"].get<int>(), Account::stamina);

  EXPECT_EQ(OV::Data::Deck::currentDeckType, OV::Data::DeckType::PVP) << "a tour is played with the deck of matches";
  const int holes = Tour::currentTour->hole;
  ASSERT_EQ(holes, 6);
  // The chest of the third hole drops between it and the fourth, and no other hole shows one.
  std::vector<int> chestAfter;
  while (MatchPlayer::Director()._GameStats != GameManager::GameState::Result) {
    player.HoleOut();
    const int hole = MatchPlayer::Director().worldShipStageIndex + 1;
    bool sawAChest = false;
    game.WaitUntil(
        [&] {
          sawAChest |= Director::Hud().playChestPopup->isPlaying;
          return MatchPlayer::Director().worldShipStageIndex + 1 != hole ||
                 MatchPlayer::Director()._GameStats == GameManager::GameState::Result || game.Sees("SpinPage");
        },
        "the next hole", 90);
    if (sawAChest) chestAfter.push_back(hole);
    while (game.Sees("SpinPage")) game.Tap("SpinPage/Cancel");
    if (MatchPlayer::Director()._GameStats != GameManager::GameState::Result) player.WaitForTurn();
  }
  EXPECT_EQ(chestAfter, std::vector<int>{3});
  game.WaitFor("TourResult/Continue", 30);
  EXPECT_EQ(game.TextOf("TourResult/Title/Label"), Localized("Ingame_Lang", "FINALRESULT_TOUR", 1));
  EXPECT_EQ(game.TextOf("TourResult/Holes/Value"), Format("{0} {1}", holes, Localized("Ingame_Lang", "HOLE")));

  const nlohmann::json record = game.Player()["tours"][0];
  EXPECT_EQ(record["bestHole"], holes);
  EXPECT_EQ(record["chests"], 2) << "the first tour's two chests";
  for (const char* box : {"TourResult/Box1/Check", "TourResult/Box2/Check"}) EXPECT_TRUE(game.Sees(box)) << box;
  const int prize = std::stoi(game.TextOf("TourResult/Prize/Gold/Value"));
  const int bonus = std::stoi(game.TextOf("TourResult/Prize/Bonus/Value"));
  EXPECT_GT(prize, 0);
  EXPECT_EQ(game.Player()["gold"].get<std::uint64_t>(), goldBefore + prize + bonus);

  player.LeaveResult();
  EXPECT_EQ(Scenes::Current(), "UI");
  EXPECT_EQ(Account::coin, game.Player()["gold"].get<std::uint64_t>());
  game.Tap("HomePage/BtnTour");
  EXPECT_EQ(game.TextOf("TourPage/Tour1/TxtBestHole"), Format("{0} / {1}", holes, holes));
}

// The continue offer comes once in a round: an advertisement watched gives the failed hole back with all its balls.
TEST(Tour, AFailedHoleIsPlayedOnAfterAnAdvertisementButOnlyOnce) {
  Game game;
  MatchPlayer player(game);
  EnterMatch(game, MatchMode::Tour, 2);
  GameManager& match = MatchPlayer::Director();
  player.HoleOut();
  player.WaitForNextHole();

  while (!match.isPlayerFinish) player.Miss();
  game.WaitFor("ContinueOffer/Watch", 20);
  // The offer opens while the hole's "Out of balls!" banner is still up, and neither covers the other.
  game.Wait(0.5f);  // both have sprung in
  ASSERT_TRUE(game.Sees("OutOfBalls"));
  const auto drawn = [](const Node* root) {
    std::vector<Rect> rects;
    for (const Graphic* graphic : root->GetAllInChildren<Graphic>()) {
      if (graphic->IsRunning()) rects.push_back(Canvas::BoundsOf(graphic->node));
    }
    return rects;
  };
  for (const Rect& banner : drawn(game.Find("OutOfBalls"))) {
    for (const Rect& offer : drawn(game.Find("ContinueOffer/Body"))) {
      EXPECT_FALSE(banner.min.x < offer.max.x && offer.min.x < banner.max.x && banner.min.y < offer.max.y &&
                   offer.min.y < banner.max.y)
          << "the banner at " << banner.min.y << " to " << banner.max.y << ", the offer at " << offer.min.y << " to "
          << offer.max.y;
    }
  }
  game.Tap("ContinueOffer/Watch");
  game.Tap("TestAdSheet/Watch");
  player.WaitForTurn();
  EXPECT_FALSE(game.Sees("ContinueOffer"));
  EXPECT_EQ(match.worldShipStageIndex, 1) << "the same hole";
  EXPECT_EQ(match._player->ShotCount, 0);
  player.HoleOut();
  player.WaitForNextHole();
  EXPECT_EQ(match.worldShipStageIndex, 2);
  EXPECT_EQ(game.Player()["tourRun"]["holes"], 2);

  while (!match.isPlayerFinish) player.Miss();
  player.WaitForNextHole();
  EXPECT_FALSE(game.Sees("ContinueOffer"));
  EXPECT_EQ(match._GameStats, GameManager::GameState::Result);
  game.WaitFor("TourResult/Continue", 20);
  EXPECT_EQ(game.TextOf("TourResult/Title/Label"), Localized("Ingame_Lang", "FINALRESULT")) << "not played to its end";
  EXPECT_EQ(game.Player()["tours"][1]["bestHole"], 2);
  player.LeaveResult();
}

// A hole's report never stops the round: a refusal (here its round has gone) is the server's last word on the hole,
// and the round goes on to say so at its end.
TEST(Tour, AHoleThatTheServerRefusesIsPlayedOn) {
  Game game;
  MatchPlayer player(game);
  EnterMatch(game, MatchMode::Tour);
  player.WaitForTurn();
  game.EditPlayer([](nlohmann::json& player) { player["tourRun"] = nlohmann::json::object(); });
  player.HoleOut();
  player.WaitForNextHole();
  EXPECT_EQ(MatchPlayer::Director().worldShipStageIndex, 1);
  EXPECT_FALSE(game.Sees("MessagePopup"));
}

// An answer lost on a bad line leaves the round in play, and the report goes again behind it until the server has
// it: the hole counts once, and so does every hole after it.
TEST(Tour, AHoleWhoseAnswerIsLostIsPlayedOnAndCountsOnce) {
  Game game;
  MatchPlayer player(game);
  EnterMatch(game, MatchMode::Tour);
  player.WaitForTurn();
  int answersLost = 0;
  OV::Http::HttpRequest::trouble = [&answersLost] {
    return OV::Http::HttpRequest::Trouble{.losesReply = answersLost++ < 2};
  };
  player.HoleOut();
  player.WaitForNextHole();
  EXPECT_EQ(MatchPlayer::Director().worldShipStageIndex, 1);
  EXPECT_FALSE(game.Sees("MessagePopup"));
  const int strokes = MatchPlayer::Director().playerTotalShotCount;
  player.HoleOut();
  player.WaitForNextHole();
  game.Wait(5);
  EXPECT_GE(answersLost, 3) << "sent again";
  EXPECT_EQ(game.Player()["tourRun"]["holes"], 2);
  EXPECT_EQ(game.Player()["tourRun"]["balls"], MatchPlayer::Director().playerTotalShotCount);
  EXPECT_GT(MatchPlayer::Director().playerTotalShotCount, strokes);
}

// A round left from its pause while a hole's report still goes unanswered has that hole counted all the same.
TEST(Tour, ARoundLeftWhileAReportGoesUnansweredStillCountsTheHole) {
  Game game;
  MatchPlayer player(game);
  EnterMatch(game, MatchMode::Tour);
  player.WaitForTurn();
  bool isLineDown = true;
  OV::Http::HttpRequest::trouble = [&isLineDown] { return OV::Http::HttpRequest::Trouble{.losesRequest = isLineDown}; };
  player.HoleOut();
  player.WaitForNextHole();
  EXPECT_EQ(game.Player()["tourRun"].value("holes", 0), 0);
  isLineDown = false;
  game.Tap("Solo/Pause");
  game.Tap("Paused/Quit");
  game.Tap("Leaving/Quit");
  game.WaitForScene("UI", 30);
  EXPECT_EQ(game.Player()["tourRun"].value("holes", 0), 1);
}

// The wind help stands over the match until it is closed: a pull beneath it is not taken for a shot.
TEST(Tour, TheWindHelpKeepsTheSlingUntilItIsClosed) {
  Game game;
  MatchPlayer player(game);
  EnterMatch(game, MatchMode::Tour);
  game.WaitUntil(MatchPlayer::CanShoot, "the opening of the hole");
  while (game.Sees("HowToPlay/Next")) game.Tap("HowToPlay/Next");
  ASSERT_TRUE(game.Sees("WindHelp"));
  const GameManager& match = MatchPlayer::Director();
  player.Pull(MatchPlayer::PlannedShot());
  game.Release();
  game.Wait(1);
  EXPECT_FALSE(match._ssi->IsStep) << "the gauge opened beneath the help";
  EXPECT_EQ(match._player->ShotCount, 0);

  game.Tap("WindHelp/Ok");
  EXPECT_FALSE(game.Sees("WindHelp"));
  player.Shoot(MatchPlayer::PlannedShot());
  EXPECT_EQ(match._player->ShotCount, 1);
}

// A round ends on the hole it fails, and counts the balls of the holes it cleared, as its record does.
TEST(Tour, ARoundCountsTheBallsOfTheHolesItCleared) {
  Game game;
  MatchPlayer player(game);
  EnterMatch(game, MatchMode::Tour);
  const GameManager& match = MatchPlayer::Director();
  player.HoleOut();
  const int cleared = match._player->ShotCount;
  player.WaitForNextHole();
  while (!match.isPlayerFinish) player.Miss();
  game.WaitFor("ContinueOffer/Decline", 20);
  game.Tap("ContinueOffer/Decline");
  game.WaitFor("TourResult/Continue", 60);
  EXPECT_EQ(game.TextOf("TourResult/Holes/Value"), Format("{0} {1}", 1, Localized("Ingame_Lang", "HOLE")));
  EXPECT_EQ(game.TextOf("TourResult/Balls/Value"), Format("{0}", cleared));
  EXPECT_EQ(game.Player()["tours"][0]["bestBall"], cleared);
  player.LeaveResult();
}

// A record of more chests than the popup has boxes marks them all and still comes to the way on.
TEST(Tour, ARecordOfMoreChestsThanBoxesMarksThemAllAndGoesOn) {
  Game game;
  MatchPlayer player(game);
  EnterMatch(game, MatchMode::Tour, 2, [&] {
    game.EditPlayer([](nlohmann::json& player) { player["tours"][1]["chests"] = 9; });
    Tour::list.at(1).rewardChestCount = 9;
  });
  while (!MatchPlayer::Director().isPlayerFinish) player.Miss();
  game.WaitFor("TourResult/Continue", 60);
  for (const char* box :
       {"TourResult/Box1/Check", "TourResult/Box2/Check", "TourResult/Box3/Check", "TourResult/Box4/Check"}) {
    EXPECT_TRUE(game.Sees(box)) << box;
  }
  player.LeaveResult();
}

}  // namespace
