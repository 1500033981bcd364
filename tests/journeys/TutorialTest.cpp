// A new player who leaves the game at any point of the tutorial finds it again where the server keeps it, and is led
// on from there to the first course and the tutorial's finish.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/Scenes.h"
#include "harness/Lobby.h"
#include "harness/MatchPlayer.h"
#include "shell/popup/PopUpController.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;

// What the guide asks for next, done as the player does it. False when the guide asks for nothing.
bool FollowTheGuide(Game& game) {
  if (game.Sees("TutorialFInishPopup/Confirm")) {
    game.Wait(1);  // while it comes up
    game.Tap("TutorialFInishPopup/Confirm");
    game.WaitUntil([&] { return !game.Sees("TutorialFInishPopup"); }, "the tutorial's finish");
  } else if (game.Sees("RewardReveal/NoThanks")) {
    game.Wait(1.5f);  // for the offer to slide in
    game.Tap("RewardReveal/NoThanks");
  } else if (game.Sees("RewardReveal/Tap")) {
    Lobby::TapThroughReveal(game);
  } else if (game.Sees("UnlockHint")) {
    game.Tap("Slot1");
    game.Tap("UnlockBtn");
    game.WaitFor("OpenHint");
  } else if (game.Sees("OpenHint")) {
    game.Tap("Slot1");
    game.Tap("OpenGemBtn");
    game.WaitFor("RewardReveal");
  } else if (game.Sees("Tutorial/PlayHint/Play")) {
    game.Tap("Tutorial/PlayHint/Play");
    game.Tap("ChList/Play");
    game.WaitForScene("GameScene", 30);
  } else {
    return false;
  }
  game.Wait(0.5f);
  return true;
}

// Follows the guide until it has led to the first course, and tells what it asked for on the way.
std::vector<std::string> FollowToTheFirstCourse(Game& game) {
  std::vector<std::string> asked;
  for (int step = 0; step < 12 && Scenes::Current() != "GameScene"; ++step) {
    game.Wait(0.5f);
    if (!FollowTheGuide(game)) {
      ADD_FAILURE() << "the lobby leads nowhere after " << testing::PrintToString(asked) << ", showing "
                    << testing::PrintToString(game.Texts());
      break;
    }
    asked.push_back(Scenes::Current() == "GameScene" ? "first course" : game.Player()["tutorialStep"].dump());
  }
  return asked;
}

// The tutorial as the server keeps it where the game was left.
struct LeftAt {
  const char* where;
  Game::PlayerEdit state;
};

void FirstChest(json& player, std::int64_t readyAt = 0) {
  player["gems"] = 100;
  player["slots"][0] = {{"chest", 1}, {"readyAt", readyAt}};
}

const LeftAt kLeftAt[] = {
    {"with the first chest won", [](json& player) { player["tutorialStep"] = 1, FirstChest(player); }},
    {"with the first chest unlocking",
     [](json& player) { player["tutorialStep"] = 1, FirstChest(player, Lobby::ServerTimeIn(15min)); }},
    {"with the first chest opened and its step lost", [](json& player) { player["tutorialStep"] = 1; }},
    {"in the first chest's reveal", [](json& player) { player["tutorialStep"] = 2; }},
    {"at the offer after the first chest", [](json& player) { player["tutorialStep"] = 3; }},
    {"after the offer's chest",
     [](json& player) {
       player.update({{"tutorialStep", 3}, {"tutorialChestTaken", true}});
     }},
};

TEST(Tutorial, AGameLeftAtAnyStepLeadsOnToTheFirstCourse) {
  for (const LeftAt& left : kLeftAt) {
    SCOPED_TRACE(left.where);
    Game game;
    game.SignUp("Newcomer", left.state);
    Lobby::Enter(game);
    FollowToTheFirstCourse(game);
    EXPECT_EQ(Scenes::Current(), "GameScene");
    EXPECT_EQ(game.Player()["tutorialStep"], 3);
  }
}

// The same, leaving the game after every step of the guide and during the first match.
TEST(Tutorial, ANewPlayerWhoLeavesAfterEveryStepIsLedOn) {
  const std::filesystem::path profile =
      std::filesystem::path(testing::TempDir()) / ("tandrel-tutorial-" + std::to_string(getpid()));
  {
    Game game({.profileFolder = profile});
    game.Boot();
    game.Tap("Guest");
    game.WaitForScene("GameScene");
    game.Wait(2);
  }
  {
    Game game({.profileFolder = profile});
    game.BootInto("GameScene");  // the first match again
    MatchPlayer player(game);
    player.PlayToResult();
    player.WaitForResult();
    player.LeaveResult();
    game.WaitFor("UnlockHint");
  }
  std::vector<std::string> asked;
  for (int restart = 0; restart < 8 && (asked.empty() || asked.back() != "first course"); ++restart) {
    Game game({.profileFolder = profile});
    Lobby::Enter(game);
    if (!FollowTheGuide(game)) {
      ADD_FAILURE() << "the lobby leads nowhere after " << testing::PrintToString(asked);
      break;
    }
    asked.push_back(Scenes::Current() == "GameScene" ? "first course" : game.Player()["tutorialStep"].dump());
  }
  EXPECT_EQ(asked, (std::vector<std::string>{"1", "2", "3", "first course"}));
  std::filesystem::remove_all(profile);
}

// Back from the first course, the finish pays the tutorial, and only then does the home page greet the player.
TEST(Tutorial, BackFromTheFirstCourseTheFinishPaysTheTutorial) {
  Game game;
  game.SignUp("Newcomer", [](json& player) {
    player.update({{"tutorialStep", 3}, {"tutorialChestTaken", true}});
    player["tours"][0]["plays"] = 1;
  });
  Lobby::Enter(game);
  EXPECT_FALSE(game.Sees("Tutorial"));
  const int gold = game.Player()["gold"];
  ASSERT_TRUE(FollowTheGuide(game));
  EXPECT_GT(game.Player()["gold"], gold);
  EXPECT_TRUE(game.Player()["tutorialPaid"].get<bool>());
  EXPECT_TRUE(game.CanTap("HomePage/Play") || PopUpController::curOpenPopup);
}

}  // namespace
