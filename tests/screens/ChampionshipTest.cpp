// The championship's arithmetic, and its ranking view when the season's table is empty.
#include <gtest/gtest.h>

#include "data/Account.h"
#include "data/Championship.h"
#include "engine/ui/Text.h"
#include "foundation/qxJsonTable.h"
#include "harness/Lobby.h"
#include "screens/championship/ChampionshipPage.h"
#include "screens/championship/ChampionshipRewardRank.h"
#include "screens/championship/ChampionshipRules.h"
#include "services/Settings.h"
#include "shell/hub/MainUIManager.h"

namespace {

using namespace std::chrono_literals;
using namespace ChampionshipRules;

// One free ticket is enough to spare all five bought ones, and a count below zero reads as no
// ticket.
TEST(ChampionshipRules, AStartSpendsTheFreeTicketFirst) {
  const struct {
    int free, bought;
    Ticket spent;
  } cases[] = {
      {1, 5, Ticket::Free}, {1, 0, Ticket::Free}, {0, 5, Ticket::Bought}, {0, 0, Ticket::None}, {0, -1, Ticket::None}};
  for (const auto& [free, bought, spent] : cases) EXPECT_EQ(ChooseTicket(free, bought), spent) << free << " " << bought;
}

// A clock shows two units and drops the rest: 27 h 59 min reads as 1 day and 3 hours. Under an
// hour the minutes stay even at 0, and a season already over is held at 0, 0 instead of counting
// below zero.
TEST(ChampionshipRules, TheSeasonClockNamesItsLargestUnitsAndStopsAtZero) {
  const struct {
    TimeSpan left;
    const char* key;
    int first, second;
  } cases[] = {{24h + 3h + 59min, "CHAMP_DAY_TIME", 1, 3},
               {23h + 5min + 30s, "TIMER_H_M", 23, 5},
               {12min + 7s, "TIMER_M_S", 12, 7},
               {7s, "TIMER_M_S", 0, 7},
               {-3h, "TIMER_M_S", 0, 0}};
  for (const auto& [left, key, first, second] : cases) {
    const SeasonClock clock = SeasonClockFor(left);
    EXPECT_STREQ(clock.key, key) << left.count();
    EXPECT_EQ(clock.first, first) << left.count();
    EXPECT_EQ(clock.second, second) << left.count();
  }
  // The finished text has to be held at zero as well, not just the two numbers.
  EXPECT_EQ(SeasonClockFor(-1s).Text(), Localized("Main_Lang", "TIMER_M_S", 0, 0));
}

// An upper end of 0 means that the band has no last place.
TEST(ChampionshipRules, ABandOfPlacesReadsAsOneAnOpenEndOrARange) {
  EXPECT_EQ(BandText(1, 1), "1");
  EXPECT_EQ(BandText(11, 0), "11 ~");
  EXPECT_EQ(BandText(4, 10), "4~10");
}

// The date is kept in one form, and only its day of the month is compared.
TEST(ChampionshipRules, TheAnnouncementIsDueOnAnotherDayOfTheMonth) {
  const DateTime march10 = *Dates::Parse("2027-03-10 09:00:00");
  EXPECT_EQ(AnnouncementDate(march10), "03/10/2027");
  // 09:00 plus 14 hours is 23:00 on the same day; the 24 hours further down reach the 11th.
  EXPECT_FALSE(AnnouncementDue(AnnouncementDate(march10), march10 + 14h));
  EXPECT_FALSE(AnnouncementDue("02/10/2027", march10));  // another month, the same day
  EXPECT_TRUE(AnnouncementDue("03/09/2027", march10));
  EXPECT_TRUE(AnnouncementDue(AnnouncementDate(march10), march10 + 24h));
  // A stored text that does not parse counts as due, so a damaged setting shows the announcement
  // again instead of silencing it. The last two entries carry the right day, 10, and still fail on
  // their form.
  for (const char* unreadable : {"", "10.03.2027", "2027-03-10", "13/01/2027", "03/10/27", "3/10/2027x"})
    EXPECT_TRUE(AnnouncementDue(unreadable, march10)) << unreadable;
}

// A season that nobody has played yet: no rows, the player's row without a place, and no reward band to read.
TEST(ChampionshipRewardRank, SurvivesAnEmptyTable) {
  Game game;
  Lobby::EnterAsRegular(game);
  // Stores today as the day of the last announcement, so that AnnouncementDue finds none due while
  // the page opens.
  Settings::SetString(kAnnouncementSetting, AnnouncementDate(Dates::Now()));
  const auto hub = MainUIManager::Instance();
  hub->championship->SetActive(true);
  game.Wait(0.5f);
  game.Tap("ChampionshipPage/Main/Views/Ranking");
  game.Wait(0.5f);
  namespace Data = OV::Data::Championship;
  // Emptied only after the page and its ranking view have opened, so that the calls below are what
  // draws the empty season.
  Data::Ranking::list.clear();
  Data::Ranking::rewardList.clear();
  Data::Ranking::myRank = {};
  ChampionshipRewardRank* view = hub->Find<ChampionshipRewardRank>().Get();
  // The data changed without the view being told, so its steps are run by hand. Old rows are
  // removed before the list is drawn, or they would still be counted in Content below.
  view->UpdateRankReward();
  view->DestoryList();
  view->DrawLeagueList();
  view->MyRankUpdate();
  game.Wait(0.5f);
  EXPECT_TRUE(game.Sees("ChampionshipPage/Detail/Lists/Ranking/Empty"));
  EXPECT_TRUE(game.Find("ChampionshipPage/Detail/Lists/Ranking/List/Content")->Children().empty());
  // myRank was reset above, so the name in the player's row has to come from the account.
  EXPECT_EQ(game.TextOf("ChampionshipPage/Detail/Lists/Ranking/MyRank/NameTxt"), OV::Data::Account::nick);
  // Back leaves the detail for the page's main view and does not close the page.
  game.Tap("ChampionshipPage/Back");
  EXPECT_TRUE(game.Sees("ChampionshipPage/Main"));
}

// Each kind of prize shows in its own place, and a result without a place offers only the way out.
TEST(ChampionLastRankPopup, ShowsEachKindOfPrizeInItsPlace) {
  Game game;
  Lobby::EnterAsRegular(game);
  using OV::Data::RewardType;
  using Result = OV::Data::Championship::MyLastResultInfo;
  const auto prize = [](RewardType type, int num, int param = 0) { return OV::Data::Prize{0, type, num, param}; };
  // Ticket is the parent of Magic and Lucky, so it shows with either kind, while the other kind
  // stays hidden. Gold in the third case has no place of its own among the parts checked.
  const struct {
    int rank;
    std::vector<OV::Data::Prize> rewards;
    std::vector<const char*> shown, hidden;
  } cases[] = {
      {4,
       {prize(RewardType::Gem, 100), prize(RewardType::SkinBoxTicket, 1)},
       {"Gem", "Ticket", "Ticket/Magic", "Get"},
       {"Ticket/Lucky", "Chest", "Skin", "Confirm", "X", "TxtNoLastResult"}},
      {12,
       {prize(RewardType::LuckyshotTicket, 2), prize(RewardType::Box, 1, 3)},
       {"Ticket/Lucky", "Chest", "Get"},
       {"Gem", "Ticket/Magic", "Skin"}},
      {1,
       {prize(RewardType::CharacterSkin, 15, 4), prize(RewardType::Gold, 500)},
       {"Skin", "Get"},
       {"Gem", "Ticket", "Chest"}},
      {0, {}, {"TxtNoLastResult", "Confirm", "X"}, {"PanelInfo", "Get"}},
  };
  // Prizes lie deeper than the buttons and the panel itself: Gem becomes
  // ChampionshipLastResultPopup/PanelInfo/Prizes/Gem, but Get becomes
  // ChampionshipLastResultPopup/Get. A new part outside the prizes has to be added to this test of
  // names.
  const auto path = [](const char* part) {
    const std::string name = part;
    const bool inPanel =
        name != "Get" && name != "Confirm" && name != "X" && name != "TxtNoLastResult" && name != "PanelInfo";
    return std::string("ChampionshipLastResultPopup/") + (inPanel ? "PanelInfo/Prizes/" : "") + name;
  };
  for (const auto& [rank, rewards, shown, hidden] : cases) {
    // The result is shared static data, so each case fills it before its popup opens. The reward
    // is unclaimed in all of them, which leaves the missing place as the reason why the last case
    // offers no Get.
    Result::rank = rank;
    Result::rewardList = rewards;
    Result::rewardAcquired = false;
    MainUIManager::Instance()->OpenPopupChampionLastResult();
    game.Wait(0.5f);
    for (const char* part : shown) EXPECT_TRUE(game.Sees(path(part))) << rank << " " << part;
    for (const char* part : hidden) EXPECT_FALSE(game.Sees(path(part))) << rank << " " << part;
    if (rank == 12) EXPECT_EQ(game.TextOf(path("Ticket/Count")), "x2");
    // Closed and given time to go, so that the next case opens the popup afresh with its own
    // result.
    MainUIManager::Instance()->CloseOpenedPopup();
    game.Wait(0.5f);
  }
}

}  // namespace
