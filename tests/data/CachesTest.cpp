// The rules that a well-formed reply never shows: what a cache keeps, resets or works out when parts are missing.
#include <gtest/gtest.h>

#include "data/Account.h"
#include "data/AdReward.h"
#include "data/Badges.h"
#include "data/Box.h"
#include "data/Championship.h"
#include "data/Chapter.h"
#include "data/DailyMission.h"
#include "data/GiftBox.h"
#include "data/MatchResults.h"
#include "data/RankingUserInfo.h"
#include "data/Reply.h"
#include "data/Shop.h"
#include "data/Spin.h"
#include "data/Tour.h"

namespace OV::Data {
namespace {

Reply operator""_reply(const char* text, std::size_t length) { return Reply::Parse({text, length}); }

// An empty reply leaves the gem, popup and daily tables as they were, while premiumDeal falls to
// false and the starter pack counts as purchased.
TEST(Shop, KeepsAbsentTablesButWithdrawsAbsentOffers) {
  Shop::SetData(
      R"({"premiumDeal":false, "starterPack":{"gem":5}, "tableGem":[{}, {"NUM":9}], "PopupStore3":{"ID":4, "NUM":2},
      "dailySpecial":{"PRICE_3":30, "timeEnd":"2999-01-01 00:00:00"}})"_reply);
  // The key's presence sets this flag: the value sent is false.
  EXPECT_TRUE(Shop::premiumDeal);
  EXPECT_FALSE(Shop::staterPackInfo.isPurchased);
  EXPECT_FALSE(Shop::CheckNewDailySpecial());

  Shop::SetData("{}"_reply);
  EXPECT_FALSE(Shop::premiumDeal);
  EXPECT_TRUE(Shop::staterPackInfo.isPurchased);
  // The row carries no ID, so it is numbered by its place in the table, 2.
  EXPECT_EQ(Shop::gemTable.at(1).itemId, 2);
  EXPECT_EQ(Shop::popupStoreTable3.size(), 1u);
  EXPECT_EQ(Shop::dailySpecialTable.at(2).price, 30);

  // An end time in the past makes the check true; one in 2999, or none at all, makes it false,
  // even beside newList.
  Shop::SetDataDailySpecial(R"({"timeEnd":"2001-01-01 00:00:00"})"_reply);
  EXPECT_TRUE(Shop::CheckNewDailySpecial()) << "run out";
  Shop::SetDataDailySpecial(R"({"newList":true})"_reply);
  EXPECT_FALSE(Shop::CheckNewDailySpecial()) << "no end time";
}

TEST(Shop, KeepsThePriceTextsThatAReplyLeavesOutAndReadsTheOneCardOfferAsOne) {
  Shop::SetData(R"({"starterPack":{"gem":1, "priceInfo":{"PRICE":"$1", "PRICE_BEFORE":"$2", "MULTIPLE":3}},
      "PopupStore1":[{"ID":1}, {"ID":2}, {"ID":3}], "PopupStore3":{"ID":4, "TYPE":5, "PARAM":6}})"_reply);
  // The pack names gem but no priceInfo, so gem moves to 2 while the earlier price text and
  // multiple stay.
  Shop::SetData(R"({"starterPack":{"gem":2}})"_reply);
  EXPECT_EQ(std::tuple(Shop::staterPackInfo.gem, Shop::staterPackInfo.price, Shop::staterPackInfo.price_multiple),
            std::tuple(2, "$1", 3));
  EXPECT_EQ(Shop::popupStoreTable1.size(), 3u);
  ASSERT_EQ(Shop::popupStoreTable3.size(), 1u);
  EXPECT_EQ(std::pair(Shop::popupStoreTable3[0].type, Shop::popupStoreTable3[0].param),
            std::pair(RewardType::GolfClub, 6));

  // An offer that is off today arrives as an empty value, and must not show a card of nothing.
  Shop::SetData(R"({"PopupStore3":[]})"_reply);
  EXPECT_TRUE(Shop::popupStoreTable3.empty());
}

TEST(Box, AlwaysHasFourSlotsAndIgnoresOthers) {
  // Slots count from 1 to 4. Slot 1 has no lock key and reads as locked, while slot 3 has the
  // value 2 and does not. An update for slot 9 still returns that id.
  Box::SetData(R"({"slot2":7, "lock2":1, "slot3":2, "lock3":2})"_reply);
  ASSERT_EQ(Box::list.size(), 4u);
  EXPECT_TRUE(Box::Get(1)->isLock);
  EXPECT_FALSE(Box::Get(3)->isLock);
  EXPECT_EQ(Box::UpdateData(R"({"slotId":9, "CHEST":1})"_reply), 9);

  Box::SetTargetSlot(2);
  // There is no slot 9, so chestId still names the box of slot 2.
  Box::SetTargetSlot(9);
  Box::ClearTargetSlot();
  EXPECT_EQ(Reward::chestId, 7);
  EXPECT_EQ(Box::Get(2)->boxId, 7);
}

TEST(Spin, NeverStopsOffItsWheel) {
  // Two rows allow the indexes 0 and 1, so 2 and -1 both become 0. The next reply has no tables,
  // and its index 1 is good for the rows kept from this one.
  Spin::SetData(R"({"freeTable":[{},{}], "gemTable":[{},{}], "freeIndex":2, "gemIndex":-1})"_reply);
  EXPECT_EQ(std::pair(Spin::freeSpinIndex, Spin::gemSpinIndex), std::pair(0, 0));
  Spin::SetData(R"({"freeIndex":1})"_reply);
  EXPECT_EQ(Spin::freeSpinIndex, 1);
}

TEST(Ranking, NumbersRowsAndReadsOnlyWholeTrophyLists) {
  Ranking page;
  page.SetData(R"({"ranking":[{"rank":17, "trophyList":[1,2,3,4,5,6]}, {"trophyList":[1,2,3,4,5,6,7]}],
      "myRank":{"rank":40, "trophyList":[8]}})"_reply);
  page.SetData(R"({"myRank":{"trophyList":[]}, "hallOfFame":[{"rank":3, "rankDate":"May"}]})"_reply);
  ASSERT_EQ(page.list.size(), 2u);
  // A row's own rank wins, and a row without one takes its place in the list. Six trophies leave
  // champinonshipTrophy at 0, while seven fill totalFirstPlace.
  EXPECT_EQ(std::tuple(page.list[0].rank, page.list[0].worldTop100, page.list[0].champinonshipTrophy),
            std::tuple(17, 5, 0));
  EXPECT_EQ(std::tuple(page.list[1].rank, page.list[1].leagueTrophy, page.list[1].totalFirstPlace),
            std::tuple(2, 2, 7));
  // The missing rank drops to 0 instead of keeping 40, but an empty trophy list leaves the earlier
  // 8.
  EXPECT_EQ(std::pair(page.myRank.rank, page.myRank.worldTrophy), std::pair(0, 8));
  EXPECT_EQ(Ranking::hallOfFame.at(0).rank, 0);

  ChampionshipInfo::SetData(R"({"myRank":{"hole":9}})"_reply);
  EXPECT_EQ(Championship::Ranking::myRank.hole, 0) << "nothing is read without the season";
}

TEST(RankingUserInfo, OnlyTheFirstSlotsLevelsHaveNoNumber) {
  // The first slot's level key has no digit, so 3 is taken and the 9 under cLevel1 is ignored.
  RankingUserInfo::SetData(R"({"cLevel":3, "cLevel1":9, "golfballId4":6, "gbLevel4":2})"_reply);
  EXPECT_EQ(RankingUserInfo::deck[0].characterLevel, 3);
  EXPECT_EQ(std::pair(RankingUserInfo::deck[3].ballId, RankingUserInfo::deck[3].ballLevel), std::pair(6, 2));
}

// Both ends of a range count, and the last fitting row in table order wins. Level 3 fits chapters
// 1 and 3 and selects 3; level 6 is past the end of chapter 3 and falls back to 1; level 8 fits
// none, which leaves a null pointer.
TEST(Chapter, SelectsTheLastStadiumThatTheLevelMayEnter) {
  const Reply stadiums =
      R"([{"CHAPTER":1, "ENTER_LV":1, "ENTER_MAX_LV":6}, {"CHAPTER":2, "ENTER_LV":7, "ENTER_MAX_LV":7},
      {"CHAPTER":3, "ENTER_LV":3, "ENTER_MAX_LV":5}])"_reply;
  for (const auto& [level, chapter] : {std::pair(2, 1), {3, 3}, {5, 3}, {6, 1}, {7, 2}, {8, 0}}) {
    Account::level = level;
    Chapter::SetData(stadiums);
    EXPECT_EQ(Chapter::currentChapter ? Chapter::currentChapter->chapter : 0, chapter) << level;
  }
}

TEST(MatchResults, ARewardDoesNotOutliveItsGame) {
  BattleResult::SetData(R"({"levelupReward":{"TYPE":1, "NUM":5}, "winReward":{"reward":[{"TYPE":5, "NUM":2}]}})"_reply);
  EXPECT_EQ(BattleResult::specialReward.type, RewardType::GolfClub);
  // This reply names neither earlier reward, so both must be emptied, or the previous game's
  // prizes would be shown again.
  BattleResult::SetData(R"({"chapterReward":{"TYPE":1, "NUM":20}})"_reply);
  EXPECT_EQ(BattleResult::levelReward.type, RewardType::None);
  EXPECT_EQ(BattleResult::specialReward.num, 0);

  Tour::SetData(R"([{"BOX_1":5, "BOX_3":7, "bestHole":4}])"_reply);
  // As with the shop's premiumDeal, presence decides: the value is false and nextTour becomes
  // true.
  TourResult::SetData(R"({"nextTour":false})"_reply);
  EXPECT_TRUE(TourResult::nextTour);
  EXPECT_EQ(BattleResult::chapterReward.num, 0);
  EXPECT_EQ(TourResult::recordHole(), 0) << "no tour is open";
  TourResult::SetData(R"({"result":{"clearHole":4, "totalUsedBall":9, "rewardGold":50}})"_reply);
  // Without a result the figures 4, 9 and 50 of the finished game stay, but the absent nextTour is
  // reset.
  TourResult::SetData(R"({"chapterReward":{"TYPE":2, "NUM":10}})"_reply);
  EXPECT_EQ(std::tuple(TourResult::resultHole, TourResult::resultBallCount, TourResult::reward, TourResult::nextTour),
            std::tuple(4, 9, 50, false));
  EXPECT_EQ(TourResult::tourReward.num, 10);
  EXPECT_EQ(Tour::list[0].AddRewardTotalCount(), 1);
}

TEST(DailyMission, AClaimReplacesTheMissionInItsPlaceOrRemovesIt) {
  DailyMission::SetData(R"({"dailyMissionPoint":-5, "dailyMissionPointRewardNeeded":120,
      "dailyMissionPointRewardGet":2, "list":[{"ID":1, "MISSION_TYPE":1}, {"ID":2, "MISSION_TYPE":5},
      {"ID":3, "MISSION_TYPE":2}]})"_reply);
  EXPECT_EQ(DailyMission::point, 0);
  EXPECT_FALSE(DailyMission::pointRewardGained);
  // The match is by MISSION_TYPE, not by ID: type 5 puts mission 7 in the place of mission 2. No
  // listed mission has type 4, so mission 8 is not added, and removing the unknown id 9 changes
  // nothing.
  DailyMission::UpdateInfoByType(R"({"ID":7, "MISSION_TYPE":5, "NUM":3, "counter":5})"_reply);
  DailyMission::UpdateInfoByType(R"({"ID":8, "MISSION_TYPE":4})"_reply);
  DailyMission::RemoveById(1);
  DailyMission::RemoveById(9);
  std::vector<std::pair<int, DailyMissionType>> missions;
  for (const DailyMissionInfo& mission : DailyMission::list) missions.emplace_back(mission.id, mission.mission_type);
  EXPECT_EQ(missions, (decltype(missions){{7, DailyMissionType::WatchAd}, {3, DailyMissionType::UpgradeCharacter}}));
  EXPECT_TRUE(DailyMission::list[0].IsComplete());

  // Unlike the shop's tables, a mission list that is absent is emptied.
  DailyMission::SetData("{}"_reply);
  EXPECT_EQ(std::tuple(DailyMission::list.size(), DailyMission::pointRewardNeedValue, DailyMission::pointRewardBoxId),
            std::tuple(0u, 0, 0));
}

TEST(Badges, FollowMissionsAndGifts) {
  const Object hub;
  int refreshes = 0;
  Badges::changed.Connect(&hub, [&] { ++refreshes; });
  DailyMission::SetData(R"({"dailyMissionPoint":150, "dailyMissionPointRewardNeeded":120,
      "list":[{"MISSION_TYPE":1, "NUM":1}, {"MISSION_TYPE":1, "NUM":1}]})"_reply);
  // Both missions want one game, and a single game completes just one of them.
  DailyMission::IncreaseCounter(DailyMissionType::PlayGame);
  DailyMission::IncreaseCounter(DailyMissionType::WatchAd);
  EXPECT_EQ(DailyMission::point, 120);
  EXPECT_EQ(DailyMission::GetCompleteCount(), 1);

  GiftBox::SetData(R"({"list":[{"seq":1}, {"seq":2}, {"seq":1}]})"_reply);
  GiftBox::UpdateGiftCount(R"({"giftCount":2})"_reply);
  GiftBox::UpdateGiftCount("{}"_reply);
  // Neither a reported count of 2 nor a reply without a count takes away from the three listed
  // gifts.
  EXPECT_EQ(GiftBox::GetGiftCount(), 3);
  GiftBox::Remove(1);
  EXPECT_EQ(GiftBox::GetGiftCount(), 2);
  // Seven calls touch missions or gifts and three refreshes are expected, so some of them pass
  // without a signal.
  EXPECT_EQ(refreshes, 3);
}

TEST(AdReward, KeepsACoolDownThatTheReplyLeavesOut) {
  AdReward::SetData(R"({"table":[{"PARM":2, "PARAM":3}], "flyingRewardTable":[{"PARM":2, "PARAM":3, "available":true}],
      "info":{"adBoxAvailable":true, "adBoxRemainTime":"2030-01-01 00:00:00", "adRewardRemainTime":"2030-01-01 00:00:00"}})"_reply);
  AdReward::SetData(R"({"info":{}})"_reply);
  // The two tables read different keys: list takes its param from PARM, the flying table from
  // PARAM. Both outlive a reply that holds just info.
  EXPECT_EQ(std::pair(AdReward::list.at(0).param, AdReward::flyingRewardTable.at(0).param), std::pair(2, 3));
  EXPECT_TRUE(AdReward::IsAvailableFlyingReward());
  EXPECT_FALSE(AdReward::adBoxAvailable);
  // Absent keys of info are not treated alike: adBoxAvailable falls to false and
  // adRewardRemainTime is emptied, but this time is kept.
  EXPECT_EQ(AdReward::adBoxRemainTime, "2030-01-01 00:00:00");
  EXPECT_EQ(AdReward::adRewardRemainTime, "");
}

}  // namespace
}  // namespace OV::Data
