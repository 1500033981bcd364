// The day's missions, the inbox, the rewards for coming back, and a win that climbs the league, played as a player.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "data/Account.h"
#include "data/DailyMission.h"
#include "data/MatchResults.h"
#include "data/Reward.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/Dates.h"
#include "foundation/qxJsonTable.h"
#include "harness/Lobby.h"
#include "harness/MatchPlayer.h"
#include "play/director/Director.h"
#include "screens/mission/DaliyMission.h"
#include "screens/mission/MissionList.h"
#include "services/Settings.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;

// Plays the lobby's rewards through taps and checks each one twice: on the screen, and in the
// player's record that Game::Player returns. The tests prepare that record before entering, or
// edit it while a popup is open so that the screen and the record disagree and a request is
// refused. Time moves by Clock::Skip, and a new entry to the lobby follows it so that the new day
// is met. Balances are read before the step that pays, since the checks compare differences.
json Gift(int seq, const std::string& title, const std::string& type, int num, int param = 0) {
  return {{"seq", seq},
          {"title", title},
          {"reward", {{"type", type}, {"num", num}, {"param", param}}},
          {"sentAt", Lobby::ServerTimeIn(-3h)}};
}

int Balance(const Game& game, const char* member) { return game.Player()[member].get<int>(); }

// Prepares the record before the lobby opens: UpgradeAGolfer needs gold and pieces to go through,
// and the missions' tests count on that upgrade.
void EnterWithAGolferToUpgrade(Game& game) {
  Lobby::EnterAsRegular(game, [](json& player) {
    player["gold"] = 9000;
    player["characters"].back().update({{"pieces", 50}});
  });
}

// Does the first golfer mission of the day.
void UpgradeAGolfer(Game& game) {
  game.Tap("BottomBar/Bag");
  game.Tap("BagPage/Cell12");
  game.Tap("CharacterPopup/UpgradeBtn");
  game.Wait(1);
  game.Tap("CharacterPopup/Close");
  game.Tap("BottomBar/Home");
}

// Hands back the button's own event, so a caller can invoke it with no frame passing between
// calls, which taps could not promise. The reference belongs to a row of the open popup, so use it
// before the list is drawn anew.
const Event& GolferMissionClaim(const Game& game) {
  const auto& rows = game.Find("DailyMissionPopup")->Get<DaliyMission>()->Rows();
  const auto golfer = std::ranges::find_if(rows, [](const auto& row) { return row->Id() == 201; });
  EXPECT_NE(golfer, rows.end());
  return (*golfer)->node->Find("Claim")->Get<Button>()->onTap;
}

TEST(Rewards, AMissionDoneInTheBagIsClaimedOnceAndGivesWayToTheNext) {
  Game game;
  EnterWithAGolferToUpgrade(game);
  game.Tap("HomePage/Missions");
  EXPECT_EQ(game.TextOf("DailyMissionPopup/Points/Gauge/Label"), "0/80");
  EXPECT_FALSE(game.CanTap("DailyMissionPopup/Claim")) << "nothing is done yet";
  game.Tap("DailyMissionPopup/Close");
  game.Wait(0.5f);

  UpgradeAGolfer(game);
  EXPECT_EQ(game.TextOf("HomePage/Missions/AlarmDaily"), "1");

  game.Tap("HomePage/Missions");
  const int gold = Balance(game, "gold");
  const Event& claim = GolferMissionClaim(game);
  claim.Invoke();
  // The second claim follows with no wait, before the first has had time to finish. The balance
  // must still rise by 150 and not 300.
  claim.Invoke();
  game.Wait(4);
  EXPECT_EQ(Balance(game, "gold"), gold + 150) << "the first golfer mission pays 150 gold, once";
  EXPECT_EQ(game.Player()["today"]["missions"][1]["claimed"], 1);
  EXPECT_EQ(game.TextOf("DailyMissionPopup/Points/Gauge/Label"), "10/80");
  EXPECT_TRUE(game.SeesText("Lv2")) << "the next golfer mission takes its place";
  EXPECT_FALSE(game.CanTap("DailyMissionPopup/Claim"));
  EXPECT_TRUE(OV::Data::Reward::list.empty()) << "the gold flew to the top bar; no reveal owes it";
  EXPECT_EQ(game.TextOf("TopBar/Gold/Value"), game.Player()["gold"].dump());
}

// The missions closed and opened again while a claim's points still fly: the list is drawn anew at once, and the home
// banner still learns of the points.
TEST(Rewards, AMissionClaimedJustBeforeTheMissionsCloseAndOpenAgainStillFillsTheHomeBanner) {
  Game game;
  EnterWithAGolferToUpgrade(game);
  UpgradeAGolfer(game);
  game.Tap("HomePage/Missions");
  GolferMissionClaim(game).Invoke();
  // Long enough for the claim to be under way, far too short for its points to land. The later
  // wait of 4 seconds lets them arrive.
  game.Wait(0.1f);
  game.Tap("DailyMissionPopup/Close");
  game.Wait(0.5f);
  game.Tap("HomePage/Missions");
  game.Wait(4);
  EXPECT_EQ(game.TextOf("DailyMissionPopup/Points/Gauge/Label"), "10/80");
  // Ten points of eighty fill an eighth of the banner, the same share that the popup's gauge
  // spells out as 10/80.
  EXPECT_FLOAT_EQ(game.Find("HomePage/Missions/Fill")->Get<Image>()->fill, 10.f / 80);
}

// A regular player's day is the server's own: it ends at midnight, and the next one brings fresh missions.
TEST(Rewards, TheMissionsOfARegularPlayerEndAtMidnightAndComeBackTheNextDay) {
  Game game;
  // The mission starts the day already claimed, so finding 0 there after midnight shows that the
  // record was renewed and not merely left untouched.
  Lobby::EnterAsRegular(game, [](json& player) { player["today"]["missions"][1] = {{"count", 1}, {"claimed", 1}}; });
  game.Tap("HomePage/Missions");
  const SpanParts left = Dates::Split(Dates::Until(OV::Data::DailyMission::remainTime));
  EXPECT_EQ(left.days, 0);
  // Split gives whole hours: from a few minutes past nine to midnight is a little under fifteen,
  // so 14 hours and some minutes.
  EXPECT_EQ(left.hours, 14) << "from just after nine in the morning";
  EXPECT_THAT(game.TextOf("DailyMissionPopup/RemainTime/Value"),
              testing::EndsWith(Localized("Main_Lang", "TIMER_H_M", left.hours, left.minutes)));
  game.Tap("DailyMissionPopup/Close");

  Clock::Skip(24h);
  Lobby::Enter(game);
  EXPECT_EQ(game.Player()["today"]["day"], Lobby::ServerDay());
  EXPECT_EQ(game.Player()["today"]["missions"][1]["claimed"], 0);
}

TEST(Rewards, EightDaysOfLoginsPayTheCalendarAndBothStreaks) {
  Game game;
  Lobby::EnterAsRegular(game);
  // Indexed by the calendar's cell, from 0. Cells 1 and 5 pay gems, the other amounts are gold,
  // and a 0 marks a chest.
  const json calendar = json::parse(R"([200, 5, 400, 0, 600, 15, 0])");  // gold or gems; a chest goes to the inbox
  int streakRewards = 0;
  for (int day = 1; day <= 8; ++day) {
    Clock::Skip(24h);
    // Read after the clock has moved but before the lobby is entered, so whatever this day's login
    // pays falls inside the difference checked below.
    const int gold = Balance(game, "gold"), gems = Balance(game, "gems");
    const std::size_t gifts = game.Player()["gifts"].size();
    Lobby::Enter(game);
    SCOPED_TRACE("day " + std::to_string(day));

    // The calendar has seven cells and starts over: day 7 gives cell 6, and day 8 gives cell 0
    // again, shown as Day1.
    const int cell = (day - 1) % 7;
    game.WaitFor("AttendanceRewardPopup");
    EXPECT_TRUE(game.Sees("AttendanceRewardPopup/Day" + std::to_string(cell + 1) + "/Today"));
    // Today's own cell collects as well as the button does; another day's collects nothing.
    if (day % 2 == 0) {
      // Nodes count from 1 and cells from 0, so the cell's own number names the day before: on day
      // 4, cell 3, this taps Day3. Cell 0 has no day before it, so day 8 taps Day2.
      game.Tap("AttendanceRewardPopup/Day" + std::to_string(cell == 0 ? 2 : cell));
      game.Wait(1.5f);
      EXPECT_TRUE(game.CanTap("AttendanceRewardPopup/Get")) << "another day's cell";
    }
    game.Tap("AttendanceRewardPopup/" + (day % 2 ? std::string("Get") : "Day" + std::to_string(cell + 1)));
    game.Wait(2);
    EXPECT_FALSE(game.Sees("AttendanceRewardPopup"));
    const int paid = calendar[cell];
    if (cell == 1 || cell == 5) {
      EXPECT_EQ(Balance(game, "gems"), gems + paid);
    } else if (paid > 0) {
      EXPECT_EQ(Balance(game, "gold"), gold + paid);
    } else {
      EXPECT_EQ(game.Player()["gifts"].size(), gifts + 1) << "the chest waits in the inbox";
    }
    // A ready set can only be received; then a card is chosen and revealed.
    game.WaitFor("LoginRewardPopup");
    // The streak runs from 1 to 5 and starts again: day 5 gives 5, day 6 gives 1 and day 8 gives
    // 3. Sets are therefore received on days 3, 5 and 8.
    const int streak = (day - 1) % 5 + 1;
    EXPECT_EQ(game.Sees("LoginRewardPopup/Close"), streak != 3 && streak != 5);
    if (streak == 3 || streak == 5) {
      game.Tap(streak == 3 ? "LoginRewardPopup/Set3/Receive" : "LoginRewardPopup/Set5/Receive");
      game.Tap("LoginRewardSelectPopup/Card2");
      EXPECT_EQ(Lobby::TapThroughReveal(game), 1);
      ++streakRewards;
    } else {
      if (streak < 3) EXPECT_EQ(game.TextOf("LoginRewardPopup/Set3/Progress"), std::to_string(streak) + " / 3");
      // By now 3 and 5 have been dealt with above, so Done is expected on streak 4 alone: the
      // first set is taken and the second is still to come.
      EXPECT_EQ(game.Sees("LoginRewardPopup/Set3/Done"), streak > 3);
      game.Tap("LoginRewardPopup/Close");
    }

    EXPECT_EQ(game.TextOf("TopBar/Gold/Value"), game.Player()["gold"].dump());
  }
  EXPECT_EQ(streakRewards, 3) << "days 3 and 5, then 3 again after both were taken";
  EXPECT_EQ(game.Player()["visits"]["days"], 8);
}

TEST(Rewards, NoticesAreReadAndDeletedAndGiftsClaimedOrRefusedInPlace) {
  Game game;
  Lobby::EnterAsRegular(game, [](json& player) {
    // The list shows the newest first, so these come up in reverse: gold 13, chest 12, then gems
    // 11. The claims below rely on that order.
    player["gifts"] = {Gift(11, "Спасибо!", "gem", 40), Gift(12, "SEASON", "chest", 1, 2),
                       Gift(13, "Gone", "gold", 500)};
    player["mail"] = {{{"seq", 21}, {"text", "Hello <b>golfer</b>"}, {"sentAt", Lobby::ServerTimeIn(-2 * 24h)}}};
  });
  EXPECT_EQ(game.TextOf("HomePage/Gifts/AlarmGift"), "3");
  game.Tap("HomePage/Mail");
  game.WaitFor("GiftBoxPopup/Delete");
  EXPECT_TRUE(game.SeesText("Hello <b>golfer</b>")) << "drawn as the server wrote it";
  EXPECT_TRUE(game.SeesText("2d ago"));
  const json notice = game.Player()["mail"][0];
  // Emptied in the record while the popup still shows the row, so the deletion asks for a notice
  // that no longer exists and is refused. The copy taken above is put back afterwards under the
  // same seq.
  game.EditPlayer([](json& player) { player["mail"].clear(); });
  game.Tap("GiftBoxPopup/Delete");
  game.WaitFor("MessagePopup");
  game.Tap("MessagePopup/Ok");
  game.Wait(1);
  EXPECT_TRUE(game.SeesText("Hello <b>golfer</b>")) << "a notice whose deletion was refused keeps its row";
  // The array is spelled out because braces around a single json value can be read as a copy of
  // that value instead of a list holding it.
  game.EditPlayer([&](json& player) { player["mail"] = json::array({notice}); });
  // This notice arrives after the list was drawn, so the player has not seen it. Deleting must
  // remove 21 and spare 22, even though the popup then shows itself empty.
  game.EditPlayer([](json& player) { player["mail"].push_back({{"seq", 22}, {"text", "Later"}, {"sentAt", 0}}); });
  game.Tap("GiftBoxPopup/Delete");
  game.Wait(1.5f);
  EXPECT_TRUE(game.Player()["mail"].size() == 1 && game.Player()["mail"][0]["seq"] == 22);
  EXPECT_FALSE(game.SeesText("Hello <b>golfer</b>"));
  EXPECT_TRUE(game.Sees("GiftBoxPopup/Empty")) << "an empty list says so";

  // Newest first: the gold the server no longer has, the chest, the gems.
  game.Tap("GiftBoxPopup/Tabs/Tab0");
  game.Wait(0.5f);
  // Index 2 is the gold, seq 13, which stands at the top of the list, so the first claim meets the
  // gift that is gone.
  game.EditPlayer([](json& player) { player["gifts"].erase(2); });
  const int gems = Balance(game, "gems");
  game.Tap("GiftBoxPopup/Claim");
  game.WaitFor("MessagePopup");
  EXPECT_EQ(game.Find("EffectPanel")->ChildCount(), 0) << "no gold flies for a refused gift";
  game.Tap("MessagePopup/Ok");
  game.Wait(1);
  EXPECT_TRUE(game.SeesText("Gone")) << "a refused gift keeps its row";
  EXPECT_FALSE(game.Sees("RewardReveal"));
  EXPECT_TRUE(OV::Data::Reward::list.empty());

  // The same seq returns, so the row that was kept can be claimed after all. The three claims then
  // work down the list: gold, chest, gems.
  game.EditPlayer([](json& player) { player["gifts"].push_back(Gift(13, "Gone", "gold", 500)); });
  game.Tap("GiftBoxPopup/Claim");
  game.Wait(3);
  EXPECT_FALSE(game.SeesText("Gone"));
  game.Tap("GiftBoxPopup/Claim");
  EXPECT_GT(Lobby::TapThroughReveal(game), 0) << "the chest opens in the reveal";
  game.Tap("GiftBoxPopup/Claim");
  game.Wait(3);
  EXPECT_EQ(Balance(game, "gems"), gems + 40);
  EXPECT_TRUE(game.Player()["gifts"].empty());
  EXPECT_TRUE(game.Sees("GiftBoxPopup/Empty"));
  EXPECT_EQ(game.TextOf("TopBar/Gems/Value"), game.Player()["gems"].dump());
}

TEST(Rewards, AWonMatchShowsThePlayerClimbingTheLeague) {
  Game game;
  // Scripted before the match is entered. The win that the league climb depends on comes from
  // holing out every hole against this rival.
  ScriptRival({"Bad"});
  MatchPlayer player(game);
  EnterMatch(game, MatchMode::Stadium, 1);
  for (int hole = 0; hole < Common::kMatchHoles; ++hole) {
    player.HoleOut();
    player.WaitForNextHole();
  }
  game.WaitFor("RankChange");
  // A smaller rank is a higher place, so climbing from 12 to 9 would be three places, and the
  // difference is taken as from minus to.
  EXPECT_LT(OV::Data::BattleResult::rank_to, OV::Data::BattleResult::rank_from);
  const int places = OV::Data::BattleResult::rank_from - OV::Data::BattleResult::rank_to;
  game.WaitUntil([&] { return game.Sees("RankChange/Light"); }, "the light on the climb");
  EXPECT_NE(game.TextOf("RankChange/RankUp").find(std::to_string(places)), std::string::npos);
  player.LeaveResult();
  EXPECT_EQ(game.Player()["wins"], 1);
}

// The day's gold gift counts gold that the server never hears of, so a player's match never offers it.
TEST(Rewards, AMatchOffersNoGoldGiftThatTheServerWouldNeverPay) {
  Game game;
  ScriptRival({"Bad"});
  MatchPlayer player(game);
  const std::string yesterday = Dates::ToText(Dates::Now() - 24h, "%Y/%m/%d");
  // Set before the match begins: a last gift dated yesterday leaves today's still open, so its
  // absence cannot be put down to one already taken. The date staying as it was shows that none
  // was recorded either.
  EnterMatch(game, MatchMode::Stadium, 1, [&] { Settings::SetString("DailyReward", yesterday); });
  player.PlayToResult();
  game.Wait(4);  // past the moment that the gift would have come
  // Find also returns nodes that are hidden, so this asks for more than Sees would: the popup must
  // not be there at all.
  EXPECT_FALSE(game.Find("DailyRewardPopup"));
  EXPECT_EQ(Settings::GetString("DailyReward"), yesterday);
  player.LeaveResult();
}

}  // namespace
