/*
 * Feeds server replies to Account::SetData and checks the values, dates, stamina and daily
 * counters that come out. Account, Deck, Settings and LoginStat are shared state, so each test
 * sets what it reads, and the fixture pins the clock so that time differences are exact.
 */
#include "data/Account.h"

#include <gtest/gtest.h>

#include "data/Deck.h"
#include "data/Reply.h"
#include "engine/core/Clock.h"
#include "foundation/qxUtil.h"
#include "services/Settings.h"

namespace OV::Data {
namespace {

using namespace std::chrono_literals;

// Starts each test at noon on 10 May 2030 and clears the server time offset afterwards, which
// would otherwise shift the dates of later tests.
class AccountTest : public testing::Test {
 protected:
  AccountTest() { Clock::Simulate(std::chrono::sys_days(2030y / 5 / 10) + 12h); }
  ~AccountTest() override { qxUtil::timeOffset = 0; }
};

TEST_F(AccountTest, ReadsTheNestedCountersAndThenTheFlatOnes) {
  // A maxExp of 0 brings exp down to 0, and the gold is a string too large for 32 bits.
  Account::SetData(Reply::Parse(R"({"nick":"abc", "nick_open":null, "exp":50, "maxExp":0, "gold":"5000000000",
      "interstitial_level":0, "skipRewardAds":2, "googlePlaystore":"g", "deck_champ":{"characterId1":3},
      "stamina":{"stamina":4, "StaminaRefillMinute":5, "skinTicket":2}})"));
  EXPECT_EQ(Account::nick, "abc");
  EXPECT_EQ(Account::exp, 0);
  EXPECT_EQ(Account::coin, 5'000'000'000u);
  EXPECT_EQ(Account::stamina, 4);
  EXPECT_EQ(Account::interstitial_level, 0);
  EXPECT_TRUE(Account::skipRewardAds);
  EXPECT_EQ(Deck::championship.character, (std::vector{3, 1, 1, 1}));

  // The flat stamina replaces the nested 4, but the flat refill time of 7 does not replace 5. The
  // absent interstitial_level becomes 2, while the deck is kept.
  Account::SetData(Reply::Parse(R"({"stamina":9, "StaminaRefillMinute":7})"));
  EXPECT_EQ(Account::stamina, 9);
  EXPECT_EQ(Account::staminaRefillMinute, 5);
  EXPECT_EQ(Account::magicBoxTicket, 2);
  EXPECT_EQ(Account::interstitial_level, 2);
  EXPECT_EQ(Deck::championship.character[0], 3);
  EXPECT_EQ(Settings::GetInt("GoogleLogin"), 1);
}

TEST_F(AccountTest, ConvertsDatesByTheLastReadableServerTime) {
  Account::SetData(Reply::Parse(R"({"serverTime":"2001-01-01 00:00:00", "seasonEndTime":"2001-01-01 02:00:00"})"));
  EXPECT_EQ(qxUtil::GetElapseTime(Account::seasonEndTime), -7200);
  // "soon" is no date, so the offset from the first reply still holds and the end is one hour
  // ahead. Times to come are negative.
  Account::SetData(Reply::Parse(R"({"serverTime":"soon", "seasonEndTime":"2001-01-01 01:00:00"})"));
  EXPECT_EQ(qxUtil::GetElapseTime(Account::seasonEndTime), -3600);
}

TEST_F(AccountTest, StaminaRegeneratesInWholePeriodsUpToItsCap) {
  // A negative span gives a date in the future.
  const auto ago = [](std::chrono::seconds span) { return Dates::ToText(Dates::Now() - span); };
  // 750 seconds hold two whole periods of five minutes, so 3 becomes 5. Forty minutes add 8 but
  // stop at 10, while a stored 12 stays. Eleven minutes ahead take off 2, and nine hours ahead
  // stop at 0. A period of zero or less, or an unreadable date, leaves the stored value, even -2.
  const struct {
    int stored, minutes;
    std::string updated;
    int expected;
  } cases[] = {{3, 5, ago(750s), 5}, {3, 5, ago(40min), 10}, {12, 5, ago(40min), 12}, {3, 5, ago(-11min), 1},
               {3, 5, ago(-9h), 0},  {3, 0, ago(40min), 3},  {3, -5, ago(40min), 3},  {3, 5, "null", 3},
               {3, 5, "", 3},        {3, 5, "soon", 3},      {-2, 5, "soon", -2},     {-2, 5, ago(40min), 6}};
  Account::maxStamina = 10;
  for (const auto& [stored, minutes, updated, expected] : cases) {
    Account::stamina = stored;
    Account::staminaRefillMinute = minutes;
    Account::staminaUpdateTime = updated;
    EXPECT_EQ(Account::Stamina(), expected) << stored << " at " << updated << ", every " << minutes;
  }
}

TEST_F(AccountTest, ShowsTheBestTrophyAndTheChosenPicture) {
  Account::SetData(Reply::Parse(R"({"collectionLeagueTrophyGold":2, "collectionWorldTrophyBronze":1,
      "collectionChampionshipTrophyGold":3, "profileThum":1, "facebookId":"77"})"));
  EXPECT_EQ(Account::GetTrophyId(), 4);
  // Just the golds count: 2 and 3, without the bronze.
  EXPECT_EQ(Account::totalFirstPlace(), 5);
  EXPECT_EQ(Account::GetProfileThumId(), "77");
  // Without facebookId the picture falls back to "1", and the earlier trophies no longer count.
  Account::SetData(Reply::Parse(R"({"collectionLocalTrophyGold":1, "profileThum":1})"));
  EXPECT_EQ(Account::GetTrophyId(), 0);
  EXPECT_EQ(Account::GetProfileThumId(), "1");
}

TEST_F(AccountTest, TodaysCountersStartAgainOnANewDayOnly) {
  // The first call settles today's date, so that the second finds the same day and keeps the 2.
  LoginStat::UpdateLoginStat();
  LoginStat::winPVP = 2;
  LoginStat::UpdateLoginStat();
  EXPECT_EQ(LoginStat::winPVP, 2);
  Clock::Skip(24h);
  LoginStat::UpdateLoginStat();
  EXPECT_EQ(LoginStat::winPVP, 0);
}

}  // namespace
}  // namespace OV::Data
