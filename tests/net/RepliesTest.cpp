// What each reply handler writes, at the edges that the stand-in never reaches: keys left out, numbers out of range,
// lists that repeat themselves. Each case starts from caches that a careless handler would get wrong.
#include <gtest/gtest.h>

#include "data/Account.h"
#include "data/BattlePass.h"
#include "data/Box.h"
#include "data/Championship.h"
#include "data/DailyMission.h"
#include "data/Deck.h"
#include "data/GiftBox.h"
#include "data/Items.h"
#include "data/Luckyshot.h"
#include "data/MailBox.h"
#include "data/MatchResults.h"
#include "data/Ranking.h"
#include "data/Shop.h"
#include "data/Skill.h"
#include "data/Spin.h"
#include "net/Await.h"
#include "net/ScriptedServer.h"
#include "net/api/Account.h"
#include "net/api/AdReward.h"
#include "net/api/BattlePass.h"
#include "net/api/Box.h"
#include "net/api/Championship.h"
#include "net/api/Chapter.h"
#include "net/api/DailyMission.h"
#include "net/api/Items.h"
#include "net/api/Luckyshot.h"
#include "net/api/MailBox.h"
#include "net/api/Ranking.h"
#include "net/api/Shop.h"
#include "net/api/Spin.h"
#include "net/api/Tour.h"
#include "services/Settings.h"

namespace {

using namespace OV::Data;
namespace Http = OV::Http;

// A grant of 5 and the balance after it, 105. Cases start with 0 coins, so finding 105 shows that
// the balance was taken from the reply and not added up.
constexpr char kFiveGold[] = R"({"result":{"gold":[{"reward":{"type":2,"value":5},"result":{"gold":105}}]}})";

// One row of the table, run as before, call, check. With a status other than 200 the reply must be
// a bare number, because the test reads the expected error code from it.
struct Case {
  const char* what;
  std::function<void()> before;
  std::function<Outcome()> call;
  std::string reply;
  int status;
  std::function<void()> check;
};

// Slots 1 to 4, so that the replies naming 0 and 5 fall just outside at either end. Box 3 in each
// lets a case see whether a chest was taken out.
void FourLockedSlots() {
  Box::list.clear();
  for (int slot = 1; slot <= 4; ++slot) Box::list.push_back({.slotId = slot, .boxId = 3});
}

// Builds balls 1 and 2 afresh and sets the flag of the first, the one that the equip cases expect
// to stay equipped.
void TwoBalls(bool firstEquipped) {
  GolfBallList::SetData(Reply::Parse("[[1], [2]]"));
  GolfBallList::Get(1)->equiped = firstEquipped;
}

// The single old entry tells the outcomes apart by size: with a reply that grants one reward, 2
// means joined and 1 means replaced, while 0 means that the list was emptied and nothing added.
void OneRewardPending() { Reward::list = {{RewardType::Gem, 1}}; }

// The caches are static and shared, so what one case writes is still there for the next. A case
// therefore sets up what its own check depends on, apart from the coins, gems and rewards that the
// loop clears.
const Case kCases[] = {
    {"a link without an open nick keeps the shown one", [] { Account::nick = "Shown", Account::facebookId = "old"; },
     [] { return Await(Http::Account::SetFacebookId, "t"); }, R"({"nick":"Unique"})", 200,
     [] {
       // The reply's nick goes to nick_unique alone, and the link is also noted in the settings.
       EXPECT_EQ(Settings::GetInt("FacebookLogin", 0), 1);
       EXPECT_EQ(std::tuple(Account::nick, Account::nick_unique, Account::facebookId),
                 std::tuple("Shown", "Unique", ""));
     }},
    {"an unlock of slot 5 changes no slot", FourLockedSlots, [] { return Await(Http::Box::UnlockTreasureChest, 4); },
     R"({"slotId":5, "remainTime":"2030-01-01 00:00:00"})", 200,
     [] { EXPECT_TRUE(std::ranges::all_of(Box::list, &BoxInfo::isLock)); }},
    {"an unlock of slot 0 changes no slot", FourLockedSlots, [] { return Await(Http::Box::UnlockTreasureChest, 1); },
     R"({"slotId":0, "remainTime":"2030-01-01 00:00:00"})", 200,
     [] { EXPECT_TRUE(std::ranges::all_of(Box::list, &BoxInfo::isLock)); }},
    {"a refused opening of a slot that is not there keeps the chest and the target",
     [] { FourLockedSlots(), Reward::chestId = 6; }, [] { return Await(Http::Box::OpenTreasureChest, 7); }, "302", 400,
     [] {
       // The target becomes 7 although the server refused, so it doesn't depend on success. The
       // chest id and the contents of slot 4 do, and stay as they were.
       EXPECT_EQ(std::pair(Box::targetSlotId, Reward::chestId), std::pair(7, 6));
       EXPECT_EQ(Box::Get(4)->boxId, 3);
     }},
    {"a free spin forgets the last match's skills", [] { Skill::skills = {3}, Spin::isAvailable = true; },
     [] { return Await(Http::Spin::GetFreeReward, false); }, "{}", 200,
     [] {
       // The skills are where the two kinds of spin differ. Both use up the availability, even
       // when the reply is an empty object.
       EXPECT_TRUE(Skill::skills.empty());
       EXPECT_FALSE(Spin::isAvailable);
     }},
    {"a gem spin keeps them", [] { Skill::skills = {3}, Spin::isAvailable = true; },
     [] { return Await(Http::Spin::GetGemReward, false); }, "{}", 200,
     [] {
       EXPECT_EQ(Skill::skills, std::vector{3});
       EXPECT_FALSE(Spin::isAvailable);
     }},
    {"a free ad reward joins the rewards still to be shown", OneRewardPending,
     [] { return Await(Http::AdReward::GetFreeReward); }, kFiveGold, 200, [] { EXPECT_EQ(Reward::list.size(), 2u); }},
    {"a watched ad's reward starts a new reveal", OneRewardPending, [] { return Await(Http::AdReward::GetAdReward); },
     kFiveGold, 200,
     [] {
       // The size alone would not tell the new reward from the pending one, which has a num of 1.
       // The assertion also guards the index below.
       ASSERT_EQ(Reward::list.size(), 1u);
       EXPECT_EQ(std::pair(Reward::list[0].num, Account::coin), std::pair(5, std::uint64_t{105}));
     }},
    {"a purchase starts a new reveal", OneRewardPending, [] { return Await(Http::Shop::PurchaseProduct, "receipt"); },
     R"({"giftCount":4})", 200,
     [] {
       // This reply carries no rewards, so the list ends up empty where the watched ad's held one.
       EXPECT_TRUE(Reward::list.empty());
       EXPECT_EQ(GiftBox::giftCount, 4);
     }},
    {"a daily special pays but leaves nothing to reveal", OneRewardPending,
     [] { return Await(Http::Shop::BuyDailySpecial, 1, 4, 2); }, kFiveGold, 200,
     [] { EXPECT_EQ(std::pair(Reward::list.size(), Account::coin), std::pair(std::size_t{0}, std::uint64_t{105})); }},
    {"a refused gold pack keeps the rewards still to be shown", OneRewardPending,
     [] { return Await(Http::Shop::Gold, 1); }, "1102", 400, [] { EXPECT_EQ(Reward::list.size(), 1u); }},
    {"a level-up for an unknown ball still pays and counts",
     [] { DailyMission::list = {{.id = 1, .mission_type = DailyMissionType::UpgradeBall, .num = 3}}; },
     [] { return Await(Http::GolfBall::levelUp, 9); }, R"({"gold":50, "cash":7, "itemInfo":{"itemId":9}})", 200,
     [] {
       // Balances and the mission counter must not hang on finding ball 9: gold goes to coin, cash
       // to gem, and the upgrade is counted once.
       EXPECT_EQ(std::pair(Account::coin, Account::gem), std::pair(std::uint64_t{50}, std::uint64_t{7}));
       EXPECT_EQ(DailyMission::list[0].counter, 1);
     }},
    {"a level-up remembers the pieces from before even when they stay the same",
     [] {
       // The list has to be built first, since the next line writes through the ball that Get
       // finds in it.
       TwoBalls(false);
       GolfBallList::Get(2)->cur_piece = 5;
     },
     [] { return Await(Http::GolfBall::levelUp, 2); },
     R"({"gold":1, "cash":1, "itemInfo":{"itemId":2, "level":3, "cur_piece":5, "needed_piece":9, "lvupGold":100,
         "INCREASE_ACCU":4}})",
     200,
     [] {
       // prev_piece takes the 5 held before the reply, which brings 5 again. The names differ
       // between the two sides: needed_piece ends up in grade_card, and lvupGold in up_price.
       const GolfBall& ball = *GolfBallList::Get(2);
       EXPECT_EQ(std::tuple(ball.level, ball.prev_piece, ball.cur_piece, ball.grade_card, ball.up_price),
                 std::tuple(3, 5, 5, 9, 100));
       EXPECT_EQ(ball.increase_accu, 4);
     }},
    {"equipping with no previous item clears nothing", [] { TwoBalls(true); },
     [] { return Await(Http::GolfBall::setItem, 2); }, R"({"prevItemId":0, "itemId":2})", 200,
     [] { EXPECT_TRUE(GolfBallList::Get(1)->equiped && GolfBallList::Get(2)->equiped); }},
    {"an equip naming an item beyond the list changes nothing", [] { TwoBalls(true); },
     [] { return Await(Http::GolfBall::setItem, 3); }, R"({"prevItemId":1, "itemId":3})", 200,
     [] { EXPECT_TRUE(GolfBallList::Get(1)->equiped); }},
    {"a deck reply with one key changes one slot of the current deck",
     [] {
       // Both decks start out as zeros, so a write to the wrong deck or slot shows up in the
       // check.
       Deck::currentDeckType = DeckType::CHAMPIONSHIP;
       Deck::championship = Deck::pvp = DeckData(Deck::SIZE);
     },
     [] { return Await(Http::Deck::setDeckItem, 3, 6, 7, 2); }, R"({"golfBallId2":7, "prevItemId":1})", 200,
     [] {
       // golfBallId2 counts from 1 and so lands at index 1. Only what the reply names is written:
       // the 6 passed to the call appears nowhere, and the other deck is untouched.
       EXPECT_EQ(Deck::championship.golfball, (std::vector{0, 7, 0, 0}));
       EXPECT_EQ(Deck::championship.character, (std::vector{0, 0, 0, 0}));
       EXPECT_EQ(Deck::pvp.golfball, (std::vector{0, 0, 0, 0}));
       // Put back by hand, because the loop doesn't reset the deck type and later cases would run
       // with the championship deck.
       Deck::currentDeckType = DeckType::PVP;
     }},
    {"a season result without a league placing and none kept has nothing to claim",
     [] { MyLastResultInfo::leagueRank = 0; }, [] { return Await(Http::Ranking::GetMyLastResultInfo); },
     R"({"rewardAcquired":false, "world":{"rank":9, "reward":{"TYPE":1, "NUM":30}}})", 200,
     [] {
       // The reply says false, but with no league placing in it and a kept rank of 0 the result
       // counts as acquired. The world placing is stored all the same. In the next case a kept
       // rank of 3 lets the false stand.
       EXPECT_TRUE(MyLastResultInfo::rewardAcquired);
       EXPECT_EQ(std::pair(MyLastResultInfo::worldRank, MyLastResultInfo::worldRewardNum), std::pair(9, 30));
     }},
    {"a season result without a league placing keeps the one from before", [] { MyLastResultInfo::leagueRank = 3; },
     [] { return Await(Http::Ranking::GetMyLastResultInfo); }, R"({"rewardAcquired":false})", 200,
     [] { EXPECT_EQ(std::pair(MyLastResultInfo::leagueRank, MyLastResultInfo::rewardAcquired), std::pair(3, false)); }},
    {"a championship result without a placing has nothing to claim", [] { Championship::MyLastResultInfo::rank = 0; },
     [] { return Await(Http::Championship::GetMyLastResultInfo); }, R"({"rewardAcquired":false})", 200,
     [] { EXPECT_TRUE(Championship::MyLastResultInfo::rewardAcquired); }},
    {"the league's first-place rewards replace the old ones", [] { LeagueRanking::firstRankRewardInfo.resize(5); },
     [] { return Await(Http::Ranking::GetLeague1stRewardInfo); },
     R"([{"USER_LV_GRADE":1, "TYPE":1, "NUM":5}, {"USER_LV_GRADE":2, "TYPE":2, "NUM":6}, {"USER_LV_GRADE":3}])", 200,
     [] {
       // Three entries in place of five, so the old ones are not kept behind the new. The third
       // has neither TYPE nor NUM and still gets its place.
       ASSERT_EQ(LeagueRanking::firstRankRewardInfo.size(), 3u);
       EXPECT_EQ(LeagueRanking::firstRankRewardInfo[1].num, 6);
     }},
    {"a tour hole without a spin leaves the roulette alone", [] { Spin::isAvailable = false; },
     [] { return Await(Http::Tour::ClearHole, 0, 1, 1, 0); }, R"({"chectId":2})", 200,
     [] { EXPECT_EQ(std::pair(TourResult::holeClearChest, Spin::isAvailable), std::pair(2, false)); }},
    {"a battle that is no win counts as a loss", [] { LoginStat::winPVP = LoginStat::losePVP = 0; },
     [] { return Await(Http::Chapter::BattleEnd, 1, 0, 0, 0); }, R"({"win":2})", 200,
     [] { EXPECT_EQ(std::pair(LoginStat::winPVP, LoginStat::losePVP), std::pair(0, 1)); }},
    {"a lucky-shot start with only balls keeps the tickets",
     [] { Account::luckyshotTicket = 3, Account::luckyshotFreeTicket = 4; },
     [] { return Await(Http::Luckyshot::BeginGame, 1); }, R"({"ball":5})", 200,
     [] {
       // A ticket count that the reply leaves out keeps its value and doesn't drop to 0.
       EXPECT_EQ(std::tuple(Account::luckyshotTicket, Account::luckyshotFreeTicket, Luckyshot::ball),
                 std::tuple(3, 4, 5));
     }},
    {"a claimed mission leaves by the id in the reply, and the points stop at the chest's",
     [] {
       // The call asks for mission 1 while the reply names 2, so the one left over shows which id
       // was followed.
       DailyMission::list = {{.id = 1}, {.id = 2}};
       DailyMission::pointRewardNeedValue = 120;
     },
     [] { return Await(Http::DailyMission::GainDailyMissionReward, 1); },
     R"({"lvup":false, "missionId":2, "dailyMissionPoint":500})", 200,
     [] {
       // Mission 1 stays, and the 500 points are cut to the 120 that the chest needs.
       ASSERT_EQ(DailyMission::list.size(), 1u);
       EXPECT_EQ(std::pair(DailyMission::list[0].id, DailyMission::point), std::pair(1, 120));
     }},
    {"mission points never fall below 0", [] { DailyMission::point = 30; },
     [] { return Await(Http::DailyMission::GainDailyMissionReward, 1); }, R"({"dailyMissionPoint":-4})", 200,
     [] { EXPECT_EQ(DailyMission::point, 0); }},
    {"a deleted notice goes wherever it stands",
     [] {
       // The same seq stands at both ends, so a handler that stopped at the first match would
       // leave two notices.
       MailBox::list = {{.seq = 1}, {.seq = 2}, {.seq = 1}};
     },
     [] { return Await(Http::MailBox::DeleteMailBox, 1); }, R"({"seq":1})", 200,
     [] {
       ASSERT_EQ(MailBox::list.size(), 1u);
       EXPECT_EQ(MailBox::list[0].seq, 2);
     }},
    {"a pass reward without its step still pays, and marks nothing",
     [] {
       BattlePass::list = {{.step = 1}, {.step = 2}};
     },
     [] { return Await(Http::BattlePass::GetReward, 1, Http::BattlePass::kPassGift); }, kFiveGold, 200,
     [] {
       // The reward is paid from the reply alone. Step 1, though named in the call, gets neither
       // mark, because the reply doesn't name it.
       EXPECT_EQ(Reward::list.size(), 1u);
       EXPECT_FALSE(BattlePass::list[0].passReward || BattlePass::list[0].freeReward);
     }},
    {"a gem unlock starts the step afresh",
     [] {
       // Each step has its own battlePoint, so the maximum of 30 can only come from step 3, the
       // one in the reply.
       BattlePass::list = {
           {.step = 1, .battlePoint = 10}, {.step = 2, .battlePoint = 20}, {.step = 3, .battlePoint = 30}};
       BattlePass::point = 17;
     },
     [] { return Await(Http::BattlePass::UnlockStepByGem, 3); }, R"({"step":3, "gem":40})", 200,
     [] {
       // The 17 points gathered before are dropped, not carried into the new step. The gems become
       // the 40 of the reply, as a balance and not as a price.
       EXPECT_EQ(std::tuple(BattlePass::step, BattlePass::point, BattlePass::maxPoint), std::tuple(3, 0, 30));
       EXPECT_EQ(Account::gem, 40u);
     }},
};

// Runs the table against a single scripted server. The trace names the case in any failure, as all
// of them share the same lines here.
TEST(Replies, WriteWhatTheyCarryAndNothingMore) {
  ScriptedServer server;
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.what);
    // Cleared ahead of before(), which may put a pending reward back into the list.
    Account::coin = Account::gem = 0;
    Reward::list.clear();
    each.before();
    // The answer has to be in place before the call, since Await returns only when the request has
    // ended.
    server.Answer(each.reply, each.status);
    // A refusal hands its own number to the callback: status 400 with "1102" gives 1102, while a
    // 200 gives 0.
    EXPECT_EQ(each.call().code, each.status == 200 ? 0 : std::stoi(each.reply));
    each.check();
  }
  Loop::Reset();
}

}  // namespace
