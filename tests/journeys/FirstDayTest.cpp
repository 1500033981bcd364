#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "harness/Lobby.h"
#include "harness/MatchPlayer.h"
#include "play/director/GameManager.h"
#include "shell/hub/MainUIManager.h"

namespace {

// Closes whatever the home page greets the player with.
void DismissGreetings(Game& game) {
  for (game.Wait(1); PopUpController::curOpenPopup; game.Wait(1))
    game.Tap(PopUpController::curOpenPopup->node->name + "/Close");
}

std::vector<std::string> WhatHomeShows(Game& game) {
  std::vector<std::string> shown;
  for (const char* label :
       {"NickTxt", "Level/Value", "TopBar/Stamina/Value", "TopBar/Gold/Value", "TopBar/Gems/Value", "Slot1"}) {
    shown.push_back(game.TextOf(label));
  }
  return shown;
}

// The bottom bar leads to each of its five pages in turn, one at a time, and back home.
void VisitEveryPage(Game& game) {
  constexpr std::pair<const char*, const char*> kPages[] = {{"Shop", "ShopPage"},
                                                            {"Bag", "BagPage"},
                                                            {"Rank", "ChapterPage"},
                                                            {"Settings", "SettingPage"},
                                                            {"Home", "HomePage"}};
  for (const auto& [button, page] : kPages) {
    game.Tap(std::string("BottomBar/") + button);
    game.Wait(0.5f);
    for (const auto& [other, otherPage] : kPages)
      EXPECT_EQ(game.Sees(otherPage), std::string_view(otherPage) == page) << "after " << button;
  }
}

TEST(FirstDay, ANewPlayerIsLedToTheFreeLobbyAndFindsItAgain) {
  const std::filesystem::path profile =
      std::filesystem::path(testing::TempDir()) / ("tandrel-first-day-" + std::to_string(getpid()));
  std::vector<std::string> beforeQuitting;
  {
    Game game({.profileFolder = profile});
    game.Boot();
    game.Tap("Guest");
    game.WaitForScene("GameScene");
    MatchPlayer player(game);
    const std::string gemsBefore = game.Player()["gems"].dump();
    player.PlayToResult();
    player.WaitForResult();  // the result's counters stand at what the player had; the lobby counts in the rest
    EXPECT_EQ(game.TextOf("Result/Counters/Gems/Value"), gemsBefore);
    EXPECT_NE(game.Player()["gems"].dump(), gemsBefore);
    player.LeaveResult();

    game.WaitFor("UnlockHint");
    EXPECT_FALSE(game.CanTap("BottomBar/Shop"));
    game.Tap("Slot1");
    EXPECT_FALSE(game.Sees("OpenChestPopup/Close"));
    game.Tap("UnlockBtn");
    game.WaitFor("OpenHint");
    game.Tap("Slot1");
    game.Tap("OpenGemBtn");
    EXPECT_GT(Lobby::TapThroughReveal(game), 1);
    game.Tap("NoThanks");

    // From the chest to the play button, and from there to the first course, which is still locked on the home page.
    game.Tap("Tutorial/PlayHint/Play");
    game.Tap("ChList/Play");
    game.WaitForScene("GameScene", 30);
    EXPECT_EQ(game.Player()["tutorialStep"], 3);
    while (!MatchPlayer::Director().isPlayerFinish) player.Miss();
    game.WaitFor("ContinueOffer/Decline", 20);
    game.Tap("ContinueOffer/Decline");
    player.LeaveResult();

    game.WaitFor("TutorialFInishPopup");
    game.Wait(1);  // while it comes up
    const int gold = game.Player()["gold"], reward = std::stoi(game.TextOf("TutorialFInishPopup/Reward"));
    game.Tap("TutorialFInishPopup/Confirm");
    game.Wait(1);
    DismissGreetings(game);
    EXPECT_EQ(game.TextOf("TopBar/Gold/Value"), std::to_string(gold + reward));
    EXPECT_TRUE(game.CanTap("HomePage/Play"));
    VisitEveryPage(game);
    beforeQuitting = WhatHomeShows(game);
  }
  {
    Game game({.profileFolder = profile});
    Lobby::Enter(game);
    EXPECT_FALSE(game.Sees("Tutorial") || game.Sees("TutorialFInishPopup"));
    DismissGreetings(game);
    EXPECT_EQ(WhatHomeShows(game), beforeQuitting);
    EXPECT_TRUE(game.CanTap("HomePage/Play"));
    VisitEveryPage(game);
  }
  std::filesystem::remove_all(profile);
}

}  // namespace
