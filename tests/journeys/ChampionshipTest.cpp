// The championship from the lobby: its page, a round played on its ticket and back, the season's ranking, and the
// end of a season that comes in the middle of a round, with last season's reward claimed once.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/Account.h"
#include "data/Championship.h"
#include "data/Deck.h"
#include "data/Items.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "foundation/qxJsonTable.h"
#include "harness/Lobby.h"
#include "harness/MatchPlayer.h"
#include "play/director/Director.h"
#include "screens/championship/ChampionshipRules.h"
#include "screens/ranking/ChampionshipRankItem.h"
#include "services/Settings.h"
#include "shell/popup/MessagePopup.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using State = GameManager::GameState;

constexpr char kPage[] = "ChampionshipPage/Main";
constexpr int kAlreadyClaimed = 301;  // the server's code

std::string Holes(int holes) { return Format("{0} {1}", holes, Localized("Ingame_Lang", "HOLE")); }

class Championship : public testing::Test {
 protected:
  void EnterLobby(int tickets, const Game::PlayerEdit& edit = {}) {
    Lobby::EnterAsRegular(game, [&](json& player) {
      player["championship"]["tickets"] = tickets;
      if (edit) edit(player);
    });
    // The announcement is for another day.
    Settings::SetString(ChampionshipRules::kAnnouncementSetting, ChampionshipRules::AnnouncementDate(Dates::Now()));
  }
  void OpenPage() {
    game.Tap("HomePage/BtnChampionship");
    game.WaitFor(kPage);
    game.Wait(0.5f);
  }
  std::string PageText(const std::string& path) { return game.TextOf(std::string(kPage) + "/" + path); }

  // Clears `holes` holes and then runs out of balls on the next.
  void PlayAndFail(int holes, const std::function<void()>& afterFirst = {}) {
    for (int hole = 0; hole < holes; ++hole) {
      player.HoleOut();
      player.WaitForNextHole();
      if (hole == 0 && afterFirst) afterFirst();
    }
    while (!MatchPlayer::Director().isPlayerFinish) player.Miss();
    game.WaitUntil([] { return MatchPlayer::Director()._GameStats == State::Result; }, "the result", 90);
  }
  void LeaveResult() {
    game.WaitFor("ChampionshipResult/Continue", 20);
    game.Tap("ChampionshipResult/Continue");
    while (!game.Sees("HomePage") || game.Sees("ChampionshipPrize")) {
      if (game.Sees("ChampionshipPrize/Collect")) game.Tap("ChampionshipPrize/Collect");
      game.Wait(0.5f);
      if (game.Sees("RewardReveal")) Lobby::TapThroughReveal(game);
    }
    game.WaitForScene("UI");
    game.Wait(1);
  }
  void ExpectTopBarMatchesTheServer() {
    EXPECT_EQ(game.TextOf("TopBar/Gold/Value"), game.Player()["gold"].dump());
    EXPECT_EQ(game.TextOf("TopBar/Gems/Value"), game.Player()["gems"].dump());
  }

  Game game;
  MatchPlayer player{game};
};

TEST_F(Championship, ARoundOnTheFreeTicketIsRankedAndTheNextSpendsABoughtOne) {
  EnterLobby(2);
  OpenPage();
  EXPECT_EQ(PageText("Hero/Free/Value"), "x1");
  EXPECT_EQ(PageText("Hero/Bought/Value"), "x2");
  EXPECT_TRUE(game.Sees("ChampionshipPage/Main/Start/Pill/FreeIcon"));
  EXPECT_FALSE(game.Sees("ChampionshipPage/Main/Start/Pill/TicketIcon"));
  EXPECT_EQ(PageText("Season/Until"), Localized("Mission_Gift_Rank_Lang", "SEASON_END"));
  EXPECT_EQ(PageText("Season/Time"),
            ChampionshipRules::SeasonClockFor(Dates::Until(OV::Data::ChampionshipInfo::seasonEndTime)).Text());

  game.Tap("ChampionshipPage/Main/Start");
  game.WaitForScene("GameScene", 60);
  EXPECT_TRUE(game.Player()["today"]["freeChampionshipUsed"].get<bool>());
  EXPECT_EQ(game.Player()["championship"]["tickets"], 2);
  // As if the round had gone well before this hole, so that it reaches the table's top hundred.
  game.EditPlayer([](json& player) {
    player["championship"]["run"].update({{"holes", 13}, {"balls", 27}, {"timeMs", 180'000}});
  });

  PlayAndFail(1);
  game.WaitFor("ChampionshipResult/Continue", 20);
  const json best = game.Player()["championship"]["best"];
  EXPECT_EQ(best["holes"], 14);
  EXPECT_EQ(game.TextOf("ChampionshipResult/Round/Holes/Value"), Holes(14));
  EXPECT_EQ(game.TextOf("ChampionshipResult/Round/Balls/Value"), best["balls"].dump());
  LeaveResult();
  ExpectTopBarMatchesTheServer();

  // The page shows the server's record and place, and the ranking holds the player at that place.
  OpenPage();
  EXPECT_EQ(PageText("Hero/Free/Value"), "x0");
  EXPECT_TRUE(game.Sees("ChampionshipPage/Main/Start/Pill/TicketIcon"));
  EXPECT_EQ(PageText("MyRank/Score/Holes"), Holes(14));
  EXPECT_EQ(PageText("MyRank/Score/Balls"), Format("x{0}", best["balls"].get<int>()));
  EXPECT_EQ(PageText("MyRank/Score/Time"), ChampionshipRankItem::RunTime(best["timeMs"].get<int>()));
  const std::string place = PageText("MyRank/MedalObj/RankTxt");
  EXPECT_GT(std::stoi(place), 0);

  game.Tap("ChampionshipPage/Main/Views/Ranking");
  game.Wait(1);
  bool listed = false;
  for (Node* row : game.Find("ChampionshipPage/Detail/Lists/Ranking/List/Content")->Children()) {
    if (row->Find("MyBg")->IsActive()) {
      listed = true;
      EXPECT_EQ(row->Find("RankTxt")->Get<Text>()->GetText(), place);
    }
  }
  EXPECT_TRUE(listed);
  EXPECT_EQ(game.TextOf("ChampionshipPage/Detail/Lists/Ranking/MyRank/MedalObj/RankTxt"), place);
  game.Tap("ChampionshipPage/Back");

  game.Tap("ChampionshipPage/Main/Start");
  game.WaitForScene("GameScene", 60);
  EXPECT_EQ(game.Player()["championship"]["tickets"], 1);
}

TEST_F(Championship, WithoutATicketTheStartSendsNothingAndOffersOne) {
  EnterLobby(0, [](json& player) { player["today"]["freeChampionshipUsed"] = true; });
  OpenPage();
  EXPECT_TRUE(game.Sees("ChampionshipPage/Main/Start/Pill/TicketIcon"));
  game.Tap("ChampionshipPage/Main/Start");
  game.WaitFor("ChampionTicketBuyPopup/Buy");
  EXPECT_EQ(game.Player()["championship"]["run"]["season"], 0);
  game.Tap("ChampionTicketBuyPopup/Buy");
  game.Tap("TestStoreSheet/Buy");
  game.WaitUntil([&] { return PageText("Hero/Bought/Value") == "x1"; }, "the bought ticket", 20);
  EXPECT_EQ(game.Player()["championship"]["tickets"], 1);
  game.Wait(1);
  EXPECT_FALSE(game.Sees("ChampionTicketBuyPopup"));
  EXPECT_TRUE(game.Sees("ChampionshipPage/Main/Start/Pill/TicketIcon"));
}

// The season ends after the first hole; the round still ends and reports, and the next lobby offers last season's
// place once.
TEST_F(Championship, ASeasonThatEndsDuringARoundLeavesItsRewardToClaimOnce) {
  EnterLobby(0, [](json& player) {
    json& standing = player["championship"];
    standing["best"].update({{"season", standing["season"]}, {"holes", 6}, {"balls", 14}, {"timeMs", 90'000}});
  });
  OpenPage();
  game.Tap("ChampionshipPage/Main/Start");
  game.WaitForScene("GameScene", 60);
  PlayAndFail(2, [] {
    Clock::Skip(std::chrono::duration_cast<std::chrono::milliseconds>(Dates::Until(OV::Data::Account::seasonEndTime)) +
                5min);
  });
  LeaveResult();

  const json last = game.Player()["championship"]["last"];
  ASSERT_GT(last["rank"].get<int>(), 0);
  game.WaitFor("ChampionshipLastResultPopup/Get", 20);
  EXPECT_EQ(game.TextOf("ChampionshipLastResultPopup/PanelInfo/Place/Rank"), last["rank"].dump());
  const std::uint64_t gemsBefore = game.Player()["gems"];
  int gems = 0;
  for (const json& reward : last["rewards"]) {
    if (reward["type"] == "gem") gems += reward["num"].get<int>();
  }
  EXPECT_EQ(game.TextOf("ChampionshipLastResultPopup/PanelInfo/Prizes/Gem/Value"), std::to_string(gems));
  game.Tap("ChampionshipLastResultPopup/Get");
  Lobby::TapThroughReveal(game);
  game.Wait(1);
  EXPECT_FALSE(game.Sees("ChampionshipLastResultPopup"));
  EXPECT_FALSE(game.Player()["championship"]["unclaimed"].get<bool>());
  EXPECT_EQ(game.Player()["gems"].get<std::uint64_t>(), gemsBefore + gems);
  ExpectTopBarMatchesTheServer();

  // The round that outlasted its season is not in the new season's table.
  EXPECT_EQ(game.Player()["championship"]["best"]["holes"], 0);

  Lobby::Enter(game);
  game.Wait(2);
  EXPECT_FALSE(game.Sees("ChampionshipLastResultPopup"));
}

// The championship closes an hour before the season ends. A page opened before that refuses the start with the
// server's reason and stays; opened again, it counts to the next season and offers no start.
TEST_F(Championship, AClosedSeasonRefusesTheStartAndCountsToTheNext) {
  EnterLobby(3);
  OpenPage();
  Clock::Skip(
      std::chrono::duration_cast<std::chrono::milliseconds>(Dates::Until(OV::Data::ChampionshipInfo::seasonEndTime)) +
      1min);
  game.Wait(0.5f);
  EXPECT_EQ(PageText("Season/Time"), Localized("Main_Lang", "TIMER_M_S", 0, 0));  // and not below zero
  game.Tap("ChampionshipPage/Main/Start");
  game.WaitFor("MessagePopup/Ok");
  EXPECT_EQ(game.TextOf("MessagePopup/Message"), MessagePopup::ErrorText(402));  // the season is closed
  game.Tap("MessagePopup/Ok");
  game.Wait(1);
  if (game.Sees("NoticePopup/Ok")) game.Tap("NoticePopup/Ok");  // the news of a new day, once the message has gone
  EXPECT_TRUE(game.Sees(kPage));
  EXPECT_FALSE(game.Player()["today"]["freeChampionshipUsed"].get<bool>());
  EXPECT_EQ(game.Player()["championship"]["tickets"], 3);

  game.Tap("ChampionshipPage/Back");
  OpenPage();
  EXPECT_EQ(PageText("Season/Until"), Localized("BattlePass_Lang", "CHAMP_BEGIN"));
  EXPECT_EQ(PageText("Season/Time"),
            ChampionshipRules::SeasonClockFor(Dates::Until(OV::Data::ChampionshipInfo::seasonBeginTime)).Text());
  EXPECT_FALSE(game.CanTap("ChampionshipPage/Main/Start"));
  // Journeys that share this process find the next season open.
  Clock::Skip(std::chrono::duration_cast<std::chrono::milliseconds>(Dates::Until(OV::Data::Account::seasonEndTime)) +
              1min);
}

// The page's deck is the championship's: filling it leaves the stadiums' deck alone, and its cards show the server's.
TEST_F(Championship, TheAutomaticFillIsTheChampionshipDecksAlone) {
  EnterLobby(0);
  const json stadiumDeck = game.Player()["decks"][0], before = game.Player()["decks"][2];
  OpenPage();
  game.Tap("ChampionshipPage/Main/Deck/Auto");
  game.Tap("MessagePopup/Ok");
  game.WaitUntil([&] { return game.Player()["decks"][2] != before && !game.Sees("PanelLoading"); }, "the filled deck");
  game.Wait(1);
  EXPECT_EQ(game.Player()["decks"][0], stadiumDeck);
  const json golfers = game.Player()["decks"][2][0];
  for (int slot = 1; slot <= 4; ++slot) {
    const OV::Data::Character* golfer = OV::Data::Deck::GetCharacter(OV::Data::DeckType::CHAMPIONSHIP, slot);
    ASSERT_TRUE(golfer);
    EXPECT_EQ(golfer->itemId, golfers[slot - 1].get<int>());
    EXPECT_EQ(game.TextOf(Format("ChampionshipPage/Main/Deck/Cards/Card{0}/NameTxt", slot)), golfer->name()) << slot;
  }
  EXPECT_EQ(OV::Data::Deck::currentDeckType, OV::Data::DeckType::CHAMPIONSHIP);
  game.Tap("ChampionshipPage/Back");
  EXPECT_EQ(OV::Data::Deck::currentDeckType, OV::Data::DeckType::PVP);
}

// The announcement greets a player's first visit of the day, and is noted in a form that no language changes.
TEST_F(Championship, TheAnnouncementGreetsTheFirstVisitOfTheDay) {
  Lobby::EnterAsRegular(game);
  game.Tap("HomePage/BtnChampionship");
  game.WaitFor("ChampionshipPopup/Ok");
  EXPECT_EQ(Settings::GetString(ChampionshipRules::kAnnouncementSetting),
            ChampionshipRules::AnnouncementDate(Dates::Now()));
  game.Tap("ChampionshipPopup/Ok");
  game.Tap("ChampionshipPage/Back");
  OpenPage();
  game.Wait(1);
  EXPECT_FALSE(game.Sees("ChampionshipPopup"));
}

// A claim that the server refuses says why, and leaves the popup with its claim.
TEST_F(Championship, ARefusedClaimSaysWhyAndKeepsThePopup) {
  EnterLobby(0, [](json& player) {
    player["championship"]["last"] = {{"rank", 7}, {"rewards", {{{"type", "gem"}, {"num", 100}}}}};
    player["championship"]["unclaimed"] = true;
  });
  game.WaitFor("ChampionshipLastResultPopup/Get");
  EXPECT_EQ(game.TextOf("ChampionshipLastResultPopup/PanelInfo/Place/Rank"), "7");
  game.EditPlayer([](json& player) { player["championship"]["unclaimed"] = false; });  // claimed elsewhere
  const std::uint64_t gems = game.Player()["gems"];
  game.Tap("ChampionshipLastResultPopup/Get");
  game.WaitFor("MessagePopup/Ok");
  EXPECT_EQ(game.TextOf("MessagePopup/Message"), MessagePopup::ErrorText(kAlreadyClaimed));
  game.Tap("MessagePopup/Ok");
  game.Wait(1);
  EXPECT_TRUE(game.CanTap("ChampionshipLastResultPopup/Get"));
  EXPECT_EQ(game.Player()["gems"].get<std::uint64_t>(), gems);
}

}  // namespace
