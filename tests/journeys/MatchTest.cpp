// Whole matches against the computer, played by dragging and tapping.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "data/Account.h"
#include "data/Deck.h"
#include "engine/assets/Assets.h"
#include "harness/MatchPlayer.h"
#include "play/director/Director.h"
#include "play/director/PlayerTables.h"
#include "play/shot/PredictionManager.h"
#include "services/Settings.h"

namespace {

using namespace std::chrono_literals;
using State = GameManager::GameState;

class Match : public testing::Test {
 protected:
  void EnterAgainst(const std::vector<std::string>& qualities, int stadium = 1) {
    ScriptRival(qualities);
    EnterMatch(game, MatchMode::Stadium, stadium);
    before = game.Player();
  }

  static GameManager& Now() { return MatchPlayer::Director(); }
  int Gained(const char* member) const { return game.Player()[member].get<int>() - before[member].get<int>(); }

  // The verdict reached the server, and the lobby shows what it paid.
  void ExpectBackInLobby(int wins) {
    player.LeaveResult();
    EXPECT_EQ(Gained("plays"), 1);
    EXPECT_EQ(Gained("wins"), wins);
    EXPECT_EQ(OV::Data::Account::coin, game.Player()["gold"].get<std::uint64_t>());
  }

  Game game;
  MatchPlayer player{game};
  nlohmann::json before;
};

TEST_F(Match, TheTutorialHasFourHolesWithoutAClockAndPaysOnce) {
  game.SignUp("Newcomer");
  game.BootInto("GameScene");
  before = game.Player();
  player.WaitForTurn();
  game.Minimise(100s);
  game.Wait(2);
  EXPECT_EQ(Now()._TimeLimitDuration, 0);

  const std::vector<std::string> holes = StageNameData::Load(StageNameData::kTutorial).value().stagename;
  for (int hole = 0; hole < Common::kMatchHoles; ++hole) {
    EXPECT_EQ(Now()._Stage->node->name, holes[hole]);
    player.HoleOut(hole == 0 ? 1 : 0);
    EXPECT_TRUE(Now()._player->IsBallClear) << holes[hole];
    player.WaitForNextHole();
  }
  EXPECT_EQ(Now().playerTotalShotCount, 5);
  player.LeaveResult();
  EXPECT_GT(game.Player()["tutorialStep"], 0);
  EXPECT_GT(Gained("gold"), 0);
}

// The skip is offered after the third stroke of a hole; a hole that ends with the balls spent takes it along.
TEST_F(Match, TheTutorialsSkipGoesWithAHoleThatRanOutOfBalls) {
  game.SignUp("Newcomer");
  game.BootInto("GameScene");
  player.HoleOut();
  player.WaitForNextHole();
  while (!Now().isPlayerFinish) player.Miss();
  player.WaitForNextHole();
  player.WaitForTurn();
  EXPECT_EQ(Now().CurrentRoundIndex, 2);
  EXPECT_FALSE(game.Sees("SkipHole"));
}

TEST_F(Match, FewerStrokesWin) {
  EnterAgainst({"Bad", "Best"});
  for (const int misses : {1, 1, 1, 0}) {
    player.HoleOut(misses);
    player.WaitForNextHole();
  }
  EXPECT_EQ(Now().playerTotalShotCount, 7);
  EXPECT_EQ(Now().rivalTotalShotCount, 8);
  EXPECT_EQ(Now().playerGoalCount, 4);
  EXPECT_FALSE(Now().IsShootOut);
  ExpectBackInLobby(1);
  EXPECT_GT(Gained("gold"), 0);
}

TEST_F(Match, OneStrokeMoreLoses) {
  EnterAgainst({"Best"});
  player.HoleOut(1);
  player.PlayToResult();
  EXPECT_EQ(Now().playerTotalShotCount, 5);
  EXPECT_EQ(Now().rivalTotalShotCount, 4);
  ExpectBackInLobby(0);
}

TEST_F(Match, ATieIsPlayedOffAndTheNearerBallWins) {
  EnterAgainst({"Best"});
  player.PlayToResult();
  ASSERT_TRUE(Now().IsShootOut);
  EXPECT_LT(Now().playershootoutDistance, Now().rivalshootoutDistance);
  ExpectBackInLobby(1);
}

TEST_F(Match, AShootOutWithoutAShotIsLostOnTime) {
  EnterAgainst({"Best"});
  while (!Now().IsShootOut) {
    player.HoleOut();
    player.WaitForNextHole();
  }
  game.WaitUntil([] { return Now()._GameStats == State::Result; }, "the shoot-out's clock");
  ExpectBackInLobby(0);
}

TEST_F(Match, RunningOutOfTimeCostsEveryBallOfThatHoleOnly) {
  EnterAgainst({"Best"});
  player.WaitForTurn();
  const int lives = Now()._player->MaxLife;
  game.Wait(59);
  EXPECT_EQ(Now()._GameStats, State::Play);
  player.WaitForNextHole();
  EXPECT_EQ(Now().playerTotalShotCount, lives);
  EXPECT_EQ(Now().rivalTotalShotCount, 1);
  player.HoleOut();
  EXPECT_TRUE(Now()._player->IsBallClear);
}

TEST_F(Match, TheClockCountsTheTimeAway) {
  EnterAgainst({"Best"});
  player.WaitForTurn();
  game.Minimise(45s);
  EXPECT_NEAR(Now()._TimeLimitDuration, 45, 1);
  game.Minimise(20s);
  game.Wait(0.1f);
  EXPECT_EQ(Now()._GameStats, State::ZoneLoading);
}

class HopelessMatch : public Match {
 protected:
  void SetUp() override {
    EnterAgainst({"Best"});
    player.WaitForTurn();
    for (int hole = 0; hole < 3; ++hole) {
      while (!Now().isPlayerFinish) player.Miss();
      player.WaitForNextHole();
    }
    player.Miss();
  }
};

// The result counts the strokes of the hole in play, as the boards showed them when the player gave up.
TEST_F(HopelessMatch, CanBeGivenUp) {
  game.Wait(0.5f);
  const std::string shown[] = {game.TextOf("PlayerBoard/Strokes/Score"), game.TextOf("RivalBoard/Strokes/Score")};
  EXPECT_NE(shown[0], std::to_string(Now().playerTotalShotCount)) << "the hole in play shows";
  game.Tap("Surrender/Quit");
  EXPECT_EQ(Now()._GameStats, State::Result);
  player.WaitForResult();
  EXPECT_EQ(game.TextOf("Result/PlayerCard/Score"), shown[0]);
  EXPECT_EQ(game.TextOf("Result/RivalCard/Score"), shown[1]);
  ExpectBackInLobby(0);
}

TEST_F(HopelessMatch, CanBePlayedOnAndARivalWhoHasFinishedRests) {
  game.WaitUntil([] { return Now().isRivalFinish; }, "the rival's ball");
  game.Tap("Surrender/Stay");
  game.Wait(5);
  player.PlayToResult();
  EXPECT_EQ(Now().rivalTotalShotCount, 4);
  ExpectBackInLobby(0);
}

TEST_F(Match, TheComputerGivesUpWhenItCanNoLongerWin) {
  EnterAgainst({"Bad"});
  player.PlayToResult();
  EXPECT_EQ(Now().IsSurrend, GameManager::kRivalSurrendered);
  ExpectBackInLobby(1);
}

// Not behind after three holes, the rival throws the last one away and gives up: the strokes of that hole count, so
// that the winner has fewer strokes on the result, as everywhere else, rather than as many as the rival.
TEST_F(Match, ARivalWhoGivesUpTrailsOnTheStrokesShown) {
  EnterAgainst({"Bad", "Bad", "Bad", "Bad", "Best"});
  for (int hole = 0; hole < 3; ++hole) {
    player.HoleOut(4);
    player.WaitForNextHole();
  }
  ASSERT_GE(Now().playerTotalShotCount, Now().rivalTotalShotCount);
  player.PlayToResult();
  ASSERT_EQ(Now().IsSurrend, GameManager::kRivalSurrendered);
  EXPECT_LT(Now().playerTotalShotCount, Now().rivalTotalShotCount);
  player.WaitForResult();
  EXPECT_EQ(game.TextOf("Result/PlayerCard/Score"), std::to_string(Now().playerTotalShotCount));
  ExpectBackInLobby(1);
}

// The second stadium's holes open doors, burst walls and ride lifts: their plans still hole out in a real match.
TEST_F(Match, TheSecondStadiumsHolesAreHoledByTheirPlans) {
  EnterAgainst({"Best"}, 2);
  const std::vector<std::string> holes = StageNameData::Load(2).value().stagename;
  for (int hole = 0; hole < Common::kMatchHoles; ++hole) {
    const std::string name = Now()._Stage->node->name;
    EXPECT_NE(std::find(holes.begin(), holes.end(), name), holes.end()) << name;
    player.HoleOut(0);
    EXPECT_TRUE(Now()._player->IsBallClear) << name;
    player.WaitForNextHole();
    if (Now()._GameStats == State::Result) break;
  }
  EXPECT_EQ(Now().playerGoalCount, Common::kMatchHoles);
}

TEST_F(Match, TheBallFliesAlongThePreview) {
  EnterAgainst({"Best"});
  player.WaitForTurn();
  player.Pull(MatchPlayer::PlannedShot());
  const std::vector<Vec3> preview = PredictionManager::instance()->Points();
  ASSERT_GT(preview.size(), 15u);
  player.LetGo();
  player.StopNeedle();

  std::vector<float> gaps(preview.size(), 1000);
  for (int frame = 0; frame < 150; ++frame) {
    game.Step();
    const Vec3 ball = Now()._playerBall->node->Position();
    for (std::size_t i = 0; i < gaps.size(); ++i) gaps[i] = std::min(gaps[i], glm::distance(ball, preview[i]));
  }
  EXPECT_LT(std::ranges::max(gaps), 1);
}

TEST_F(Match, AStadiumWithoutATableSaysSoAndLeadsBackToTheLobby) {
  EnterMatch(game, MatchMode::Stadium, 1, [] { Settings::SetInt("StageNumber", 77); });
  game.WaitUntil([&] { return game.SeesText(Localized("Ingame_Lang", "COURSE_MISSING")); }, "the message");
  game.Tap("MessagePopup/Ok");
  game.WaitForScene("UI");
  EXPECT_EQ(Settings::GetInt("StageNumber"), 1);
}

TEST_F(Match, ATourReportsEachHoleAndEndsAtTheFirstFailedOne) {
  EnterMatch(game, MatchMode::Tour);
  EXPECT_EQ(Now()._GameType, GameManager::GameType::Stage);
  EXPECT_EQ(Settings::GetInt("GameType"), 0);  // a later start without a hand-over is a chapter match
  for (int hole = 0; hole < 2; ++hole) {
    player.HoleOut(hole);
    player.WaitForNextHole();
  }
  const int strokes = Now().playerTotalShotCount;
  EXPECT_EQ(game.Player()["tourRun"]["balls"], strokes);
  while (!Now().isPlayerFinish) player.Miss();
  player.WaitForNextHole();  // the continue offer runs out
  EXPECT_EQ(Now().playerTotalShotCount, strokes);
  EXPECT_EQ(Now()._GameStats, State::Result);
}

TEST_F(Match, TheChampionshipsClockStandsWhileTheGameIsAway) {
  EnterMatch(game, MatchMode::Championship);
  EXPECT_EQ(OV::Data::Deck::currentDeckType, OV::Data::DeckType::CHAMPIONSHIP);
  player.WaitForTurn();
  game.Wait(3);
  game.Minimise(60s);
  game.Wait(5);
  EXPECT_EQ(Now()._GameStats, State::Pause);
  EXPECT_NEAR(Now().worldPlayTime, 3.3, 0.5);
}

// Every hole that a stadium plays, read from the tables when the tests are listed, so that a new hole is played here
// without a word changed. Tours always blow, so each hole is played in the strongest wind, from a direction of its own.
std::vector<std::string> StadiumHoles() {
  std::set<std::string> holes;
  for (const std::string& table : Assets::List("StageData", ".json")) {
    if (!table.starts_with("StageData/newStageData_")) continue;
    const nlohmann::json stadium =
        nlohmann::json::parse(Assets::ReadText(table + ".json").value(), nullptr, true, true);
    for (const nlohmann::json& hole : stadium.at("stagename")) holes.insert(hole.get<std::string>());
  }
  return {holes.begin(), holes.end()};
}

class EveryHoleMatch : public testing::TestWithParam<std::string> {
 protected:
  static GameManager& Now() { return MatchPlayer::Director(); }
};

TEST_P(EveryHoleMatch, IsHoledByItsPlanWithinItsLivesInTheStrongestWind) {
  const std::vector<std::string> holes = StadiumHoles();
  const auto index = std::ranges::find(holes, GetParam()) - holes.begin();
  // A table that no lobby names, past the first windy stadium. A process reads each table once, so each match has its
  // own.
  static int unlisted = 1000;
  const int stadium = ++unlisted;
  const nlohmann::json table{{"stagename", std::vector(Common::kMatchHoles, GetParam())},
                             {"stagepercent", std::vector(Common::kMatchHoles, 10)},
                             {"shootoutname", {"ShootOutMeadow"}},
                             {"shootoutpercent", {10}},
                             {"zoningIndex", 1}};
  Assets::Provide(fmt::format("StageData/newStageData_{}.json", stadium), table.dump());
  Game game;
  MatchPlayer player(game);
  ScriptRival({"Best"});
  EnterMatch(game, MatchMode::Stadium, 1, [stadium] { Settings::SetInt("StageNumber", stadium); });
  player.WaitForTurn();
  ASSERT_EQ(Now()._Stage->node->name, GetParam());

  const Vec3 winds[] = {kForward, -kForward, kUp, -kUp};
  const auto strongest = static_cast<unsigned>(PlayerData::Get().windPower.size());  // as the course tool proves
  Now().PvPWindSetting(winds[index % 4], strongest);
  ASSERT_TRUE(Now().IsWindStage);

  player.HoleOut();
  EXPECT_TRUE(Now()._player->IsBallClear) << "not within " << Now()._player->MaxLife << " strokes";
}

INSTANTIATE_TEST_SUITE_P(StadiumHoles, EveryHoleMatch, testing::ValuesIn(StadiumHoles()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
