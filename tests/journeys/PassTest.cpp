// The battle pass as a player meets it: both tracks claimed, the pass bought through the test store, and a step
// skipped for gems. What the screen shows is what the server holds.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/Account.h"
#include "data/BattlePass.h"
#include "data/Reward.h"
#include "engine/ui/Image.h"
#include "foundation/Dates.h"
#include "foundation/qxJsonTable.h"
#include "harness/Lobby.h"
#include "journeys/ShopJourney.h"
#include "localserver/game/Calendar.h"
#include "shell/popup/MessagePopup.h"
#include "shop/StorePrice.h"
#include "shop/pass/BattlePassBuyPopup.h"
#include "shop/pass/BattlePassList.h"
#include "shop/pass/BattlePassPage.h"

namespace {

using namespace std::chrono_literals;
namespace Data = OV::Data;

constexpr char kPage[] = "BattlePassPage";

// Call EnterAtStep first: it writes the pass into the player's record before the page is drawn.
// The tests then compare what the page shows, through paths built by Row, with that record, read
// by Server and Taken.
struct BattlePass : testing::Test {
  Game game;

  // The default is an explicit array because plain braces would make a null json rather than an
  // empty list.
  void EnterAtStep(int step, const nlohmann::json& freeTaken = nlohmann::json::array()) {
    Lobby::EnterAsRegular(game, [&](nlohmann::json& player) {
      // The whole pass is replaced, and without "bought", so each test starts with the paid track
      // locked. The season is worked out from the server's present time, so that the pass belongs
      // to the running one.
      player["pass"] = {{"season", LocalServer::kPassSeasons.At(Lobby::ServerTimeIn(0s))},
                        {"step", step},
                        {"points", 5},
                        {"freeTaken", freeTaken}};
    });
    game.Tap("HomePage/BattlePass");
    game.WaitFor(Row(1, "FreeItem"));
    game.Wait(1);  // the bar of the current step fills
  }

  // Row(4, "GemButton") gives "BattlePassPage/Step4/GemButton". Steps count from 1 here, while
  // Data::BattlePass::list counts from 0.
  static std::string Row(int step, const std::string& part) {
    return std::string(kPage) + "/Step" + std::to_string(step) + "/" + part;
  }
  std::int64_t Server(const char* balance) const { return game.Player()[balance].get<std::int64_t>(); }
  bool Taken(const char* track, int step) const {
    // Kept in a local so that begin and end come from the same array.
    const nlohmann::json taken = game.Player()["pass"][track];
    return std::find(taken.begin(), taken.end(), step) != taken.end();
  }
  // The counters need a moment to reach their new values. dump() writes a whole number as bare
  // digits, so the labels must show no separators.
  void CountersSettle() {
    game.Wait(2);
    EXPECT_EQ(game.TextOf("TopBar/Gold/Value"), game.Player()["gold"].dump());
    EXPECT_EQ(game.TextOf("TopBar/Gems/Value"), game.Player()["gems"].dump());
  }
};

TEST_F(BattlePass, ClaimsBothTracksOnceThePassIsBoughtThroughTheStore) {
  EnterAtStep(3);
  EXPECT_EQ(game.TextOf("BattlePassPage/Header/Level/Number"), "3");
  EXPECT_EQ(game.TextOf("BattlePassPage/Header/Gauge/Label"), "5/" + std::to_string(Data::BattlePass::maxPoint));
  EXPECT_FALSE(game.CanTap(Row(4, "FreeItem")));

  // Step 1's free gold flies to the counter, and nothing of it waits for a reveal.
  const std::int64_t gold = Server("gold");
  game.Tap(Row(1, "FreeItem"));
  game.WaitFor(Row(1, "ImgFreeCheck"));
  EXPECT_TRUE(Taken("freeTaken", 1));
  // Step 1 is entry 0 of the list.
  EXPECT_EQ(Server("gold"), gold + Data::BattlePass::list[0].giftNum);
  EXPECT_TRUE(Data::Reward::list.empty());
  EXPECT_FALSE(game.CanTap(Row(1, "FreeItem")));
  CountersSettle();

  // A locked pass reward offers the pass, without the chain's "don't show again".
  game.Tap(Row(1, "BattlePassItem"));
  game.WaitFor("BattlePassBuyPopup/Buy");
  EXPECT_FALSE(game.Sees("BattlePassBuyPopup/StopToggle"));
  // If the store knows no price, the label is expected to be a question mark.
  EXPECT_EQ(game.TextOf("BattlePassBuyPopup/Buy/Price"), StorePrice::Current("golf_battlepass").value_or("?"));
  // A second tap on the way buys nothing more.
  const int errors = ShopJourney::ErrorsHeard();
  game.Tap("BattlePassBuyPopup/Buy");
  // Called directly on the popup, with no wait after the tap, so the second request comes while
  // the first is still open.
  game.Find("BattlePassBuyPopup")->Get<BattlePassBuyPopup>()->onBuyRelease();
  game.Tap("TestStoreSheet/Buy");
  game.WaitFor("MessagePopup/Message");
  EXPECT_EQ(game.TextOf("MessagePopup/Message"), MessagePopup::ErrorText(2000));
  // The success text is fetched through ErrorText like a failure's, so the count of error sounds
  // is what tells the two apart.
  EXPECT_EQ(ShopJourney::ErrorsHeard(), errors) << "the pass bought sounds like a failure";
  game.Tap("MessagePopup/Ok");
  // Time for a second sheet or message to appear, had the second request got through.
  game.Wait(1);
  EXPECT_FALSE(game.Sees("TestStoreSheet"));
  EXPECT_FALSE(game.Sees("MessagePopup"));
  EXPECT_TRUE(game.Player()["pass"]["bought"]);
  EXPECT_FALSE(game.Sees(Row(1, "ImgLock")));
  EXPECT_FALSE(game.CanTap("BattlePassPage/Header/BuyPass"));

  // A ticket opens the reveal of its kind, a chest the chest's.
  const std::int64_t tickets = Server("magicTickets");
  game.Tap(Row(1, "BattlePassItem"));
  // The ticket makes exactly one reveal. What a chest holds can vary, so for step 3 only a minimum
  // of one is asked.
  EXPECT_EQ(Lobby::TapThroughReveal(game), 1);
  game.WaitFor(Row(1, "ImgBpCheck"));
  EXPECT_EQ(Server("magicTickets"), tickets + Data::BattlePass::list[0].vipGiftNum);
  EXPECT_TRUE(Taken("paidTaken", 1));
  game.Tap(Row(3, "BattlePassItem"));
  EXPECT_GE(Lobby::TapThroughReveal(game), 1);
  game.WaitFor(Row(3, "ImgBpCheck"));
  EXPECT_TRUE(Taken("paidTaken", 3));
  EXPECT_TRUE(Data::Reward::list.empty());

  // Steps out of reach stay shut on both tracks.
  EXPECT_FALSE(game.CanTap(Row(4, "BattlePassItem")));
  EXPECT_FALSE(Taken("paidTaken", 4));
}

TEST_F(BattlePass, SkipsAStepForTheGemsThatThePreviousStepNames) {
  EnterAtStep(3);
  // Entry 2 belongs to step 3: the price of reaching step 4 is kept with the step being left.
  const int price = Data::BattlePass::list[2].gemUnlock;
  const std::int64_t gems = Server("gems");

  // Too few gems: the screen says so and asks the server nothing.
  Data::Account::gem = price - 1;
  // Only the game's own counter was lowered. The record still holds its full gems, so an unchanged
  // step and balance there show that the purchase stopped on the screen's side.
  game.Tap(Row(3, "GemButton"));
  EXPECT_EQ(game.TextOf("NoticeGemBuyBattlepass/Buy/Value"), std::to_string(price));
  game.Tap("NoticeGemBuyBattlepass/Buy");
  EXPECT_EQ(game.TextOf("MessagePopup/Message"), MessagePopup::ErrorText(1102));
  game.Tap("MessagePopup/Ok");
  EXPECT_EQ(game.Player()["pass"]["step"], 3);
  EXPECT_EQ(Server("gems"), gems);
  // The confirmation is still open under the message, so with the balance restored its button can
  // be tapped again at once.
  Data::Account::gem = static_cast<std::uint64_t>(gems);

  game.Tap("NoticeGemBuyBattlepass/Buy");
  game.WaitUntil([&] { return !game.Sees("NoticeGemBuyBattlepass"); }, "the confirmation to close");
  game.Wait(1);
  EXPECT_EQ(game.Player()["pass"]["step"], 4);
  EXPECT_EQ(Server("gems"), gems - price);
  EXPECT_EQ(game.TextOf("BattlePassPage/Header/Level/Number"), "4");
  // The 5 points of step 3 are not carried over; the gauge starts from zero against the new step's
  // own goal, entry 3.
  EXPECT_EQ(game.TextOf("BattlePassPage/Header/Gauge/Label"),
            "0/" + std::to_string(Data::BattlePass::list[3].battlePoint));
  EXPECT_FALSE(game.Sees(Row(3, "UnlockBar")));
  EXPECT_TRUE(game.CanTap(Row(4, "FreeItem")));
  EXPECT_TRUE(game.CanTap(Row(4, "GemButton")));
  CountersSettle();

  // Two taps in one frame claim the new step's free reward once, and no refusal shows.
  const std::int64_t before = Server("gold") + Server("gems");
  BattlePassList* row = game.Find(std::string(kPage) + "/Step4")->Get<BattlePassList>();
  // The handlers are called directly because waiting for a tap could let a frame pass between the
  // two.
  row->OnFreeItem();
  row->OnFreeItem();
  game.WaitFor(Row(4, "ImgFreeCheck"));
  game.Wait(1);
  EXPECT_FALSE(game.Sees("MessagePopup"));
  EXPECT_TRUE(Taken("freeTaken", 4));
  EXPECT_EQ(Server("gold") + Server("gems"), before + Data::BattlePass::list[3].giftNum);
}

TEST_F(BattlePass, ARefusedClaimShowsTheErrorAndLeavesTheRowAsItWas) {
  EnterAtStep(3);
  // Taken on another device since this page was drawn.
  game.EditPlayer([](nlohmann::json& player) { player["pass"]["freeTaken"] = {2}; });
  // Read after the edit above, which changes the record but not the page, so row 2 still offers
  // its reward.
  const std::int64_t gold = Server("gold"), gems = Server("gems");
  game.Tap(Row(2, "FreeItem"));
  EXPECT_EQ(game.TextOf("MessagePopup/Message"), MessagePopup::ErrorText(301));
  // An empty panel means that no reward is flying to the counters for a claim that was refused.
  EXPECT_TRUE(game.Find("EffectPanel")->Children().empty());
  EXPECT_FALSE(game.Sees("RewardReveal"));
  game.Tap("MessagePopup/Ok");
  game.Wait(1);
  // The row keeps its state from before the tap, even though the record now lists step 2 as taken:
  // a refusal does not mark it as claimed.
  EXPECT_FALSE(game.Sees(Row(2, "ImgFreeCheck")));
  EXPECT_TRUE(game.CanTap(Row(2, "FreeItem")));
  EXPECT_EQ(Server("gold"), gold);
  EXPECT_EQ(Server("gems"), gems);
}

TEST_F(BattlePass, ALastStepReachedShowsTheTrackComplete) {
  // Step 30 is the last, so there is no next step to fill the gauge for or to buy with gems. Its
  // free reward and the pass itself must still be on offer.
  EnterAtStep(30);
  EXPECT_EQ(game.TextOf("BattlePassPage/Header/Gauge/Label"), "Complete");
  EXPECT_TRUE(game.Sees("BattlePassPage/Header/Level/Check"));
  EXPECT_TRUE(game.CanTap("BattlePassPage/Header/BuyPass"));
  EXPECT_FALSE(game.CanTap(Row(30, "GemButton")));
  EXPECT_TRUE(game.CanTap(Row(30, "FreeItem")));
}

TEST_F(BattlePass, AStepThatNeedsNoPointsAndASeasonThatIsOverLeaveAUsableHeader) {
  EnterAtStep(2);
  auto* page = game.Find(kPage)->Get<BattlePassPage>();
  // With 5 points held, the gauge would have to show 5 out of 0. The expected result is an empty
  // bar, not the outcome of a division by zero.
  Data::BattlePass::maxPoint = 0;
  // The season ended an hour ago, so the time left is negative; the label must stop at 0 minutes
  // and 0 seconds.
  Data::BattlePass::seasonEndTime = Dates::ToText(Dates::Now() - 1h);
  // Both values have to be in place before this call, which draws the header again from them.
  page->SetBattleGauge();
  game.Wait(0.5f);
  EXPECT_EQ(game.Find("BattlePassPage/Header/Gauge/Fill")->Get<Image>()->fill, 0);
  EXPECT_EQ(game.TextOf("BattlePassPage/Header/Season/Remain"), Localized("Main_Lang", "TIMER_M_S", 0, 0));
  // A claim must still go through from the page in this state.
  game.Tap(Row(2, "FreeItem"));
  game.WaitFor(Row(2, "ImgFreeCheck"));
}

}  // namespace
