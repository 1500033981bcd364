// The free-reward popup as a player meets it: gold that comes back on its timer, and rewards for watched ads that come
// back at the day's reset. What the screen shows is what the server holds.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/AdReward.h"
#include "data/Reward.h"
#include "engine/ui/Button.h"
#include "foundation/qxJsonTable.h"
#include "harness/Lobby.h"
#include "services/Settings.h"
#include "services/ads/TestAds.h"
#include "shell/popup/MessagePopup.h"
#include "shell/popup/PopUpController.h"
#include "shop/free/FlyingRewardPage.h"
#include "shop/free/FreeRewardPopup.h"

namespace {

using namespace std::chrono_literals;
namespace Data = OV::Data;

struct FreeRewards : testing::Test {
  Game game;

  std::int64_t Gold() const { return game.Player()["gold"].get<std::int64_t>(); }
  void Open() {
    game.Tap("HomePage/FreeRewards");
    game.WaitFor("FreeRewardPopup/FreeBtn");
    game.Wait(0.5f);
  }
  void GoldSettles() {
    game.Wait(2);
    EXPECT_EQ(game.TextOf("TopBar/Gold/Value"), game.Player()["gold"].dump());
  }
  // The popup offers no skip right, its free gold sits in the middle, and an ad reward pays without the ad.
  void ExpectTheSkipRightInForce() {
    EXPECT_FALSE(game.Sees("FreeRewardPopup/SkipAds"));
    EXPECT_EQ(game.Find("FreeRewardPopup/FreeBtn")->LocalPosition().x, 0);

    const std::int64_t gold = Gold();
    game.Wait(3);
    game.Tap("FreeRewardPopup/Row1/Get");
    WaitForOff("FreeRewardPopup/Row1/Get", "the ad reward to be taken");
    EXPECT_FALSE(game.Sees("TestAdSheet"));
    EXPECT_EQ(Gold(), gold + Data::AdReward::list.at(1).num);
  }
  // Its button stays shown, and no longer takes taps.
  void WaitForOff(const std::string& button, const std::string& what) {
    game.WaitUntil([&] { return !game.WaitFor(button)->Get<Button>()->interactable; }, what);
    game.Wait(0.5f);
  }
  // Away for so long that the game starts again through its boot scene.
  void ComeBackAfter(std::chrono::minutes absence) {
    game.Minimise(absence);
    game.WaitForScene("UI");
    game.WaitFor("HomePage/FreeRewards");
    game.Wait(1);
    // A new day greets the player first, with a popup or two.
    for (int greeting = 0; greeting < 5 && !game.CanTap("HomePage/FreeRewards"); ++greeting) {
      const Node* popup = PopUpController::curOpenPopup ? PopUpController::curOpenPopup->node : nullptr;
      Node* away = popup ? popup->Find("Close") : nullptr;
      if (popup && (!away || !away->IsActiveInScene())) away = popup->Find("Ok");
      if (away) game.Tap(away);
      game.Wait(1);
    }
  }
};

TEST_F(FreeRewards, TheFreeGoldAndAnAdRewardEachPayAgainWhenTheirTimeComesRound) {
  Lobby::EnterAsRegular(game);
  Open();
  const int freeGold = Data::AdReward::list.at(0).num;
  const Data::AdRewardInfo firstAd = Data::AdReward::list.at(1);
  ASSERT_EQ(firstAd.type, Data::RewardType::Gold);
  EXPECT_EQ(game.TextOf("FreeRewardPopup/TimeTxt"), "Collect");
  EXPECT_EQ(game.TextOf("FreeRewardPopup/FreeBtn/Amount"), "+ " + std::to_string(freeGold));
  EXPECT_FALSE(game.CanTap("FreeRewardPopup/Row2/Get"));  // the server pays its ads in order

  // A second tap in the same frame asks for nothing more, so no refusal shows.
  std::int64_t gold = Gold();
  game.Tap("FreeRewardPopup/FreeBtn");
  game.Find("FreeRewardPopup")->Get<FreeRewardPopup>()->OnFreeRelease();
  WaitForOff("FreeRewardPopup/FreeBtn", "the free gold to be taken");
  EXPECT_EQ(Gold(), gold + freeGold);
  EXPECT_FALSE(game.Sees("MessagePopup"));
  EXPECT_TRUE(Data::Reward::list.empty());
  EXPECT_EQ(game.TextOf("FreeRewardPopup/TimeTxt"), "1h 59m");
  GoldSettles();

  gold = Gold();
  game.Wait(3);  // for the ad to load
  game.Tap("FreeRewardPopup/Row1/Get");
  game.Tap("TestAdSheet/Watch");
  WaitForOff("FreeRewardPopup/Row1/Get", "the ad reward to be taken");
  EXPECT_EQ(Gold(), gold + firstAd.num);
  EXPECT_EQ(game.Player()["today"]["adRewards"], 1);
  EXPECT_TRUE(game.CanTap("FreeRewardPopup/Row2/Get"));
  GoldSettles();

  // Two hours on, the gold is free again; the ads are not, until the day's reset.
  ComeBackAfter(121min);
  Open();
  EXPECT_EQ(game.TextOf("FreeRewardPopup/TimeTxt"), "Collect");
  gold = Gold();
  game.Tap("FreeRewardPopup/FreeBtn");
  WaitForOff("FreeRewardPopup/FreeBtn", "the free gold to be taken again");
  EXPECT_EQ(Gold(), gold + freeGold);
  EXPECT_FALSE(game.CanTap("FreeRewardPopup/Row1/Get"));
  game.Tap("FreeRewardPopup/Close");

  ComeBackAfter(16h);
  Open();
  EXPECT_TRUE(game.CanTap("FreeRewardPopup/Row1/Get"));
  gold = Gold();
  game.Wait(3);
  game.Tap("FreeRewardPopup/Row1/Get");
  game.Tap("TestAdSheet/Watch");
  WaitForOff("FreeRewardPopup/Row1/Get", "the ad reward of the new day");
  EXPECT_EQ(Gold(), gold + firstAd.num);
  GoldSettles();
}

TEST_F(FreeRewards, ARefusedClaimShowsTheErrorAndNothingFlies) {
  Lobby::EnterAsRegular(game);
  Open();
  // The server has already paid it elsewhere, though this screen still offers it.
  game.EditPlayer([](nlohmann::json& player) { player["freeGoldAt"] = Lobby::ServerTimeIn(1h); });
  const std::int64_t gold = Gold();
  game.Tap("FreeRewardPopup/FreeBtn");
  game.WaitFor("MessagePopup/Message");
  EXPECT_EQ(game.TextOf("MessagePopup/Message"), MessagePopup::ErrorText(302));
  EXPECT_TRUE(game.Find("EffectPanel")->Children().empty());
  EXPECT_EQ(Gold(), gold);
  game.Tap("MessagePopup/Ok");
  EXPECT_TRUE(game.Sees("FreeRewardPopup"));
}

TEST_F(FreeRewards, AnOwnerOfTheSkipRightIsPaidWithoutTheAdButOnlyWhenOneIsReady) {
  Lobby::EnterAsRegular(game, [](nlohmann::json& player) { player["owns"] = {"golf_skiprewardads"}; });
  Open();
  ExpectTheSkipRightInForce();
}

// Bought from the popup's own offer, the right takes effect there at once: no offer left, the free gold centred.
TEST_F(FreeRewards, BuyingTheSkipRightFromThePopupTakesAwayItsOfferAtOnce) {
  Lobby::EnterAsRegular(game);
  Open();
  const float freeX = game.Find("FreeRewardPopup/FreeBtn")->LocalPosition().x;
  ASSERT_NE(freeX, 0);
  game.Tap("FreeRewardPopup/SkipAds");
  game.Tap("SkipRewardAdsPopup/Buy");
  game.Tap("TestStoreSheet/Buy");
  game.WaitFor("MessagePopup/Message");
  EXPECT_EQ(game.TextOf("MessagePopup/Message"), MessagePopup::ErrorText(2000));
  game.Tap("MessagePopup/Ok");
  game.WaitUntil([&] { return !game.Sees("SkipRewardAdsPopup"); }, "the offer to close");
  EXPECT_TRUE(game.Sees("FreeRewardPopup"));
  ExpectTheSkipRightInForce();
}

TEST_F(FreeRewards, WithNoAdReadyEvenAnOwnerOfTheSkipRightIsToldSoAndPaidNothing) {
  Settings::SetString(TestAds::kModeSetting, "none");
  Lobby::EnterAsRegular(game, [](nlohmann::json& player) { player["owns"] = {"golf_skiprewardads"}; });
  Open();
  const std::int64_t gold = Gold();
  game.Wait(3);
  game.Tap("FreeRewardPopup/Row1/Get");
  EXPECT_EQ(game.TextOf("MessagePopup/Message"), Localized("Error_Lang", "NO_RESPOND_AD_1"));
  game.Tap("MessagePopup/Ok");
  game.Wait(1);
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(game.Player()["today"]["adRewards"], 0);
  EXPECT_TRUE(game.CanTap("FreeRewardPopup/Row1/Get"));
}

TEST_F(FreeRewards, MoreAdRewardsThanRowsAndTimesThatAreNoDatesLeaveAUsableScreen) {
  Lobby::EnterAsRegular(game);
  Data::AdReward::list.resize(9, Data::AdReward::list.back());
  Data::AdReward::list[0].available = false;
  Data::AdReward::freeRewardRemainTime.clear();
  Data::AdReward::adRewardRemainTime.clear();
  Open();
  EXPECT_EQ(game.TextOf("FreeRewardPopup/TimeTxt"), "");
  EXPECT_EQ(game.TextOf("FreeRewardPopup/RemainTxt"), "");
  EXPECT_TRUE(game.Sees("FreeRewardPopup/Row5"));
  EXPECT_FALSE(game.CanTap("FreeRewardPopup/FreeBtn"));
  game.Tap("FreeRewardPopup/Close");
  game.WaitUntil([&] { return !game.Sees("FreeRewardPopup"); }, "the popup to close");
}

// The heights that a node covers on the screen.
std::pair<float, float> HeightsOf(const Node& node) {
  const Rect rect = node.LocalRect();
  return {node.ToWorld(Vec3(rect.min, 0)).y, node.ToWorld(Vec3(rect.max, 0)).y};
}

// Whichever lane it takes, bobbing included, it never hides the play button, the modes' names and locks, or the chests.
TEST_F(FreeRewards, TheFlyingRewardKeepsOffWhatThePlayerMustRead) {
  Lobby::EnterAsRegular(game, [](nlohmann::json& player) { player["level"] = 2; });
  auto* page = game.Find("FlyingRewardPage")->Get<FlyingRewardPage>();
  ASSERT_TRUE(game.Sees("LockedChampionship/Unlocks"));
  for (int draw = 0; draw < 40; ++draw) {
    page->Init();
    ASSERT_TRUE(page->Current());
    const auto [low, high] = HeightsOf(*page->Current());
    for (const char* readable : {"HomePage/Play", "LockedChampionship/Unlocks", "LockedTour/Unlocks", "Slot2"}) {
      const auto [from, to] = HeightsOf(*game.Find(readable));
      EXPECT_TRUE(high + 50 <= from || low >= to) << readable << " under a reward at " << low << " to " << high;
    }
  }
}

TEST_F(FreeRewards, TheFlyingRewardCrossesTheLobbyAndPaysForAWatchedAd) {
  Lobby::EnterAsRegular(game);
  auto* page = game.Find("FlyingRewardPage")->Get<FlyingRewardPage>();
  ASSERT_TRUE(page->Current());
  EXPECT_GT(std::abs(page->Current()->LocalPosition().x), 540);  // it comes from beyond the edge
  game.Wait(25);
  const std::string id = page->Current()->name.substr(std::string("Reward").size());
  const std::int64_t gold = Gold(), gems = game.Player()["gems"].get<std::int64_t>();
  game.TapAt(Vec2(page->Current()->Position()));
  game.Tap("TestAdSheet/Watch");
  EXPECT_GE(Lobby::TapThroughReveal(game), 1);
  const nlohmann::json taken = game.Player()["today"]["flyingTaken"];
  EXPECT_EQ(taken, nlohmann::json::array({std::stoi(id)}));
  if (id == "1") EXPECT_EQ(game.Player()["gems"].get<std::int64_t>(), gems + Data::AdReward::flyingRewardTable[0].num);
  if (id == "2") EXPECT_EQ(Gold(), gold + Data::AdReward::flyingRewardTable[1].num);
  EXPECT_FALSE(game.Sees("FlyingRewardPage"));
}

}  // namespace
