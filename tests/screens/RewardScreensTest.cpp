// The missions' gauge, the inbox's age texts, the login rewards' two sets, the attendance calendar, and the
// last-season popup's two ways of opening.
#include <gtest/gtest.h>

#include "data/Attendance.h"
#include "data/DailyMission.h"
#include "data/GiftBox.h"
#include "data/LoginReward.h"
#include "data/Ranking.h"
#include "engine/core/Clock.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Dates.h"
#include "foundation/qxJsonTable.h"
#include "harness/Lobby.h"
#include "screens/attendance/DailyRewardPopup.h"
#include "screens/mail/GiftBox.h"
#include "screens/mail/GiftList.h"
#include "screens/mail/MailList.h"
#include "screens/mission/DaliyMission.h"
#include "screens/reward/RewardChest.h"
#include "services/Settings.h"
#include "services/ads/TestAds.h"
#include "shell/hub/MainUIManager.h"

namespace {

using namespace std::chrono_literals;
namespace Data = OV::Data;

// Writes the moment that lies the given age back, in the form the server's dates have. It counts
// from Dates::Now(), so a simulated clock has to be set before a table of cases calls it.
std::string Ago(std::chrono::seconds age) { return Dates::ToText(Dates::Now() - age); }

// Only the largest unit is shown and the rest dropped: 90 s read as 1m, and 4 days 5 hours as 4d.
// The ages made by Ago stay within February, so the rule of the month does not touch them. Two
// months back the days return: from 15 December to 20 February are 67.
TEST(InboxAges, GiftsCountDaysHoursOrMinutesAndGoQuietInTheFollowingMonth) {
  Clock::Simulate(std::chrono::sys_days(2027y / 2 / 20) + 12h);
  const struct {
    std::string sentAt, shown;
  } cases[] = {{Ago(3h), "3h"},
               {Ago(90s), "1m"},
               {Ago(4 * 24h + 5h), "4d"},
               {"2027-01-15 10:00:00", ""},  // last month: nothing, whatever the days
               {"2026-12-15 10:00:00", "67d"},
               {"not a date", ""}};
  for (const auto& [sentAt, shown] : cases) EXPECT_EQ(GiftList::AgeText(sentAt), shown) << sentAt;

  // Only 14 days lie between the dates, but the month changed. December, 12, has to count as the
  // month before January, 1, across the turn of the year.
  Clock::Simulate(std::chrono::sys_days(2027y / 1 / 3) + 12h);
  EXPECT_EQ(GiftList::AgeText("2026-12-20 10:00:00"), "") << "January follows December";
}

// The limit itself is already out: at exactly 30 days nothing is shown. From one day on only days
// are named; below that two units are, with minutes kept at 0 for 52 s.
TEST(InboxAges, NoticesShowTheirAgeUntilThirtyDays) {
  Clock::Simulate(std::chrono::sys_days(2027y / 3 / 10) + 9h);
  const struct {
    std::chrono::seconds age;
    const char* shown;
  } cases[] = {{45 * 24h, ""},       {30 * 24h, ""},         {2 * 24h + 3h, "2d ago"},
               {2h + 5min, "2h 5m"}, {30min + 5s, "30m 5s"}, {52s, "0m 52s"}};
  for (const auto& [age, shown] : cases) EXPECT_EQ(MailList::AgeText(Ago(age)), shown) << age.count();
  // German puts its word for the age before the number, so the order of the parts has to come from
  // the text table and not from the code.
  qxJsonTable::setLocalCode("DE");
  EXPECT_EQ(MailList::AgeText(Ago(2h + 5min)), "2Std 5Min");
  EXPECT_EQ(MailList::AgeText(Ago(3 * 24h)), "vor 3T");
  // The language is shared by the whole program, so it is put back for the tests that follow.
  qxJsonTable::setLocalCode("EN");
}

// Gives each test a fresh game, already in the lobby. Hub() asks for the manager at every call,
// since there is none to keep before SetUp has run.
class InPopups : public testing::Test {
 protected:
  void SetUp() override { Lobby::EnterAsRegular(game); }
  MainUIManager& Hub() { return *MainUIManager::Instance(); }
  Game game;
};

TEST_F(InPopups, TheMissionGaugeCountsUpAPointAFrame) {
  // Replaces what the server sent, before the popup opens and reads it: 40 points of 100 and no
  // missions.
  Data::DailyMission::list.clear();
  Data::DailyMission::point = 40;
  Data::DailyMission::pointRewardNeedValue = 100;
  Data::DailyMission::pointRewardGained = false;
  Hub().OpenPopup("DailyMissionPopup");
  game.Wait(0.5f);
  EXPECT_EQ(game.TextOf("DailyMissionPopup/Points/Gauge/Label"), "40/100");
  EXPECT_EQ(game.Find("DailyMissionPopup/List/Content")->ChildCount(), 0) << "no missions, no rows";

  Data::DailyMission::point = 60;
  // The popup is open already, so it has to be told of the new points; the gauge then counts on
  // from the 40 it shows.
  Hub().Find<DaliyMission>()->ResetMissionPoint();
  std::vector<std::string> shown;
  for (int frame = 0; frame < 30; ++frame) {
    game.Step();
    shown.push_back(game.TextOf("DailyMissionPopup/Points/Gauge/Label"));
  }
  // The first frame still shows the old value, and each later one adds a point: 50 at index 10 and
  // 60 at index 20, where it stops.
  EXPECT_EQ(shown.front(), "40/100");
  EXPECT_EQ(shown[10], "50/100");
  EXPECT_EQ(shown[20], "60/100");
  EXPECT_EQ(shown.back(), "60/100");
  EXPECT_FALSE(game.Sees("DailyMissionPopup/ToolTip"));

  Data::DailyMission::point = 100;
  Hub().Find<DaliyMission>()->ResetMissionPoint();
  // From 60 to 100 the gauge needs 40 frames, and a second has to be enough for them. The tooltip,
  // absent at 60, comes with the full gauge.
  game.Wait(1);
  EXPECT_TRUE(game.Sees("DailyMissionPopup/ToolTip"));
  EXPECT_TRUE(game.CanTap("DailyMissionPopup/Points/Chest"));
}

TEST_F(InPopups, AMissionCountedPastItsTargetReadsAsDone) {
  // The counter stands at 2 for a target of 1, so the label has to stop at the target. One mission
  // means one row, which leaves no doubt whose label and button the paths below Content name.
  Data::DailyMission::list = {{.id = 1,
                               .mission_type = Data::DailyMissionType::PlayGame,
                               .mission_lv = 1,
                               .num = 1,
                               .reward_type = Data::RewardType::Gold,
                               .reward_num = 100,
                               .counter = 2,
                               .point = 15}};
  Hub().OpenPopup("DailyMissionPopup");
  game.Wait(0.5f);
  EXPECT_EQ(game.TextOf("DailyMissionPopup/List/Content/Progress/Label"), "1/1");
  EXPECT_TRUE(game.CanTap("DailyMissionPopup/List/Content/Claim"));
}

TEST_F(InPopups, ALoginSetReadyToTakeHidesTheCloseButtonUntilItIsTaken) {
  // Sets the shared login data before opening, as the popup draws from it. The set of five is
  // never taken here, so only the day and the set of three vary.
  const auto open = [&](int day, int taken3) {
    Data::LoginReward::day = day;
    Data::LoginReward::reward3_received = taken3;
    Data::LoginReward::reward5_received = 0;
    Hub().OpenPopupLoginReward();
    game.Wait(0.6f);
  };
  const auto close = [&] {
    // Closes without the usual delay, so one frame is enough before the next opening.
    PopUpController::curOpenPopup->ClosePopupImmediatly();
    game.Step();
  };
  // Two days complete neither set: both show their progress and the popup may be closed.
  open(2, 0);
  EXPECT_EQ(game.TextOf("LoginRewardPopup/Set3/Progress"), "2 / 3");
  EXPECT_EQ(game.TextOf("LoginRewardPopup/Set5/Progress"), "2 / 5");
  EXPECT_FALSE(game.Sees("LoginRewardPopup/Set3/Receive"));
  EXPECT_TRUE(game.Sees("LoginRewardPopup/Close"));
  close();

  // Day 4 has passed the three days needed. The button to receive takes the place of the progress,
  // and Close is hidden so that the reward is not passed over.
  open(4, 0);
  EXPECT_TRUE(game.Sees("LoginRewardPopup/Set3/Receive"));
  EXPECT_FALSE(game.Sees("LoginRewardPopup/Set3/Progress"));
  EXPECT_FALSE(game.Sees("LoginRewardPopup/Close"));
  close();

  // The same day with the set taken: Done replaces the button, and the popup can be closed again.
  open(4, 1);
  EXPECT_TRUE(game.Sees("LoginRewardPopup/Set3/Done"));
  EXPECT_FALSE(game.Sees("LoginRewardPopup/Set3/Receive"));
  EXPECT_TRUE(game.Sees("LoginRewardPopup/Close"));
}

TEST_F(InPopups, TheCalendarTicksThePastDaysAndMarksToday) {
  // The server's table gives way to seven known days, worth 100 to 700.
  Data::Attendance::table.clear();
  for (int day = 1; day <= 7; ++day) {
    Data::AttendanceReward& reward = Data::Attendance::table.emplace_back();
    reward.day = day, reward.type = Data::RewardType::Gold, reward.num = day * 100;
  }
  // Three days are attended and today's is still open, so cells 1 to 3 are ticked and cell 4 is
  // today.
  Data::Attendance::day = 3;
  Data::Attendance::isAttendance = false;
  Hub().OpenPopup("AttendanceRewardPopup");
  game.Wait(0.6f);
  for (int cell = 1; cell <= 7; ++cell) {
    const std::string path = "AttendanceRewardPopup/Day" + std::to_string(cell);
    EXPECT_EQ(game.Sees(path + "/Tick"), cell <= 3) << cell;
    EXPECT_EQ(game.Sees(path + "/Today"), cell == 4) << cell;
  }
  EXPECT_EQ(game.TextOf("AttendanceRewardPopup/Day5/Amount"), "x 500");
  EXPECT_FALSE(game.CanTap("AttendanceRewardPopup/Get")) << "nothing was granted since the game started";
  EXPECT_TRUE(game.Sees("AttendanceRewardPopup/Close"));
}

TEST_F(InPopups, TheLastSeasonOpenerOffersTheClaimOrOnlyTheResults) {
  Data::MyLastResultInfo::leagueRank = 4;
  Data::MyLastResultInfo::rewardAcquired = false;
  // The season's data is the same in all three rounds, so the argument alone decides between Get
  // and X. The third round shows that a results-only opening does not leave the claim hidden for
  // the next one.
  for (const bool offersClaim : {true, false, true}) {
    Hub().OpenPopupLastLank(offersClaim);
    game.Wait(0.6f);
    EXPECT_EQ(game.Sees("LastRankPopup/Get"), offersClaim);
    EXPECT_EQ(game.Sees("LastRankPopup/X"), !offersClaim);
    PopUpController::curOpenPopup->ClosePopupImmediatly();
    game.Step();
  }
}

}  // namespace

namespace {

TEST(DailyGift, ComesOnceADayByTheDayOfTheMonthAndGivesTheButtonsBackWithoutAnAd) {
  Game game;
  // Set before the lobby is entered, so that no ad is ready when the board asks for one.
  Settings::SetString(TestAds::kModeSetting, "none");
  Lobby::EnterAsRegular(game);
  Node* board = Template::Load("DailyRewardPopup").Instantiate(MainUIManager::Instance()->node);
  DailyRewardPopup* gift = board->Get<DailyRewardPopup>();
  const std::string today = Dates::ToText(Dates::Now(), "%Y/%m/%d");
  // Opens the gift and tells whether its board appears. Without a date given, the stored one
  // stands, so a call sees what the one before it wrote.
  const auto offered = [&](const std::string& lastGift) {
    if (!lastGift.empty()) Settings::SetString("DailyReward", lastGift);
    gift->Open();
    game.Wait(0.5f);
    return game.Sees("DailyRewardPopup/Board");
  };
  // With no date stored, the first opening only records today; the second finds that date and
  // offers nothing either.
  Settings::Delete("DailyReward");
  EXPECT_FALSE(offered("")) << "nothing on the first day";
  EXPECT_EQ(Settings::GetString("DailyReward"), today);
  EXPECT_FALSE(offered("")) << "once a day";
  EXPECT_FALSE(offered(Dates::ToText(Dates::Now() - 24h * 28, "%Y/%m/%d"))) << "the same day of another month";

  // Set before the board opens, because its amount is written then.
  gift->prise = 2500;
  // Yesterday's date makes the gift due. The test stops here if it is not, since everything below
  // taps on the board.
  ASSERT_TRUE(offered(Dates::ToText(Dates::Now() - 24h, "%Y/%m/%d")));
  EXPECT_EQ(game.TextOf("DailyRewardPopup/Board/Amount"), "2,500") << "the board shows the gift it gives";
  game.Tap("DailyRewardPopup/Ads");
  game.Step();
  EXPECT_TRUE(game.CanTap("DailyRewardPopup/Get")) << "no ad was ready";
  // Read after the failed ad, so that the difference below is the plain gift and nothing else.
  const int gold = Settings::GetInt("Gold");
  game.Tap("DailyRewardPopup/Get");
  game.Wait(2);
  EXPECT_FALSE(game.Sees("DailyRewardPopup"));
  EXPECT_EQ(Settings::GetInt("Gold"), gold + gift->prise);
}

// An ad skipped before it pays leaves the gift to be taken, plain or with another ad.
TEST(DailyGift, AnAdSkippedBeforeItPaysGivesTheButtonsBack) {
  Game game;
  Lobby::EnterAsRegular(game);
  Node* board = Template::Load("DailyRewardPopup").Instantiate(MainUIManager::Instance()->node);
  // A last gift dated yesterday makes the board appear.
  Settings::SetString("DailyReward", Dates::ToText(Dates::Now() - 24h, "%Y/%m/%d"));
  board->Get<DailyRewardPopup>()->Open();
  game.Wait(0.5f);
  // Taken before the ad, so that any gold paid for a skipped one would show at the end.
  const int gold = Settings::GetInt("Gold");
  game.Tap("DailyRewardPopup/Ads");
  game.Tap("TestAdSheet/Skip");
  game.Step();
  EXPECT_TRUE(game.CanTap("DailyRewardPopup/Get"));
  EXPECT_TRUE(game.CanTap("DailyRewardPopup/Ads"));
  EXPECT_EQ(Settings::GetInt("Gold"), gold);
}

}  // namespace

namespace {

TEST_F(InPopups, AGiftsTitleIsDrawnAsWrittenInAnyScriptAndCutToFit) {
  Node* row = Template::Load("GiftRow").Instantiate(game.Find("HomePage"));
  GiftList* gift = row->Get<GiftList>();
  Text* title = row->Find("Message")->Get<Text>();
  // 600 of a wide letter are sure to be more than the title's box can hold.
  const std::string longTitle(600, 'W');
  const struct {
    std::string written;
    bool cut;
  } cases[] = {{"<color=red>Free</color> gems", false}, {"Спасибо! 감사합니다 ありがとう", false}, {longTitle, true}};
  for (const auto& [written, cut] : cases) {
    gift->TestSetInfo(Data::RewardType::Gem, 5, 0, written, Ago(1h));
    game.Step();
    // The text is kept whole even when its drawing is cut, so the two are checked apart. Tags come
    // back as letters too.
    EXPECT_EQ(title->GetText(), written);
    EXPECT_EQ(title->IsCut(), cut) << written;
  }
  EXPECT_TRUE(qxJsonTable::TakeMissing().empty());
}

}  // namespace

namespace {

TEST_F(InPopups, RebuiltInboxRowsGrowUpIntoTheirPlacesFromBelowOneAfterAnother) {
  Data::GiftBox::list.clear();
  for (int id = 1; id <= 3; ++id) Data::GiftBox::list.push_back({id, "Gift", Data::RewardType::Gem, 5, 0, Ago(1h)});
  Hub().OpenPopup("GiftBoxPopup");
  game.Wait(0.5f);
  GiftBox* box = Hub().Find<GiftBox>();
  // Rebuilds the rows while the popup is open. What follows up to the first wait happens in the
  // same frame, which is the only moment when the rows still stand at their starting height and
  // scale.
  box->ResetList(GiftBox::kGiftTab);
  std::vector<Node*> rows;
  for (Node* row : game.Find("GiftBoxPopup/Panel/List/Content")->Children()) {
    // Inactive nodes under Content are not rows of the new list and would spoil the count.
    if (row->IsActive()) rows.push_back(row);
  }
  ASSERT_EQ(rows.size(), 3u);
  std::vector<float> starts;
  for (const Node* row : rows) {
    EXPECT_EQ(row->LocalScale().y, 0);
    starts.push_back(row->LocalPosition().y);
  }
  // Early enough for the rows to differ: the first is already ahead of the third.
  game.Wait(0.15f);
  EXPECT_GT(rows[0]->LocalScale().y, rows[2]->LocalScale().y) << "the first row grows first";
  game.Wait(1);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(rows[k]->LocalScale().y, 1);
    // Each row ends 80 units above its own start, and up is the direction in which y grows.
    EXPECT_FLOAT_EQ(rows[k]->LocalPosition().y, starts[k] + 80) << "row " << k;
  }
}

// The chest of the reveal flashes white as it opens, and takes its own colours back within a fifth of a second.
TEST_F(InPopups, TheRevealsChestFlashesWhiteAsItOpens) {
  Node* reveal = Scenes::FindNode("RewardReveal");
  reveal->SetActive(true);
  RewardChest* chest = Scenes::FindNode("RewardReveal/Chest")->Get<RewardChest>();
  chest->Drop(2, false);
  game.Wait(0.1f);
  const Node* stage = Scenes::FindNode("RewardReveal/Chest/Stage");
  // The stage holds several chest models, of which the active one is the chest on show.
  const auto shown = std::ranges::find_if(stage->Children(), [](const Node* model) { return model->IsActive(); });
  ASSERT_NE(shown, stage->Children().end());
  const Mesh* box = (*shown)->Find("Box")->Get<Mesh>();
  // Read while the chest is closed, so that its own colour is known before Open changes it.
  const Color before = box->GetMaterial()->emission;
  chest->Open();
  game.Step();
  EXPECT_EQ(box->GetMaterial()->emission, Color{});
  game.Wait(0.3f);
  // The emission comes back with an alpha of 1 whatever it was before, so only the colour itself
  // is compared with the old one.
  EXPECT_EQ(box->GetMaterial()->emission, before.WithAlpha(1));
}

}  // namespace
