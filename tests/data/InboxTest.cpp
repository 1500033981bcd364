// What waits for the player in the lobby, and the seasons beside it: each reply refills its tables in place, and what
// it leaves out stays.
#include <gtest/gtest.h>

#include "data/Attendance.h"
#include "data/BattlePass.h"
#include "data/Championship.h"
#include "data/LoginReward.h"
#include "data/Luckyshot.h"
#include "data/Ranking.h"
#include "data/Reply.h"
#include "data/Reward.h"

namespace OV::Data {
namespace {

Reply operator""_reply(const char* text, std::size_t length) { return Reply::Parse({text, length}); }

// Flattens prizes to {type, num, param} triples of plain integers, so that a whole list can be
// compared with a literal.
std::vector<std::array<int, 3>> Rewards(const auto& prizes) {
  std::vector<std::array<int, 3>> read;
  for (const Prize& prize : prizes) read.push_back({static_cast<int>(prize.type), prize.num, prize.param});
  return read;
}

TEST(LoginReward, EveryRowHasThreeChoicesAndAReplyWithoutInfoKeepsTheStreak) {
  const Reply rewards =
      R"({"table":[{"DAY":3, "TYPE1":2, "NUM1":50}, {"DAY":5, "TYPE3":4, "NUM3":1, "PARAM3":7}]})"_reply;
  LoginReward::SetData(R"({"info":{"continuous_login":4, "day3_received":1}})"_reply);
  // Cleared by hand, so that the rows without info have to set it again. They are sent twice to
  // show that the table is refilled: two rows, not four.
  LoginReward::isAttendance = false;
  LoginReward::SetData(rewards);
  LoginReward::SetData(rewards);
  EXPECT_TRUE(LoginReward::isAttendance);
  EXPECT_EQ(std::tuple(LoginReward::day, LoginReward::reward3_received, LoginReward::reward5_received),
            std::tuple(4, 1, 0));
  ASSERT_EQ(LoginReward::table.size(), 2u);
  EXPECT_EQ(Rewards(LoginReward::table[0].rewards),
            (std::vector<std::array<int, 3>>{{2, 50, 0}, {0, 0, 0}, {0, 0, 0}}));
  // The digit in the key picks the place: TYPE3 lands at index 2, and the choices before it are
  // filled with zeros.
  EXPECT_EQ(Rewards(LoginReward::table[1].rewards), (std::vector<std::array<int, 3>>{{0, 0, 0}, {0, 0, 0}, {4, 1, 7}}));
}

TEST(Attendance, RefillsTheCalendarAndAddsTodaysGrantToWhatIsPending) {
  // The list is static and outlives a test, so leftovers from another one would upset the count of
  // 2 below.
  Reward::list.clear();
  const Reply account = R"({"attendance":{"day":2, "table":[{"DAY":1, "TYPE":1, "PARM":7, "PARAM":8}, {"DAY":2}],
      "result":{"gem":[{"reward":{"type":1, "value":5}}], "chestId":3}}})"_reply;
  Attendance::SetData(account);
  // The calendar is replaced and keeps two days, but each pass adds its gem grant, so the pending
  // list grows to two.
  Attendance::SetData(account);
  EXPECT_EQ(Attendance::day, 2);
  ASSERT_EQ(Attendance::table.size(), 2u);
  // The param comes from PARM, 7, and not from the PARAM beside it.
  EXPECT_EQ(std::pair(Attendance::table[0].day, Attendance::table[0].param), std::pair(1, 7));
  EXPECT_EQ(Reward::list.size(), 2u) << "the account reply's grant is not a fresh set";
  EXPECT_EQ(Reward::chestId, 3);
}

TEST(BattlePass, TakesFlagsOnlyFromAOneAndKeepsTheSeasonWhenOnlyTheStepsArrive) {
  BattlePass::SetData(R"({"info":{"season":3, "step":2, "buy_battlepass":2, "isActive":true, "timeEnd":"null"},
      "table":[{"ID":1, "free_reward":1, "pass_reward":2, "VIP_TYPE":5}]})"_reply);
  // A 2 in buy_battlepass or pass_reward is not a 1 and reads as false, and the text "null"
  // becomes an empty end time.
  EXPECT_FALSE(BattlePass::buyBattlepass);
  EXPECT_EQ(BattlePass::seasonEndTime, "");
  ASSERT_EQ(BattlePass::list.size(), 1u);
  EXPECT_EQ(std::tuple(BattlePass::list[0].freeReward, BattlePass::list[0].passReward, BattlePass::list[0].vipGiftType),
            std::tuple(true, false, RewardType::GolfClub));

  // Without info the season, step and active flag stay. The free_reward that row 1 had before does
  // not carry over to its new row.
  BattlePass::SetData(R"({"table":[{"ID":1}, {"ID":2}]})"_reply);
  EXPECT_EQ(std::tuple(BattlePass::season, BattlePass::step, BattlePass::isSeasonActive), std::tuple(3, 2, true));
  EXPECT_EQ(BattlePass::list.size(), 2u);
  EXPECT_FALSE(BattlePass::list[0].freeReward);
}

TEST(Luckyshot, SortsThePrizesByGameAndDropsOtherGames) {
  Luckyshot::ball = 3;
  // Game 1 feeds the free list and game 2 the premium one, each in the order sent; the row of game
  // 3 goes to neither.
  Luckyshot::SetData(R"([{"GAME_TYPE":1, "NUM":10}, {"GAME_TYPE":2, "NUM":20}, {"GAME_TYPE":1, "NUM":30},
      {"GAME_TYPE":3, "NUM":40}])"_reply);
  ASSERT_EQ(Luckyshot::freeRewardList.size(), 2u);
  EXPECT_EQ(std::pair(Luckyshot::freeRewardList[0].num, Luckyshot::freeRewardList[1].num), std::pair(10, 30));
  ASSERT_EQ(Luckyshot::premiumRewardList.size(), 1u);
  EXPECT_EQ(Luckyshot::premiumRewardList[0].num, 20);

  Luckyshot::SetData("[]"_reply);
  EXPECT_TRUE(Luckyshot::freeRewardList.empty() && Luckyshot::premiumRewardList.empty());
  EXPECT_EQ(Luckyshot::ball, 3);
}

TEST(LastSeason, APlacingWithoutARewardKeepsTheRewardAndAMissingFlagOffersTheClaim) {
  MyLastResultInfo::Clear();
  MyLastResultInfo::SetData(R"({"league":{"rank":5, "reward":{"TYPE":1, "NUM":30}}, "rewardAcquired":true})"_reply);
  // The league's rank moves to 12 while its 30 gems stay, as no new reward comes with it. The
  // missing rewardAcquired turns false although it was true before.
  MyLastResultInfo::SetData(R"({"league":{"rank":12}, "local":{"rank":3}})"_reply);
  EXPECT_EQ(
      std::tuple(MyLastResultInfo::leagueRank, MyLastResultInfo::leagueRewardType, MyLastResultInfo::leagueRewardNum),
      std::tuple(12, RewardType::Gem, 30));
  EXPECT_EQ(std::pair(MyLastResultInfo::localRank, MyLastResultInfo::worldRank), std::pair(3, 0));
  EXPECT_FALSE(MyLastResultInfo::rewardAcquired);

  using Championship::MyLastResultInfo;
  // From the using declaration on, the name means the championship's class, which has a list of
  // rewards. Its flag is also accepted as the text "True".
  MyLastResultInfo::SetData(
      R"({"rank":4, "reward":[{"TYPE":2, "NUM":100, "PARAM":1}], "rewardAcquired":"True"})"_reply);
  EXPECT_TRUE(MyLastResultInfo::rewardAcquired);
  MyLastResultInfo::SetData(R"({"rank":0})"_reply);
  EXPECT_EQ(MyLastResultInfo::rank, 0);
  EXPECT_EQ(Rewards(MyLastResultInfo::rewardList), (std::vector<std::array<int, 3>>{{2, 100, 1}}));
  EXPECT_FALSE(MyLastResultInfo::rewardAcquired);
}

TEST(ChampionshipResult, NamesTheChestOnlyWithAGamesOutcome) {
  // The box number is read from chectId, 2; the chestId of 9 is ignored.
  ChampionshipResult::SetData(R"({"info":{"resultHole":3, "resultTime":61000}, "chectId":2, "chestId":9})"_reply);
  EXPECT_EQ(std::tuple(ChampionshipResult::resultHole, ChampionshipResult::resultTime, ChampionshipResult::rewardBoxId),
            std::tuple(3, 61000, 2));
  EXPECT_EQ(Reward::chestId, 2);
  // Without info the box number is passed over too: it stays 2 and does not become 5.
  ChampionshipResult::SetData(R"({"chectId":5})"_reply);
  EXPECT_EQ(std::pair(ChampionshipResult::resultHole, ChampionshipResult::rewardBoxId), std::pair(3, 2));
}

}  // namespace
}  // namespace OV::Data
