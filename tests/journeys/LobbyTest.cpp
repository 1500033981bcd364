#include "harness/Lobby.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "data/Account.h"
#include "data/Box.h"
#include "data/Items.h"
#include "data/Reward.h"
#include "data/Tour.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/qxJsonTable.h"
#include "harness/Studio.h"
#include "net/api/HttpRequest.h"
#include "net/match/NetworkManager.h"
#include "services/Settings.h"
#include "shell/hub/MainUIManager.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using OV::Data::Reward;
using OV::Data::RewardType;

class InLobby : public testing::Test {
 protected:
  void EnterTutorial(int gems) {
    game.SignUp("Newcomer", [&](json& player) {
      player.update({{"tutorialStep", 1}, {"gems", gems}});
      player["slots"][0]["chest"] = 1;
    });
    Lobby::Enter(game);
  }
  // The first chest's cards, then the offer of one more, which takes the tutorial's step on, and the overlay leads on
  // to the play button.
  void FinishTheFirstChest(int serversStep = 3) {
    EXPECT_GT(Lobby::TapThroughReveal(game), 0);
    game.Tap("NoThanks");
    game.Wait(1);
    EXPECT_EQ(game.Player()["tutorialStep"], serversStep);
    EXPECT_TRUE(game.CanTap("Tutorial/PlayHint/Play"));
    EXPECT_FALSE(game.Sees("TutorialFInishPopup"));
    ExpectServersBalances();
  }
  // Taps the closed chest open, then turns its cards one at a time, reading the counter, the hint and the face of
  // each. While the chest opens, nothing asks for a tap.
  void OpenCardByCard() {
    game.WaitFor("RewardReveal/TapHint");
    EXPECT_EQ(game.TextOf("RewardReveal/TapHint"), Localized("Common_Lang", "TAP_TO_OPEN"));
    EXPECT_EQ(game.TextOf("RewardReveal/NameBar"), OV::Data::ChestName(Reward::chestId));
    EXPECT_EQ(game.TextOf("RewardReveal/CounterBar"), "");
    const std::vector<OV::Data::RewardInfo> granted = Reward::list;
    ASSERT_FALSE(granted.empty());
    game.Tap("RewardReveal/Tap");
    for (int frame = 0; frame < 50; ++frame, game.Step()) {
      if (!game.TextOf("RewardReveal/CounterBar").empty()) break;
      EXPECT_FALSE(game.Sees("RewardReveal/TapHint")) << "frame " << frame << " of the opening";
    }
    for (std::size_t card = 1; card <= granted.size(); ++card) {
      game.WaitFor("RewardReveal/TapHint");
      EXPECT_EQ(game.TextOf("RewardReveal/TapHint"), Localized("Common_Lang", "TAP_TO_CONTINUE"));
      EXPECT_EQ(game.TextOf("RewardReveal/CounterBar"), std::to_string(card) + " / " + std::to_string(granted.size()));
      const OV::Data::RewardInfo& reward = granted[card - 1];
      const std::string face = game.TextOf("RewardReveal/Cards");
      if (reward.type == RewardType::Gold || reward.type == RewardType::Gem) {
        EXPECT_EQ(face, std::to_string(reward.num));
      } else {
        EXPECT_FALSE(face.empty()) << "card " << card;
      }
      game.Tap("RewardReveal/Tap");
    }
  }
  void ExpectServersBalances() {
    EXPECT_EQ(game.TextOf("TopBar/Gold/Value"), game.Player()["gold"].dump());
    EXPECT_EQ(game.TextOf("TopBar/Gems/Value"), game.Player()["gems"].dump());
    EXPECT_TRUE(Reward::list.empty());
  }

  Game game;
};

TEST_F(InLobby, AChestIsUnlockedWaitedForAndOpened) {
  Lobby::EnterAsRegular(game, [](json& player) { player["slots"][0]["chest"] = 0; });
  EXPECT_EQ(game.TextOf("Slot2/TimeOrOpenTxt"), "4h");
  game.Tap("Slot3");
  game.Tap("UnlockBtn");
  game.Tap("Slot2");
  EXPECT_TRUE(game.SeesText(Localized("Main_Lang", "UNLOCK_ANOTHERBOX")));
  game.Tap("OpenChestPopup/Close");

  game.Tap("Slot3");
  game.Minimise(100s);
  EXPECT_THAT(game.TextOf("Explain2Txt"), testing::StartsWith("13m"));
  Clock::Skip(14min);
  game.Tap("Slot3");  // its popup has closed by itself
  EXPECT_GT(Lobby::TapThroughReveal(game), 1);
  game.Tap("NoThanks");
  EXPECT_TRUE(game.Sees("Slot3/EmptyTxt"));
  ExpectServersBalances();
}

TEST_F(InLobby, ALockedModeSaysWhenItOpens) {
  Lobby::EnterAsRegular(game, [](json& player) { player["level"] = 2; });
  EXPECT_FALSE(game.Sees("HomePage/BtnTour"));
  for (const auto& [tile, mode] :
       {std::pair{"LockedTour", "HOME_WORLD_TOUR"}, {"LockedChampionship", "HOME_CHAMPIONSHIP"}}) {
    game.Tap(std::string("HomePage/") + tile);
    game.WaitFor("Messages/Toast");
    EXPECT_EQ(game.TextOf("Messages/Toast"),
              Localized("Main_Lang", "HOME_MODE_LOCKED", Localized("Main_Lang", mode), 3));
    EXPECT_FALSE(game.Sees("TourPage") || game.Sees("ChampionshipPage"));
    game.WaitUntil([&] { return !game.Sees("Messages/Toast"); }, "the toast to go");
  }
}

TEST_F(InLobby, AnAdBringsOneMoreChestAndEachOpensCardByCard) {
  Lobby::EnterAsRegular(game, [](json& player) { player["slots"][2]["readyAt"] = Lobby::ServerTimeIn(-1min); });
  game.Tap("Slot3");
  OpenCardByCard();
  game.WaitFor("RewardReveal/WatchAd");
  EXPECT_EQ(game.TextOf("TxtOneMoreCount"), "0/3");
  game.Wait(3);  // for the ad to load
  game.Tap("RewardReveal/WatchAd");
  game.Tap("MessagePopup/Ok");
  game.Tap("TestAdSheet/Watch");
  // The chest that the ad brought stays closed until it is tapped, and no further offer follows it.
  game.WaitUntil([&] { return !game.Sees("RewardReveal/WatchAd"); }, "the second chest");
  OpenCardByCard();
  game.WaitUntil([&] { return !game.Sees("RewardReveal"); }, "the reveal to close");
  EXPECT_EQ(game.Player()["today"]["oneMoreChests"], 1);
  EXPECT_TRUE(game.Sees("Slot3/EmptyTxt"));
  ExpectServersBalances();
}

TEST_F(InLobby, GemsOpenAChestOnlyWhenThereAreEnough) {
  Lobby::EnterAsRegular(game, [](json& player) { player["gems"] = 10; });
  game.Tap("Slot2");
  game.Tap("OpenGemBtn");
  EXPECT_EQ(game.TextOf("MessagePopup/Message"), Localized("OS_error_Lang", "1102"));
  game.Wait(0.5f);
  EXPECT_FALSE(game.CanTap("OpenChestPopup/Close"));
  game.Tap("MessagePopup/Ok");
  game.Wait(0.5f);
  EXPECT_FALSE(game.CanTap("BottomBar/Shop"));
  game.Tap("OpenChestPopup/Close");

  game.Tap("Slot3");
  game.Tap("OpenGemBtn");
  Lobby::TapThroughReveal(game);
  EXPECT_EQ(game.Player()["slots"][1]["chest"], 3);
  EXPECT_EQ(game.Player()["slots"][2]["chest"], 0);
  ExpectServersBalances();
}

TEST_F(InLobby, AChestThatTheServerDoesNotOpenStays) {
  Lobby::EnterAsRegular(game);
  NetworkManager::_sessionKey = "expired";
  game.Tap("Slot1");
  EXPECT_EQ(game.TextOf("MessagePopup/Message"), Localized("Error_Lang", "FAIL_BOXOPEN_1"));
  EXPECT_TRUE(game.Sees("Slot1/ToolTipOpen"));
}

TEST_F(InLobby, TheFreeChestComesBackWithTime) {
  Lobby::EnterAsRegular(game);
  for (int round = 0; round < 2; ++round) {
    game.Tap("FreeChest");
    Lobby::TapThroughReveal(game);
    game.Step();
    ExpectServersBalances();
    EXPECT_THAT(game.TextOf("FreeChest/Caption"), testing::MatchesRegex("[0-9]+h [0-9]+m"));
    Clock::Skip(12h);
  }
}

TEST_F(InLobby, TheRevealEndsWhateverItIsGiven) {
  Lobby::EnterAsRegular(game);
  Reward::chestId = 77;
  Reward::list = {{RewardType::Character, 3, 999},
                  {RewardType::CharacterSkin, 999, 9},
                  {static_cast<RewardType>(42), 1},
                  {RewardType::Box, 1, 77},
                  {RewardType::GolfBall, 1, 2, 3, RewardType::Skill, 5}};
  MainUIManager::Instance()->OpenRewardOpen();
  EXPECT_EQ(Lobby::TapThroughReveal(game), 5);

  Reward::chestId = 0;
  Reward::list = {{RewardType::GolfClub, 9, 1, 3, RewardType::Gold, 60}};
  MainUIManager::Instance()->OpenRewardOpen();
  EXPECT_EQ(game.TextOf("TextItemNum"), "X 3");
  EXPECT_FALSE(game.CanTap("RewardReveal/Tap"));
  EXPECT_EQ(game.TextOf("GoldCard/Name"), "60");
  EXPECT_EQ(Lobby::TapThroughReveal(game), 1);

  Reward::list = {{RewardType::LuckyshotTicket, 1}};
  MainUIManager::Instance()->OpenRewardNoChestOpen(RewardType::LuckyshotTicket);
  EXPECT_EQ(Lobby::TapThroughReveal(game), 1);
  EXPECT_TRUE(Reward::list.empty());

  // A skin or an emoji given on its own shows which one it is, or a neutral card when nobody knows it.
  Reward::list = {{RewardType::CharacterSkin, 2, 2}};
  MainUIManager::Instance()->OpenRewardNoChestOpen(RewardType::CharacterSkin);
  game.WaitFor("RewardReveal/TapHint");
  EXPECT_EQ(game.TextOf("ItemCard/Name"), OV::Data::CharacterList::Get(2)->GetName(2));
  EXPECT_EQ(Lobby::TapThroughReveal(game), 1);
  Reward::list = {{RewardType::Emoji, 1, 99}};
  MainUIManager::Instance()->OpenRewardNoChestOpen(RewardType::Emoji);
  EXPECT_EQ(Lobby::TapThroughReveal(game), 1);
  EXPECT_TRUE(Reward::list.empty());
}

// A golfer, club, ball or skin, and the one ticket of ticket mode, are lit as they turn; gems, gold and a ticket in a
// list are not.
TEST_F(InLobby, OnlyGradedCardsAndALoneTicketAreLitAsTheyTurn) {
  Lobby::EnterAsRegular(game);
  const auto isLit = [&] {
    game.WaitFor("RewardReveal/TapHint");
    game.Wait(0.3f);  // the glow comes just after the card has settled
    return game.Sees("RewardReveal/FxCardIdle1") || game.Sees("RewardReveal/FxCardIdle2");
  };
  Reward::chestId = 0;
  Reward::list = {
      {RewardType::Gold, 60}, {RewardType::GolfBall, 1, 2}, {RewardType::Gem, 5}, {RewardType::SkinBoxTicket, 1}};
  MainUIManager::Instance()->OpenRewardOpen();
  for (const bool lit : {false, true, false, false}) {
    EXPECT_EQ(isLit(), lit) << game.TextOf("RewardReveal/CounterBar");
    game.Tap("RewardReveal/Tap");
  }
  game.WaitUntil([&] { return !game.Sees("RewardReveal"); }, "the end of the reveal");
  Reward::list = {{RewardType::LuckyshotTicket, 1}};
  MainUIManager::Instance()->OpenRewardNoChestOpen(RewardType::LuckyshotTicket);
  EXPECT_TRUE(isLit());
  game.Tap("RewardReveal/Tap");

  // Ticket mode has only the common light, even for a skin of a rare golfer.
  constexpr int kRareGolfer = 12;
  const auto* golfer = OV::Data::CharacterList::Get(kRareGolfer);
  ASSERT_TRUE(golfer && golfer->grade >= 4);
  game.WaitUntil([&] { return !game.Sees("RewardReveal"); }, "the end of the reveal");
  Reward::list = {{RewardType::CharacterSkin, kRareGolfer, 1}};
  MainUIManager::Instance()->OpenRewardNoChestOpen(RewardType::CharacterSkin);
  EXPECT_TRUE(isLit());
  EXPECT_TRUE(game.Sees("RewardReveal/FxCardIdle1"));
  EXPECT_FALSE(game.Sees("RewardReveal/FxCardIdle2"));
  game.Tap("RewardReveal/Tap");
}

TEST_F(InLobby, NewsOfMaintenanceWaitsForTheRevealToEnd) {
  Lobby::EnterAsRegular(game);
  game.ConfigureServer({{"maintenance", {{"until", "2099-01-01 00:00:00"}}}});
  game.Tap("Slot1");
  game.Wait(3);
  EXPECT_FALSE(game.Sees("MessagePopup"));
  Lobby::TapThroughReveal(game);
  EXPECT_EQ(game.TextOf("MessagePopup/Message"), Localized("OS_error_Lang", "107"));
  game.Tap("MessagePopup/Ok");
  game.WaitFor("MaintenancePopup");
}

TEST_F(InLobby, TheEndOfTheSeasonRestartsTheGame) {
  Lobby::EnterAsRegular(game);
  Clock::Skip(std::chrono::duration_cast<std::chrono::milliseconds>(Dates::Until(OV::Data::Account::seasonEndTime)) +
              8s);
  game.Wait(1.5f);
  EXPECT_FALSE(game.Sees("MessagePopup"));
  EXPECT_EQ(game.TextOf("MessagePopup/Message"), Localized("Main_Lang", "SEASON_END"));
  EXPECT_FALSE(game.Sees("MessagePopup/Close"));
  game.Tap("MessagePopup/Ok");
  game.WaitForScene("Boot");
}

TEST_F(InLobby, APopupStillToComeOpensNothingAndLeavesTheLobbyAsItWas) {
  Lobby::EnterAsRegular(game);
  const auto hub = MainUIManager::Instance();
  const std::function<void()> openers[] = {[&] { hub->OpenPopupLoginRewardSelect(2); },
                                           [&] { hub->OpenPopupTourRewardPopup(nullptr); },
                                           [&] { hub->OpenSkinPage(nullptr); }};
  for (const auto& open : openers) {
    open();
    game.Wait(0.5f);
    EXPECT_TRUE(!PopUpController::curOpenPopup) << &open - openers;
    EXPECT_FALSE(game.Sees("BgBlack")) << &open - openers;
  }
  game.Tap("Slot2");
  EXPECT_TRUE(game.Sees("OpenChestPopup"));
}

TEST_F(InLobby, TheNoticeGreetsOnceADay) {
  Lobby::SignUpRegular(game);
  Settings::Delete("NOTICEPOPUP_SHOW_DATE");
  Lobby::Enter(game);
  game.Tap("NoticePopup/Ok");
  game.Tap("TopBar/Gems");
  game.WaitFor("ShopPage");
  EXPECT_FALSE(game.Sees("HomePage"));
  Lobby::Enter(game);
  EXPECT_FALSE(game.Sees("NoticePopup"));
}

TEST_F(InLobby, TheTutorialLetsAPlayerWithoutGemsWait) {
  EnterTutorial(0);
  EXPECT_FALSE(game.CanTap("HomePage/Play"));
  game.Tap("Slot1");
  game.Tap("UnlockBtn");
  game.Tap("Slot1");
  game.Tap("OpenChestPopup/Close");
  game.Tap("BottomBar/Bag");
  game.Tap("BottomBar/Home");
  Clock::Skip(16min);
  game.Tap("Slot1");
  FinishTheFirstChest();
}

// Back from the first course, the finish pays the tutorial; it greets the player until it has been paid.
TEST_F(InLobby, AnUnansweredEndOfTheTutorialCanBeAskedAgain) {
  game.SignUp("Newcomer", [](json& player) {
    player["tutorialStep"] = 3;
    player["tours"][0]["plays"] = 1;
  });
  Lobby::Enter(game);
  game.WaitFor("TutorialFInishPopup");
  const int gold = game.Player()["gold"], reward = std::stoi(game.TextOf("TutorialFInishPopup/Reward"));
  const std::string session = NetworkManager::_sessionKey;
  NetworkManager::_sessionKey = "expired";
  game.Tap("TutorialFInishPopup/Confirm");
  game.Wait(1);
  EXPECT_TRUE(game.CanTap("TutorialFInishPopup/Confirm"));
  EXPECT_EQ(game.Player()["gold"], gold);
  NetworkManager::_sessionKey = session;
  game.Tap("TutorialFInishPopup/Confirm");
  game.Wait(2);
  EXPECT_FALSE(game.Sees("TutorialFInishPopup"));
  EXPECT_EQ(game.Player()["gold"], gold + reward);
  ExpectServersBalances();
  Lobby::Enter(game);
  EXPECT_FALSE(game.Sees("TutorialFInishPopup"));
}

// After the first chest, and one more for an ad, its hints lead through the play button to the first course, which
// starts at once.
TEST_F(InLobby, TheTutorialsFirstCourseCardStartsTheTour) {
  EnterTutorial(100);
  game.Tap("Slot1");
  game.Tap("UnlockBtn");
  game.Tap("Slot1");
  game.Tap("OpenGemBtn");
  EXPECT_GT(Lobby::TapThroughReveal(game), 0);
  EXPECT_FALSE(game.Sees("TxtOneMoreCount"));  // the tutorial's offer counts nothing
  game.WaitFor("RewardReveal/WatchAd");
  game.Wait(3);  // for the offer to slide in and the ad to load
  game.Tap("RewardReveal/WatchAd");
  game.Tap("MessagePopup/Ok");
  game.Tap("TestAdSheet/Watch");
  game.WaitUntil([&] { return !game.Sees("RewardReveal/WatchAd"); }, "the extra chest");
  EXPECT_GT(Lobby::TapThroughReveal(game), 0);
  game.Wait(1);
  EXPECT_TRUE(game.Player()["tutorialChestTaken"].get<bool>());
  EXPECT_FALSE(game.Sees("RewardReveal")) << "one extra chest, and no offer after it";
  EXPECT_EQ(game.Player()["tutorialStep"], 3);
  game.Tap("Tutorial/PlayHint/Play");
  EXPECT_EQ(game.TextOf("ChList/TourName"), Localized("Main_Lang", "TOUR_NUM", OV::Data::Tour::list.front().chapter));

  // A start that the server does not take leaves the course unstarted, and the hints lead to its card again.
  const std::string session = NetworkManager::_sessionKey;
  NetworkManager::_sessionKey = "expired";
  game.Tap("ChList/Play");
  game.Wait(1);
  NetworkManager::_sessionKey = session;
  EXPECT_EQ(Scenes::Current(), "UI");
  if (game.Sees("MessagePopup/Ok")) game.Tap("MessagePopup/Ok");
  game.Tap("Tutorial/PlayHint/Play");
  game.Tap("ChList/Play");
  game.WaitForScene("GameScene", 30);
  EXPECT_EQ(game.Player()["tutorialStep"], 3);
}

TEST_F(InLobby, ALostTutorialStepDoesNotSwallowThePaidChest) {
  EnterTutorial(100);
  game.Tap("Slot1");
  game.Tap("UnlockBtn");
  game.Tap("Slot1");
  game.Wait(0.5f);
  // The step is reported from the reply that opens the chest.
  const std::string session = NetworkManager::_sessionKey;
  int replies = 0;
  const Object listening;  // goes before what it counts into, so that a later journey never reaches them
  OV::Http::HttpRequest::requestEnded.Connect(
      &listening, [&] { NetworkManager::_sessionKey = ++replies == 1 ? "expired" : session; });
  game.Tap("OpenGemBtn");
  game.WaitFor("RewardReveal");
  EXPECT_EQ(game.Player()["tutorialStep"], 1);
  FinishTheFirstChest(2);
  game.Tap("Tutorial/PlayHint/Play");
  game.Tap("ChList/Play");  // and the first course's card makes the server's step up
  game.WaitForScene("GameScene", 30);
  EXPECT_EQ(game.Player()["tutorialStep"], 3);
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// What the guide points at stays readable while it bobs: the coach keeps off the World Tour button and its lock, the
// hand off the chest's timer word and gem price. (Both are placed from the bottom, as the buttons are, so a taller
// screen changes nothing here.)
TEST_F(InLobby, TheGuideLeavesWhatItPointsAtInSight) {
  EnterTutorial(100);
  for (const std::string hint : {"UnlockHint", "OpenHint"}) {
    if (hint == "OpenHint") {
      game.Tap("Slot1");
      game.Tap("UnlockBtn");
      game.WaitFor("OpenHint");
    }
    game.Wait(1);  // for the hint to slide in
    const Node* tour = game.Find("HomePage/LockedModes/LockedTour");
    ASSERT_TRUE(tour);
    for (int frame = 0; frame < 60; ++frame, game.Step()) {
      const Rect coach = Canvas::BoundsOf(game.Find(hint + "/Coach"));
      const Rect hand = Canvas::BoundsOf(game.Find("ChestHand")->Children().front());
      EXPECT_FALSE(Overlap(coach, Canvas::BoundsOf(tour))) << hint;
      EXPECT_FALSE(Overlap(coach, Canvas::BoundsOf(tour->Find("Unlocks")))) << hint;
      EXPECT_FALSE(Overlap(hand, Canvas::BoundsOf(game.Find("Slot1/Foot")))) << hint;
    }
  }
}

// The free-chest marker hops on the bottom bar, and never over the cards of the page above it.
TEST_F(InLobby, TheFreeChestMarkerHopsOnTheBar) {
  Lobby::EnterAsRegular(game);
  game.Tap("BottomBar/Shop");
  const Node* marker = game.WaitFor("ImgFreePop");
  const float barTop = Canvas::BoundsOf(game.Find("BottomBar")).max.y;
  float highest = -1e9f;
  for (int frame = 0; frame < 150; ++frame, game.Step()) highest = std::max(highest, Canvas::BoundsOf(marker).max.y);
  EXPECT_LE(highest, barTop);
}

// In every language the home page's side buttons leave a clear gap under their captions, and no label of the page
// gives way to the ellipsis.
TEST(HomeInEveryLanguage, NothingIsCutAndNoCaptionCrowdsTheNextButton) {
  constexpr float kGap = 24;  // canvas units: two steps of the grid
  for (const char* language : {"EN", "FR", "DE", "KR", "PT", "RU", "ES"}) {
    HarnessDefaults::language = language;
    Game game;
    Lobby::EnterAsRegular(game, [](json& player) { player["level"] = 2; });
    for (Text* label : game.Find("HomePage")->GetAllInChildren<Text>()) {
      EXPECT_FALSE(label->IsCut()) << language << ": " << label->GetText();
    }
    for (const char* column : {"HomePage/LeftButtons", "HomePage/RightButtons"}) {
      std::vector<Node*> buttons;
      std::ranges::copy_if(game.Find(column)->Children(), std::back_inserter(buttons), &Node::IsActive);
      for (std::size_t below = 1; below < buttons.size(); ++below) {
        const std::vector<Text*> labels = buttons[below - 1]->GetAllInChildren<Text>();
        const auto found = std::ranges::find(labels, "Caption", [](const Text* label) { return label->node->name; });
        if (found == labels.end() || (*found)->GetText().empty()) continue;
        Text* caption = *found;
        const float captionFoot = Canvas::BoundsOf(caption->node).Center().y - caption->DrawnSize().y / 2;
        EXPECT_GE(captionFoot - Canvas::BoundsOf(buttons[below]).max.y, kGap)
            << language << ": " << caption->GetText() << " over " << buttons[below]->name;
      }
    }
  }
  HarnessDefaults::language = "EN";
}

}  // namespace
