// The shop's offers and pages as a player meets them: the home page's chain of packs, the daily special, chests and
// gold for gems, the right to skip ads, the free offer, the remove-ads popup and the thank-you banner.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/Account.h"
#include "data/AdReward.h"
#include "data/Reward.h"
#include "data/Shop.h"
#include "engine/core/Format.h"
#include "engine/ui/Pointer.h"
#include "foundation/qxJsonTable.h"
#include "foundation/qxUtil.h"
#include "harness/Lobby.h"
#include "journeys/ShopJourney.h"
#include "net/api/Checkout.h"
#include "net/api/Shop.h"
#include "services/Settings.h"
#include "services/ads/TestAds.h"
#include "services/store/TestStore.h"
#include "shell/home/HomePopupChain.h"
#include "shell/hub/MainUIManager.h"
#include "shell/popup/MessagePopup.h"
#include "shop/OrvantaAdManager.h"
#include "shop/popups/ProductPopups.h"

namespace {

using namespace ShopJourney;

// The home page's chain offers the packs in their daily turns, and a ticked box keeps one away.
TEST_F(Shop, TheHomeChainOffersThePacksInTurnAndADismissedOneStaysAway) {
  Lobby::EnterAsRegular(game, OnDay(DayWhere([](int day) { return OnShow(day, 2); })));
  const auto hub = MainUIManager::Instance();
  Settings::SetString("POPUP_ROTATION_DATE", qxUtil::GetDate());
  Settings::SetInt("POPUP_ROTATION", 1);
  Data::LoginStat::playCount = 2;  // the day's second match has been played
  HomePopupChain::OpenNext(*hub);
  game.WaitFor("StarterPackPopup");
  EXPECT_EQ(game.TextOf("StarterPackPopup/Buy/Price/Value"), "$1.99");
  game.Tap("StarterPackPopup/DontShow");
  EXPECT_EQ(Settings::GetInt("DONT_SHOW_STARTERPACK"), 1);
  game.Tap("StarterPackPopup/DontShow");
  EXPECT_FALSE(Settings::Has("DONT_SHOW_STARTERPACK"));
  game.Tap("StarterPackPopup/DontShow");
  game.Tap("StarterPackPopup/Close");
  game.WaitUntil([&] { return !game.Sees("StarterPackPopup"); }, "the pack to close");

  Data::LoginStat::playCount = 4;
  HomePopupChain::OpenNext(*hub);
  game.WaitFor("PremiumDealPopup");
  EXPECT_EQ(game.TextOf("PremiumDealPopup/ChestTxt"), Localized("Shop_Lang", "CHEST_5") + " x 10");
  game.Tap("PremiumDealPopup/Close");
  game.WaitUntil([&] { return !game.Sees("PremiumDealPopup"); }, "the deal to close");

  // Another day's second match: the starter pack's turn again, but the player asked not to see it.
  Settings::SetString("POPUP_ROTATION_DATE", "");
  Settings::SetInt("POPUP_ROTATION", 4);
  Data::LoginStat::playCount = 2;
  HomePopupChain::OpenNext(*hub);
  game.Wait(1);
  EXPECT_FALSE(game.Sees("StarterPackPopup"));

  // Two wins and a loss today bring the special offers, the three cards first.
  Data::LoginStat::winPVP = 2;
  Data::LoginStat::losePVP = 1;
  Data::LoginStat::playCount = 3;
  HomePopupChain::OpenNext(*hub);
  game.WaitFor("SpecialProductPopup2");
  EXPECT_EQ(game.TextOf("SpecialProductPopup2/Buy/Price/Value"), "$19.99");
}

// The day's three cards: each sells five times, for gems, and says so when it is gone.
TEST_F(Shop, ADailySpecialSellsFiveTimesForGemsAndThenIsSoldOut) {
  Lobby::EnterAsRegular(game, [](json& player) { player["gems"] = 5000; });
  OpenShop(game);
  const Data::DailySpecialInfo offer = Data::Shop::dailySpecialTable.at(0);
  const json start = game.Player();
  game.Tap("ShopPage/Daily/Slot0");
  for (int left = 4; left >= 0; --left) {
    game.Tap("ShopDaily/BuyBtn");
    // The whole card pops for each purchase, not only its picture.
    game.WaitUntil([&] { return game.Find("ShopDaily/Card")->LocalScale().x > 1.05f; }, "the card to pop");
    game.WaitUntil([&] { return game.TextOf("ShopDaily/CountTxt") == "x " + std::to_string(left); }, "one fewer");
  }
  EXPECT_EQ(game.TextOf("ShopDaily/BuyBtn/Price/Value"), Localized("Shop_Lang", "SOLDOUT"));
  EXPECT_FALSE(game.CanTap("ShopDaily/BuyBtn"));
  const json after = game.Player();
  EXPECT_EQ(after["gems"], start["gems"].get<int>() - 5 * offer.price);
  EXPECT_GT(PiecesOf(after, offer.type, offer.num) + 0, PiecesOf(start, offer.type, offer.num));
  EXPECT_TRUE(Data::Reward::list.empty());
  game.Tap("ShopDaily/Close");
  game.WaitUntil([&] { return !game.Sees("ShopDaily"); }, "the popup to close");
  EXPECT_EQ(game.TextOf("ShopPage/Daily/Slot0/Price"), Localized("Shop_Lang", "SOLDOUT"));
  EXPECT_FALSE(game.CanTap("ShopPage/Daily/Slot0"));
  WaitForCounters(game, after);

  // A watched ad brings three new cards, once a day.
  game.Wait(3);  // for the ad to load
  game.Tap("ShopPage/Daily/RefreshBtn");
  game.Tap("TestAdSheet/Watch");
  game.WaitUntil([] { return Data::Shop::dailyRefresh != 0; }, "the new cards");
  EXPECT_NE(game.TextOf("ShopPage/Daily/Slot0/Price"), Localized("Shop_Lang", "SOLDOUT"));
  EXPECT_FALSE(game.CanTap("ShopPage/Daily/RefreshBtn"));
}

// A daily special's popup closed at once after a purchase opens again clean: its burst and its "-1" played their part.
TEST_F(Shop, ADailySpecialClosedAtOnceOpensAgainWithoutItsLastBurst) {
  Lobby::EnterAsRegular(game, [](json& player) { player["gems"] = 5000; });
  OpenShop(game);
  game.Tap("ShopPage/Daily/Slot0");
  game.Tap("ShopDaily/BuyBtn");
  game.WaitUntil([&] { return game.Sees("ShopDaily/PurchaseFx"); }, "the purchase's burst");
  game.Tap("ShopDaily/Close");
  game.WaitUntil([&] { return !game.Sees("ShopDaily"); }, "the popup to close");
  game.Tap("ShopPage/Daily/Slot0");
  game.WaitFor("ShopDaily/BuyBtn");
  game.Wait(1);
  EXPECT_FALSE(game.Sees("ShopDaily/PurchaseFx"));
  EXPECT_FALSE(game.Sees("ShopDaily/MinusLabel"));
}

// Chests and gold are sold for gems; the server charges, and the screen shows what came.
TEST_F(Shop, ChestsAndGoldSellForGems) {
  Lobby::EnterAsRegular(game, [](json& player) { player["gems"] = 2000; });
  OpenShop(game);
  const Data::ShopBoxInfo chest = Data::Shop::shopBoxTable.back();
  json before = game.Player();
  game.Tap("ShopPage/Chests/Grid/Chest" + std::to_string(chest.boxId) + "/Buy");
  EXPECT_EQ(game.TextOf("ShopChestPopup/Items/Value"), Localized("Shop_Lang", "5_ITEMS", chest.boxId < 3 ? 5 : 8));
  game.Tap("ShopChestPopup/Buy");
  EXPECT_GT(Lobby::TapThroughReveal(game), 0);
  json after = game.Player();
  EXPECT_EQ(after["gems"], before["gems"].get<int>() - chest.price);
  EXPECT_GT(after["gold"].get<int>(), before["gold"].get<int>());

  const Data::GoldInfo pack = Data::Shop::goldTable.at(1);
  before = after;
  game.Tap("ShopPage/GoldPacks/Grid/Gold2/Buy");
  EXPECT_EQ(game.TextOf("ShopCoinPopup/AmountTxt"), "+" + std::to_string(pack.num));
  const int errors = ErrorsHeard();
  game.Tap("ShopCoinPopup/Buy");
  CloseMessage(game, 2000);
  EXPECT_EQ(ErrorsHeard(), errors) << "gold bought sounds like a failure";
  after = game.Player();
  EXPECT_EQ(after["gems"], before["gems"].get<int>() - std::stoi(pack.price));
  EXPECT_EQ(after["gold"], before["gold"].get<int>() + pack.num);
  EXPECT_TRUE(Data::Reward::list.empty());
  WaitForCounters(game, after);

  // The free chest opens at once, and then waits for its time.
  ASSERT_TRUE(Data::AdReward::freeBoxAvailable);
  game.Tap("ShopPage/FreeChest");
  EXPECT_GT(Lobby::TapThroughReveal(game), 0);
  EXPECT_FALSE(game.CanTap("ShopPage/FreeChest"));
  EXPECT_NE(game.TextOf("ShopPage/FreeChest/Caption"), Localized("Main_Lang", "CHEST_OPEN"));
}

// The right to skip ads pays an ad's reward without the ad, though one must still be ready, and ends the
// interstitials.
TEST_F(Shop, TheRightToSkipAdsPaysWithoutTheAdAndEndsInterstitials) {
  Lobby::EnterAsRegular(game);
  ASSERT_TRUE(game.Sees("HomePage/BtnNoAds"));
  // Bought from the free rewards, which drop their skip-ads button at once; the home page its no-ads button.
  MainUIManager::Instance()->OpenFreeRewardPopup();
  game.Tap("FreeRewardPopup/SkipAds");
  game.Tap("SkipRewardAdsPopup/Buy");
  game.Tap("TestStoreSheet/Buy");
  CloseMessage(game, 2000);
  game.WaitFor("FreeRewardPopup/FreeBtn");
  EXPECT_FALSE(game.Sees("FreeRewardPopup/SkipAds"));
  game.Tap("FreeRewardPopup/Close");
  game.WaitUntil([&] { return !game.Sees("FreeRewardPopup"); }, "the free rewards to close");
  EXPECT_FALSE(game.Sees("HomePage/BtnNoAds"));
  EXPECT_TRUE(Data::Account::IsSkipRewardAds());
  EXPECT_EQ(Settings::GetInt(OrvantaAdManager::PremiumId), 1);
  game.Wait(3);  // for the ads to load
  EXPECT_FALSE(OrvantaAdManager::Instance->ShowInterstitial());
  OpenShop(game);
  ASSERT_TRUE(Data::AdReward::adBoxAvailable);
  game.Tap("ShopPage/RareChest");
  EXPECT_FALSE(game.Sees("TestAdSheet"));
  EXPECT_GT(Lobby::TapThroughReveal(game), 0);
}

// The top bar's plus buttons lead to the shop's gems and gold.
TEST_F(Shop, ThePlusButtonsScrollTheShopToTheGemsAndTheGold) {
  Lobby::EnterAsRegular(game);
  const auto inView = [&](const char* path) {
    const Node* section = game.Find(path);
    return section && Pointer::FindPointOn(section).has_value();
  };
  game.Tap("TopBar/Gems");
  game.WaitUntil([&] { return inView("ShopPage/Gems/Grid/Gem1/Buy"); }, "the gems in view");
  game.Tap("TopBar/Gold");
  game.WaitUntil([&] { return inView("ShopPage/GoldPacks/Grid/Gold1/Buy"); }, "the gold in view");
}

// Skipping ads still needs an ad to be ready: with none, the ad chest says so and the server gives nothing.
TEST_F(Shop, SkippingAdsStillNeedsAnAdToBeReady) {
  Settings::SetString(TestAds::kModeSetting, "none");
  Lobby::EnterAsRegular(game, [](json& player) { player["owns"] = {"golf_skiprewardads"}; });
  ASSERT_TRUE(Data::Account::IsSkipRewardAds());
  OpenShop(game);
  const json before = game.Player();
  game.Tap("ShopPage/RareChest");
  game.WaitFor("MessagePopup/Message");
  EXPECT_EQ(game.TextOf("MessagePopup/Message"), Localized("Error_Lang", "NO_RESPOND_AD_1"));
  game.Tap(kThanks);
  EXPECT_EQ(game.Player()["adChestAt"], before["adChestAt"]);
  EXPECT_FALSE(game.Sees("RewardReveal"));
}

// The packs' own popups sell as the shop's panels do: the starter pack flies its gems and gold and opens its chest,
// the premium deal sends its chests to the gift box; and the shop stops offering both.
TEST_F(Shop, ThePacksPopupsSellTheirPacksAndTheShopStopsOfferingThem) {
  Lobby::EnterAsRegular(game);
  const auto hub = MainUIManager::Instance();
  json before = game.Player();
  ASSERT_TRUE(hub->OpenPopupStarterPack());
  game.Tap("StarterPackPopup/Buy");
  game.Tap("TestStoreSheet/Buy");
  EXPECT_GT(Lobby::TapThroughReveal(game), 0);
  game.WaitUntil([&] { return !game.Sees("StarterPackPopup"); }, "the pack to close");
  EXPECT_EQ(game.Player()["gems"], before["gems"].get<int>() + Data::Shop::staterPackInfo.gem);
  EXPECT_FALSE(hub->OpenPopupStarterPack());

  before = game.Player();
  ASSERT_TRUE(hub->OpenPremiumDealPopup());
  game.Tap("PremiumDealPopup/Buy");
  game.Tap("TestStoreSheet/Buy");
  CloseMessage(game, 2000);
  game.WaitUntil([&] { return !game.Sees("PremiumDealPopup"); }, "the deal to close");
  EXPECT_EQ(game.Player()["gifts"].size(), before["gifts"].size() + 10);
  EXPECT_TRUE(Data::Reward::list.empty());
  EXPECT_FALSE(hub->OpenPremiumDealPopup());
  OpenShop(game);
  EXPECT_FALSE(game.Sees("ShopPage/StarterPack"));
  EXPECT_FALSE(game.Sees("ShopPage/PremiumDeal"));
}

// A player who cuts the starter pack's moment short, while its gems and gold still fly, loses nothing: the reveal
// shows its goods, the pack goes from sale, a second tap asks for no payment, and no reward is left pending.
TEST_F(Shop, AStarterPackLeftAtOnceStillShowsItsGoodsAndGoesFromSale) {
  struct Way {
    const char* name;
    std::function<void(Game&)> open;
    const char* buy;
    const char* leave;
  };
  const Way ways[] = {
      {"on the shop page, left by the bottom bar", OpenShop, "ShopPage/StarterPack/Buy", "BottomBar/Home"},
      {"in its popup, closed", [](Game&) { ASSERT_TRUE(MainUIManager::Instance()->OpenPopupStarterPack()); },
       "StarterPackPopup/Buy", "StarterPackPopup/Close"},
  };
  Lobby::SignUpRegular(game);
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    game.EditPlayer([](json& player) { player["owns"] = json::array(); });
    Lobby::Enter(game);
    way.open(game);
    game.Tap(way.buy);
    game.Tap("TestStoreSheet/Buy");
    game.WaitUntil([] { return Data::Shop::staterPackInfo.isPurchased; }, "the server's answer");
    const int goods = static_cast<int>(Data::Reward::list.size());
    EXPECT_GT(goods, 0);
    game.Tap(way.buy);
    EXPECT_FALSE(game.Sees("TestStoreSheet"));
    game.Tap(way.leave);
    EXPECT_EQ(Lobby::TapThroughReveal(game), goods);
    game.WaitUntil([&] { return !game.Sees("RewardReveal"); }, "the reveal to end");
    EXPECT_TRUE(Data::Reward::list.empty());
    EXPECT_FALSE(game.Sees("StarterPackPopup"));
    EXPECT_FALSE(MainUIManager::Instance()->OpenPopupStarterPack());
    OpenShop(game);
    game.Wait(0.5f);
    EXPECT_FALSE(game.Sees("ShopPage/StarterPack"));
  }

  // Away for long right after buying: the game starts again from the boot, which has the goods in the balances, so
  // nothing stays pending and the pack is no longer offered.
  game.EditPlayer([](json& player) { player["owns"] = json::array(); });
  Lobby::Enter(game);
  OpenShop(game);
  game.Tap("ShopPage/StarterPack/Buy");
  game.Tap("TestStoreSheet/Buy");
  game.WaitUntil([] { return Data::Shop::staterPackInfo.isPurchased; }, "the server's answer");
  game.Minimise(std::chrono::minutes(10));
  game.WaitForScene("UI");
  game.Wait(1);
  EXPECT_TRUE(Data::Reward::list.empty());
  EXPECT_TRUE(Data::Shop::staterPackInfo.isPurchased);
  OpenShop(game);
  game.Wait(0.5f);
  EXPECT_FALSE(game.Sees("ShopPage/StarterPack"));

  // News of a maintenance waits for the reveal, and then comes: the goods left nothing pending behind them.
  game.EditPlayer([](json& player) { player["owns"] = json::array(); });
  Lobby::Enter(game);
  game.ConfigureServer({{"maintenance", {{"until", "2099-01-01 00:00:00"}}}});
  OpenShop(game);
  game.Tap("ShopPage/StarterPack/Buy");
  game.Tap("TestStoreSheet/Buy");
  game.WaitUntil([] { return Data::Shop::staterPackInfo.isPurchased; }, "the server's answer");
  game.Tap("BottomBar/Home");
  EXPECT_GT(Lobby::TapThroughReveal(game), 0);
  game.WaitFor("MessagePopup/Message");
  EXPECT_EQ(game.TextOf("MessagePopup/Message"), Localized("OS_error_Lang", "107"));
}

// The free offer is claimed with a plain call, no store, and its thanks lead straight into the next offer.
TEST_F(Shop, TheFreeOfferIsClaimedWithoutTheStoreAndLeadsToTheNextOffer) {
  Lobby::EnterAsRegular(game, OnDay(DayWhere([](int day) { return OnShow(day, 6); })));
  const json before = game.Player();
  const Goods goods = FromTable(Table(6));
  ASSERT_FALSE(Table(7).empty());
  ASSERT_TRUE(MainUIManager::Instance()->OpenSpecialProductPopup(6));
  game.Tap("SpecialProductPopup1/Buy");
  game.WaitFor("MessagePopup/Message");
  EXPECT_FALSE(game.Sees("TestStoreSheet"));
  EXPECT_EQ(game.TextOf("MessagePopup/Message"), Localized("Error_Lang", "POP_GET_CODE_GIFT_1"));
  game.Tap(kThanks);
  game.WaitFor("SpecialProductPopup4/Buy");
  EXPECT_EQ(game.TextOf("SpecialProductPopup4/BarTxt"), Localized("BattlePass_Lang", "S_OFFER_DES_3", 4));
  ExpectGranted(goods, before, game.Player());
  EXPECT_TRUE(Data::Reward::list.empty());
}

// The shop's last section leads to the two pages that nothing else opens. A purchase cancelled at the store takes
// the remove-ads popup's spinner down and leaves the popup as usable as it was.
TEST_F(Shop, TheRemoveAdsPopupWaitsForTheStoreAndACancelLeavesItUsable) {
  Lobby::EnterAsRegular(game);
  OpenShop(game);
  game.Tap("ShopPage/More/RemoveAds");
  game.Tap("InAppPopup/Buy");
  EXPECT_EQ(game.TextOf("TestStoreSheet/Product"), OrvantaAdManager::kProductIDNonConsumable);
  EXPECT_TRUE(game.Sees("InAppPopup/Loading"));
  game.Tap("TestStoreSheet/Cancel");
  game.Wait(0.5f);
  EXPECT_FALSE(game.Sees("InAppPopup/Loading"));
  EXPECT_FALSE(game.Sees("PanelLoading"));
  EXPECT_TRUE(game.CanTap("InAppPopup/Buy"));
  EXPECT_FALSE(OrvantaAdManager::Instance->IsPremium());
  game.Tap("InAppPopup/Cancel");
  game.WaitUntil([&] { return !game.Sees("InAppPopup"); }, "the popup to close");
  ExpectUsable(game, "a cancelled removal of ads");
}

int Number(const std::string& text) { return std::stoi(text.substr(text.find_first_of("0123456789"))); }

std::int64_t AllPieces(const json& player) {
  std::int64_t pieces = 0;
  for (const char* kind : {"characters", "clubs", "balls"}) {
    for (const json& item : player[kind]) pieces += item["pieces"].get<std::int64_t>();
  }
  return pieces;
}

// The thank-you banner's gift is granted by the server, once; each of its other layouts sells the offer that it is
// the face of, at the store's price, and the server grants what the banner shows.
TEST_F(Shop, TheThankYouBannerGivesItsGiftOnceAndSellsWhatEachLayoutShows) {
  Lobby::EnterAsRegular(game);
  OpenShop(game);
  json before = game.Player();
  game.Tap("ShopPage/More/Thanks");
  game.WaitFor("ThankReward/OkBtn");
  EXPECT_EQ(game.TextOf("ThankReward/Header/Title"), "A thank-you gift!");  // in the player's language
  EXPECT_FALSE(game.Sees("ThankReward/BuyBtn"));
  const Goods gift{.gems = Number(game.TextOf("ThankReward/b0_gemTxt")),
                   .gold = Number(game.TextOf("ThankReward/b0_coinTxt"))};
  EXPECT_EQ(gift.gold, 3000);
  game.Tap("ThankReward/OkBtn");
  game.WaitUntil([&] { return !game.Sees("ThankReward"); }, "the banner to close");
  json after = game.Player();
  ExpectGranted(gift, before, after);
  EXPECT_TRUE(Data::Reward::list.empty());
  WaitForCounters(game, after);
  game.Tap("ShopPage/More/Thanks");
  game.WaitFor("ThankReward/OkBtn");
  EXPECT_FALSE(game.CanTap("ThankReward/OkBtn")) << "taken once";
  int refused = 0;
  OV::Http::Shop::GetThanksGift([&](int err, const std::string&) { refused = err; });
  game.WaitUntil([&] { return refused != 0; }, "the server's answer");
  EXPECT_EQ(refused, 301);

  const struct {
    const char *product, *price;
    const char *gems, *gold, *chests;
    std::vector<const char*> cards;
  } layouts[] = {
      {"golf_specialproduct7", "b1_priceTxt", "b1_gemTxt", "b1_coinTxt", "chestCount", {}},
      {"golf_specialproduct1", "b2_priceTxt", "b2_gemTxt", "b2_coinTxt", nullptr, {}},
      {"golf_specialproduct4", "b1_priceTxt", "b1_gemTxt", "b1_coinTxt", "chestCount", {}},
      {"golf_specialproduct3_3", "b3_priceTxt", nullptr, nullptr, nullptr, {"b3_count"}},
      {"golf_specialproduct2", "b4_priceTxt", nullptr, nullptr, nullptr, {"b4_count0", "b4_count1", "b4_count2"}},
      {"golf_specialproduct5_1", "b2_priceTxt", "b2_gemTxt", "b2_coinTxt", nullptr, {}},
  };
  for (int layout = 1; layout <= std::ssize(layouts); ++layout) {
    const auto& [product, price, gems, gold, chests, cards] = layouts[layout - 1];
    SCOPED_TRACE(product);
    if (!game.Sees("ThankReward")) game.Tap("ShopPage/More/Thanks");
    game.WaitFor("ThankReward/Next");
    for (int turn = 0; turn < layout; ++turn) game.Tap("ThankReward/Next");
    const auto shown = [&](const char* label) {
      return label ? Number(game.TextOf("ThankReward/" + std::string(label))) : 0;
    };
    const Goods goods{.gems = shown(gems), .gold = shown(gold), .gifts = shown(chests)};
    int pieces = 0;
    for (const char* card : cards) pieces += shown(card);
    const std::string charged = Checkout::Product(product)->localizedPriceString;
    EXPECT_EQ(game.TextOf("ThankReward/BuyBtn/Price/Value"), charged);
    EXPECT_EQ(game.TextOf("ThankReward/" + std::string(price)), charged);
    before = game.Player();
    game.Tap("ThankReward/BuyBtn");
    EXPECT_EQ(game.TextOf("TestStoreSheet/Product"), product);
    game.Tap("TestStoreSheet/Buy");
    CloseMessage(game, 2000);
    game.WaitUntil([&] { return !Checkout::InProgress() && !game.Sees("ThankReward"); }, "the banner to close");
    after = game.Player();
    ExpectGranted(goods, before, after);
    EXPECT_EQ(AllPieces(after) - AllPieces(before), pieces);
  }
  ExpectUsable(game, "the thank-you banner");
}

}  // namespace
