// Choosing a stadium or a tour, in the real lobby against the real server.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <set>

#include "data/Account.h"
#include "data/Chapter.h"
#include "data/Lists.h"
#include "data/Tour.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "foundation/qxJsonTable.h"
#include "harness/Lobby.h"
#include "net/api/HttpRequest.h"
#include "screens/ranking/Rank.h"
#include "screens/tours/AddRewardPopup.h"
#include "services/Settings.h"
#include "shell/parts/SwipeMenu.h"

namespace {

using nlohmann::json;
namespace Data = OV::Data;

int PageOf(Game& game, const std::string& firstCard) {
  return game.WaitFor(firstCard)->Parent()->Get<SwipeMenu>()->focusIndex;
}

TEST(Stadiums, GoldBelowTheEntryFeeAloneLeadsToTheEntryPopup) {
  for (const int short_ : {0, 1}) {
    Game game;
    Lobby::SignUpRegular(game);
    game.EditPlayer([&](json& player) { player["gold"] = 0; });
    Lobby::Enter(game);
    const int fee = Data::Chapter::list.at(0).enter_fee;
    game.EditPlayer([&](json& player) { player["gold"] = fee - short_; });
    game.BootInto("UI");
    game.Tap("HomePage/Play");
    while (PageOf(game, "PVPPage/Stadium1") > 0) game.Tap("PVPPage/Left");
    game.Tap("PVPPage/Stadium1/Play");
    game.Wait(1);
    EXPECT_EQ(game.Sees("AdEntrancePopup"), short_ == 1) << short_;
    EXPECT_EQ(game.Sees("ChapterSearchPage") || game.Sees("SpinPage"), short_ == 0) << short_;
  }
}

TEST(Stadiums, TheCarouselsOpenOnTheCoursePlayedLastWithinTheirEnds) {
  Game game;
  Lobby::EnterAsRegular(game);
  const int stadiums = std::ssize(Data::Chapter::list), tours = std::ssize(Data::Tour::list);
  const struct {
    int stored;  // the number of the stadium and of the tour
    int stadiumPage, tourPage;
  } cases[] = {{99, stadiums - 1, tours - 1}, {-3, 0, 0}, {2, 1, 1}};
  for (const auto& [stored, stadiumPage, tourPage] : cases) {
    Settings::SetInt("LastChapter", stored);
    Settings::SetInt("LastTour", stored);
    Lobby::Enter(game);
    game.Tap("HomePage/Play");
    EXPECT_EQ(PageOf(game, "PVPPage/Stadium1"), stadiumPage) << stored;
    game.Tap("PVPPage/Back");
    game.Tap("HomePage/BtnTour");
    EXPECT_EQ(PageOf(game, "TourPage/Tour1"), tourPage) << stored;
  }
}

// A stadium is one place: its picture on the stadiums page, on the league page and in the match card opened from
// either is that of the zone its matches play in, where the tour through that zone shows the same.
TEST(Stadiums, AStadiumShowsTheSamePlaceOnEveryPage) {
  Game game;
  Lobby::EnterAsRegular(game);
  const auto pictureOn = [&](const std::string& page, int stadium, const char* image) {
    Node* card = game.WaitFor(page + "/Stadium1")->Parent()->Find("Stadium" + std::to_string(stadium));
    return card ? card->At<Image>(image)->sprite.Name() : std::string("no card");
  };
  game.Tap("HomePage/Play");
  std::vector<std::string> plain;
  for (const Data::ChapterInfo& stadium : Data::Chapter::list) {
    const std::string zone = std::to_string(stadium.picture());
    EXPECT_EQ(pictureOn("PVPPage", stadium.chapter, "TourImg"), "UI_NEW/chapter/chapter_bg_00" + zone)
        << stadium.chapter;
    EXPECT_EQ(pictureOn("PVPPage", stadium.chapter, "TourBarImg"), "UI_NEW/chapter/bar_chapter_top_0" + zone)
        << stadium.chapter;
    plain.push_back(pictureOn("PVPPage", stadium.chapter, "TourImg"));
  }
  game.Tap("PVPPage/Back");
  game.Tap("BottomBar/Rank");
  for (const Data::ChapterInfo& stadium : Data::Chapter::list) {
    EXPECT_EQ(pictureOn("ChapterPage", stadium.chapter, "TourImg"), plain.at(stadium.chapter - 1)) << stadium.chapter;
  }
  EXPECT_EQ(std::set(plain.begin(), plain.end()).size(), plain.size()) << "each stadium a place of its own";
}

TEST(Stadiums, LockedCardsSayWhatOpensThem) {
  Game game;
  Lobby::EnterAsRegular(game);
  const int aboveTheFirst = Data::Chapter::list.at(0).enter_max_lv + 1;
  game.EditPlayer([&](json& player) { player["level"] = aboveTheFirst; });
  Lobby::Enter(game);
  game.Tap("HomePage/Play");
  const std::string unlock = Localized("Main_Lang", "UNLOCK") + "\n";
  // Above its highest level, the first stadium is closed too.
  const Data::ChapterInfo& first = Data::Chapter::list.at(0);
  ASSERT_FALSE(first.isUnlocked);
  EXPECT_EQ(game.TextOf("PVPPage/Stadium1/LockTxt"), unlock + Localized("Main_Lang", "LEVEL_NUM", first.enter_lv));
  game.Tap("PVPPage/Back");

  const auto locked = std::ranges::find_if(Data::Tour::list, [](const auto& tour) { return !tour.isUnlocked; });
  ASSERT_NE(locked, Data::Tour::list.end());
  game.Tap("HomePage/BtnTour");
  const std::string card = "TourPage/Tour" + std::to_string(locked->chapter);
  while (!game.CanTap(card + "/PanelLock") && game.CanTap("TourPage/Right")) game.Tap("TourPage/Right");
  EXPECT_EQ(game.TextOf(card + "/LockTxt"), unlock + Localized("Ingame_Lang", "TOUR_CLEAR", locked->chapter - 1));
}

TEST(Stadiums, TheCountryTabAsksOnceHoweverOftenThePageWasShown) {
  Game game;
  Lobby::EnterAsRegular(game);
  for (int visit = 0; visit < 3; ++visit) {
    game.Tap("BottomBar/Rank");
    game.Tap("BottomBar/Home");
  }
  game.Tap("BottomBar/Rank");
  game.Wait(0.5f);
  if (!game.Find("ChapterPage")->GetInChildren<Rank>(true)) GTEST_SKIP() << "the league page holds no rankings yet";
  int requests = 0;
  // Heard for as long as the page lasts.
  OV::Http::HttpRequest::requestSent.Connect(game.Find("ChapterPage"), [&] { ++requests; });
  game.Tap("ChapterPage/Tabs/Tab2");
  game.Wait(1);
  // The rankings ask for the league as they open (its reply reveals the player's own row), then for the country.
  EXPECT_EQ(requests, 2);
  EXPECT_TRUE(game.Sees("ChapterPage/Rank"));
  EXPECT_FALSE(game.Sees("ChapterPage/ChapterList"));
}

TEST(Tours, TheChestListEndsAtTheFirstEmptyChest) {
  Game game;
  Lobby::EnterAsRegular(game);
  game.Tap("HomePage/BtnTour");
  game.Tap("TourPage/Chests");
  Data::TourInfo tour;
  tour.box_1 = 7, tour.box_3 = 9, tour.rewardChestCount = 1;
  game.WaitFor("TourRewardPopup")->Get<AddRewardPopup>()->Init(tour);
  game.Step();
  for (const auto& [row, shown] : {std::pair{"Row1", true}, {"Row2", false}, {"Row3", false}, {"Row4", false}}) {
    EXPECT_EQ(game.Sees(std::string("TourRewardPopup/") + row), shown) << row;
  }
  EXPECT_TRUE(game.Sees("TourRewardPopup/Row1/Check"));
}

TEST(Tours, TheTutorialsTourIgnoresStaminaAndIsNoMatchOfTheDay) {
  const struct {
    int tutorialStep;
    const char* leadsTo;
  } cases[] = {{2, "Loading"}, {3, "StaminaPopup"}};
  for (const auto& [tutorialStep, leadsTo] : cases) {
    Game game;
    Lobby::EnterAsRegular(game, [&](json& player) {
      player["tutorialStep"] = tutorialStep;
      player["tutorialPaid"] = tutorialStep == 3;  // the tutorial is paid for once the first tour has been played
    });
    Data::Tour::list.at(0).stamina = Data::Account::Stamina() + 1;  // the server asks its own price
    const int plays = Data::LoginStat::playCount;
    if (tutorialStep == 2) {
      // Left after the first chest: the tutorial makes its offer, then leads to its own card of the first tour.
      game.Tap("RewardReveal/NoThanks");
      game.Tap("Tutorial/PlayHint/Play");
      game.Tap("ChList/Play");
    } else {
      game.Tap("HomePage/BtnTour");
      while (PageOf(game, "TourPage/Tour1") > 0) game.Tap("TourPage/Left");
      game.Tap("TourPage/Tour1/Play");
    }
    if (tutorialStep == 2) {
      int gameType = 0;
      game.WaitUntil([&] { return (gameType = Settings::GetInt("GameType", gameType)) != 0; }, "the match");
      EXPECT_EQ(gameType, 3);
      EXPECT_EQ(game.Player()["tutorialStep"], 3);
      EXPECT_EQ(Data::LoginStat::playCount, plays);
    } else {
      EXPECT_TRUE(game.WaitFor(leadsTo));
      EXPECT_EQ(Scenes::Current(), "UI");
    }
  }
}

}  // namespace
