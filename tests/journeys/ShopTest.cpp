// The shop as a player buys in it: every product bought through the test store and granted by the server, and each
// way a purchase can go wrong, leaving a screen that still works and nothing charged.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/Account.h"
#include "data/AdReward.h"
#include "data/Championship.h"
#include "data/Reward.h"
#include "data/Shop.h"
#include "foundation/qxJsonTable.h"
#include "foundation/qxUtil.h"
#include "harness/Lobby.h"
#include "journeys/ShopJourney.h"
#include "net/api/Checkout.h"
#include "services/Settings.h"
#include "services/store/TestStore.h"
#include "shell/hub/MainUIManager.h"
#include "shell/popup/MessagePopup.h"
#include "shop/OrvantaAdManager.h"
#include "shop/popups/ProductPopups.h"

namespace {

using namespace ShopJourney;

struct Product {
  const char* id;
  std::function<void(json&)> prepare;  // the server's state for this purchase
  std::function<void(Game&)> buy;      // up to the store's sheet, which is then paid
  std::function<Goods()> expected;     // read from what the screen offered, just before paying
  std::function<void(Game&, const json& before, const json& after)> check = {};
  bool reveals = false;                       // the goods are revealed, and the reveal is tapped through
  const char* confirmation = "MessagePopup";  // what says that the purchase is confirmed, with a Message and an Ok
};

bool Owns(const json& player, const std::string& product) {
  return std::ranges::count(player["owns"], json(product)) == 1;
}

// Opened as the home page's popup chain opens it; the layout shown is the one whose button is tapped.
std::function<void(Game&)> Offer(int number, bool asksFirst = false) {
  return [number, asksFirst](Game& game) {
    ASSERT_TRUE(MainUIManager::Instance()->OpenSpecialProductPopup(number)) << "offer " << number;
    for (int layout = 1; layout <= 4; ++layout) {
      const std::string popup = "SpecialProductPopup" + std::to_string(layout);
      if (game.Sees(popup)) game.Tap(popup + "/Buy");
    }
    if (asksFirst) game.Tap("MessagePopup/Ok");
  };
}

std::function<Goods()> TableOf(int offer) {
  return [offer] { return FromTable(Table(offer)); };
}

// Bought for money, outside the shop's own screens: the play scene and the battle pass sell these.
std::function<void(Game&)> ThroughCheckout(const char* product) {
  return [product](Game&) { ASSERT_TRUE(Checkout::Buy(product, {})); };
}

std::vector<Product> Products() {
  const int anyDay = DayWhere([](int day) { return OnShow(day, 1) && OnShow(day, 2) && OnShow(day, 7); });
  const auto oneCardDay = [](int variant) {
    return DayWhere([variant](int day) { return OnShow(day, 3) && day % 3 == variant - 1; });
  };
  const int bigDay = DayWhere([](int day) { return OnShow(day, 4) && OnShow(day, 5); });
  std::vector<Product> products = {
      // First, while the player has never paid: a paying player is premium already, and is not offered it.
      {"noads_01",
       {},
       [](Game& game) {
         OpenShop(game);
         game.Tap("ShopPage/More/RemoveAds");
         game.Tap("InAppPopup/Buy");
       },
       [] { return Goods{}; },
       [](Game& game, const json&, const json& after) {
         EXPECT_TRUE(Owns(after, "noads_01"));
         EXPECT_TRUE(OrvantaAdManager::Instance->IsPremium());
         EXPECT_EQ(Settings::GetInt(OrvantaAdManager::PremiumId), 1);
         game.WaitUntil([&] { return !game.Sees("InAppPopup"); }, "the popup to close");
         EXPECT_FALSE(game.Sees("ShopPage/More/RemoveAds"));
         game.Wait(3);  // for the ads to load
         EXPECT_FALSE(OrvantaAdManager::Instance->ShowInterstitial());
       },
       false,
       "InAppPopup/ConfirmPanel"},
      {"golf_starterpack",
       {},
       [](Game& game) {
         OpenShop(game);
         game.Tap("ShopPage/StarterPack/Buy");
       },
       [] {
         const auto& pack = Data::Shop::staterPackInfo;
         return Goods{.gems = pack.gem, .gold = pack.gold, .goldAtLeast = true};  // and its chest's gold
       },
       [](Game&, const json&, const json& after) {
         EXPECT_TRUE(Owns(after, "golf_starterpack"));
         EXPECT_TRUE(Data::Shop::staterPackInfo.isPurchased);
       },
       true},
  };
  constexpr std::array kGemPacks = {"golf_gem_1", "golf_gem_2", "golf_gem_3", "golf_gem_4", "golf_gem_5", "golf_gem_6"};
  for (int pack = 1; pack <= std::ssize(kGemPacks); ++pack) {
    products.push_back({kGemPacks[pack - 1],
                        {},
                        [pack](Game& game) {
                          OpenShop(game);
                          game.Tap("ShopPage/Gems/Grid/Gem" + std::to_string(pack) + "/Buy");
                        },
                        [pack] { return Goods{.gems = Data::Shop::gemTable.at(pack - 1).num}; }});
  }
  const std::vector<Product> rest = {
      {"golf_magicchest", [](json& player) { player["magicTickets"] = 0; },
       [](Game& game) {
         OpenShop(game);
         game.Tap("ShopPage/MagicChest");
         game.Tap("MagicChestPopup/BuyBtn");
       },
       [] { return Goods{}; },
       [](Game& game, const json&, const json& after) {
         EXPECT_EQ(after["magicTickets"], 0);
         EXPECT_EQ(Data::Account::magicBoxTicket, 0);
         EXPECT_TRUE(game.Sees("MagicChestPopup/BuyBtn"));
       },
       true},
      {"golf_luckyshot",
       {},
       ThroughCheckout("golf_luckyshot"),
       [] { return Goods{}; },
       [](Game&, const json& before, const json& after) {
         EXPECT_EQ(after["luckyShot"]["tickets"], before["luckyShot"]["tickets"].get<int>() + 1);
       }},
      {"golf_championshipticket",
       {},
       [](Game& game) {
         MainUIManager::Instance()->Find<ChampionTicketBuyPopup>()->Open();
         game.Tap("ChampionTicketBuyPopup/Buy");
       },
       [] { return Goods{}; },
       [](Game& game, const json& before, const json& after) {
         const int tickets = before["championship"]["tickets"].get<int>() + 1;
         EXPECT_EQ(after["championship"]["tickets"], tickets);
         EXPECT_EQ(Data::ChampionshipInfo::ticket, tickets);
         game.WaitUntil([&] { return !game.Sees("ChampionTicketBuyPopup"); }, "the popup to close");
       }},
      {"golf_premiumdeal",
       {},
       [](Game& game) {
         OpenShop(game);
         EXPECT_EQ(game.TextOf("ShopPage/PremiumDeal/PremiumDealDescRewardTxt"),
                   Localized("Shop_Lang", "CHEST_5") + "x10");
         game.Tap("ShopPage/PremiumDeal/Buy");
       },
       [] { return Goods{.gifts = 10}; },
       [](Game& game, const json&, const json& after) {
         EXPECT_TRUE(Owns(after, "golf_premiumdeal"));
         EXPECT_FALSE(game.Sees("ShopPage/PremiumDeal"));
         EXPECT_EQ(after["gifts"].back()["reward"]["param"], 5);
       }},
      {"golf_battlepass",
       {},
       ThroughCheckout("golf_battlepass"),
       [] { return Goods{}; },
       [](Game&, const json&, const json& after) { EXPECT_TRUE(after["pass"]["bought"]); }},
      {"golf_specialproduct1", OnDay(anyDay), Offer(1), TableOf(1)},
      {"golf_specialproduct2", OnDay(anyDay), Offer(2, true), TableOf(2)},
      {"golf_specialproduct3_1", OnDay(oneCardDay(1)), Offer(3, true), TableOf(3)},
      {"golf_specialproduct3_2", OnDay(oneCardDay(2)), Offer(3, true), TableOf(3)},
      {"golf_specialproduct3_3", OnDay(oneCardDay(3)), Offer(3, true), TableOf(3)},
      {"golf_specialproduct4", OnDay(bigDay), Offer(4), TableOf(4)},
      {"golf_specialproduct5_1", OnDay(bigDay, 3), Offer(5), TableOf(5)},
      {"golf_specialproduct5_2", OnDay(bigDay, 9), Offer(5), TableOf(5)},
      {"golf_specialproduct5_3", OnDay(bigDay, 20), Offer(5), TableOf(5)},
      {"golf_specialproduct7", OnDay(anyDay), Offer(7), TableOf(7)},
      {"golf_skiprewardads",
       {},
       [](Game& game) {
         MainUIManager::Instance()->OpenSkipRewardAdsPopup();
         game.Tap("SkipRewardAdsPopup/Buy");
       },
       [] { return Goods{}; },
       [](Game&, const json&, const json& after) {
         EXPECT_TRUE(Owns(after, "golf_skiprewardads"));
         EXPECT_TRUE(Data::Account::IsSkipRewardAds());
         EXPECT_TRUE(OrvantaAdManager::Instance->IsPremium());
       }},
  };
  products.insert(products.end(), rest.begin(), rest.end());
  return products;
}

TEST_F(Shop, EveryProductIsBoughtThroughTheStoreAndTheServerGrantsExactlyItsGoods) {
  Lobby::SignUpRegular(game);
  for (const Product& product : Products()) {
    SCOPED_TRACE(product.id);
    if (product.prepare) game.EditPlayer(product.prepare);
    Lobby::Enter(game);
    const json before = game.Player();
    const int errors = ErrorsHeard();
    product.buy(game);
    const Goods goods = product.expected();
    EXPECT_EQ(game.TextOf("TestStoreSheet/Product"), product.id);
    game.Tap("TestStoreSheet/Buy");
    if (product.reveals) {
      EXPECT_GT(Lobby::TapThroughReveal(game), 0);
    } else if (std::string(product.id) != "golf_luckyshot" && std::string(product.id) != "golf_battlepass" &&
               std::string(product.id) != "golf_championshipticket") {
      const std::string confirmation = product.confirmation;
      game.WaitFor(confirmation + "/Message");
      EXPECT_EQ(game.TextOf(confirmation + "/Message"), MessagePopup::ErrorText(2000));
      EXPECT_EQ(ErrorsHeard(), errors) << "a purchase made sounds like a failure";
      game.Tap(confirmation + "/Ok");
    }
    game.WaitUntil([&] { return !Checkout::InProgress(); }, "the server's answer");
    const json after = game.Player();
    EXPECT_TRUE(after["paying"]);
    ExpectGranted(goods, before, after);
    if (product.check) product.check(game, before, after);
    // Goods that no reveal shows are off the pending list, and the counters come to the server's balances.
    if (!product.reveals) EXPECT_TRUE(Data::Reward::list.empty());
    WaitForCounters(game, after);
  }
}

TEST_F(Shop, EveryRefusalLeavesAUsableScreenAndChargesNothing) {
  Lobby::EnterAsRegular(game, OnDay(DayWhere([](int day) { return OnShow(day, 1); })));
  OpenShop(game);
  const json start = game.Player();

  // A purchase cancelled at the store: no message, nothing else, and the next tap starts a new one.
  game.Tap("ShopPage/StarterPack/Buy");
  game.Tap("TestStoreSheet/Cancel");
  ExpectUsable(game, "the first cancel");
  EXPECT_FALSE(game.Sees("MessagePopup"));
  EXPECT_TRUE(game.Sees("ShopPage/StarterPack"));
  game.Tap("ShopPage/StarterPack/Buy");
  game.Tap("TestStoreSheet/Cancel");
  ExpectUsable(game, "the second cancel");

  // A product that the store does not sell starts nothing.
  EXPECT_FALSE(Checkout::Buy("golf_specialproduct3_9", {}));
  ExpectUsable(game, "an unknown product");
  ExpectUnchanged(start, game.Player());

  // Too few gems for a chest says so and sends nothing; the popup stays.
  Data::Account::gem = 10;
  game.Tap("ShopPage/Chests/Grid/Chest3/Buy");
  game.Tap("ShopChestPopup/Buy");
  CloseMessage(game, 1102);
  EXPECT_TRUE(game.Sees("ShopChestPopup"));
  game.Tap("ShopChestPopup/Close");
  ExpectUnchanged(start, game.Player());

  // The server refuses a chest it thinks too dear: the refusal shows, and no reveal.
  Data::Account::gem = 100000;
  game.EditPlayer([](json& player) { player["gems"] = 5; });
  game.Tap("ShopPage/Chests/Grid/Chest3/Buy");
  game.Tap("ShopChestPopup/Buy");
  CloseMessage(game, 1102);
  EXPECT_FALSE(game.Sees("RewardReveal"));
  game.EditPlayer([&](json& player) { player["gems"] = start["gems"]; });

  // A gold pack whose price is no number sells nothing.
  Data::Shop::goldTable.at(0).price = "fifty";
  game.Tap("ShopPage/GoldPacks/Grid/Gold1/Buy");
  game.Tap("ShopCoinPopup/Buy");
  CloseMessage(game, 2001);
  game.Tap("ShopCoinPopup/Close");
  ExpectUnchanged(start, game.Player());

  // The server refuses a starter pack it has sold already: its message, and no icons fly and no reveal opens.
  game.EditPlayer([](json& player) { player["owns"].push_back("golf_starterpack"); });
  game.Tap("ShopPage/StarterPack/Buy");
  game.Tap("TestStoreSheet/Buy");
  CloseMessage(game, 100);
  EXPECT_FALSE(game.Sees("RewardReveal"));
  EXPECT_FALSE(game.Sees("EffectPanel/Icon"));
  EXPECT_TRUE(game.Sees("ShopPage/StarterPack"));
  EXPECT_EQ(game.Player()["gems"], start["gems"]);
  ExpectUsable(game, "a refused starter pack");

  // An offer whose table lacks its gold shows its gems alone, and still sells.
  std::erase_if(Data::Shop::popupStoreTable1,
                [](const PopupStoreInfo& entry) { return entry.type == RewardType::Gold; });
  ASSERT_TRUE(MainUIManager::Instance()->OpenSpecialProductPopup1());
  game.WaitFor("SpecialProductPopup1/Gems");
  EXPECT_FALSE(game.Sees("SpecialProductPopup1/Gold"));
  game.WaitUntil([&] { return game.CanTap("SpecialProductPopup1/Buy"); }, "the offer's button");
  game.Tap("SpecialProductPopup1/Close");

  // Dates that are empty: the countdowns say nothing, and the chests wait for the server to name a time.
  Data::Shop::dailySpecialEndTime.clear();
  Data::AdReward::freeBoxAvailable = false;
  Data::AdReward::freeBoxRemainTime.clear();
  game.Tap("BottomBar/Home");
  OpenShop(game);
  game.Wait(0.5f);
  EXPECT_EQ(game.TextOf("ShopPage/Daily/DailyEndTimeTxt"), "");
  EXPECT_EQ(game.TextOf("ShopPage/FreeChest/Caption"), "");
  EXPECT_FALSE(game.CanTap("ShopPage/FreeChest"));
  ExpectUsable(game, "empty dates");
}

TEST_F(Shop, ADoubleTapBuysOnce) {
  Lobby::EnterAsRegular(game);
  OpenShop(game);
  const json start = game.Player();
  game.WaitFor("ShopPage/StarterPack/Buy");
  game.Wait(1);
  const Vec2 buy = game.Find("ShopPage/StarterPack/Buy")->Position();
  game.TapAt(buy);
  game.TapAt(buy);
  game.Tap("TestStoreSheet/Buy");
  Lobby::TapThroughReveal(game);
  ExpectUsable(game, "a double tap");
  EXPECT_EQ(game.Player()["gems"], start["gems"].get<int>() + Data::Shop::staterPackInfo.gem);

  // For gems too: one chest, paid once.
  const json before = game.Player();
  const Data::ShopBoxInfo& chest = Data::Shop::shopBoxTable.at(0);
  game.Tap("ShopPage/Chests/Grid/Chest" + std::to_string(chest.boxId) + "/Buy");
  game.WaitFor("ShopChestPopup/Buy");
  game.Wait(1);  // for the popup to settle
  const Vec2 confirm = game.Find("ShopChestPopup/Buy")->Position();
  game.TapAt(confirm);
  game.TapAt(confirm);
  Lobby::TapThroughReveal(game);
  EXPECT_EQ(game.Player()["gems"], before["gems"].get<int>() - chest.price);
}

// The store never started: the prices keep their layout's text, and a tap buys nothing.
TEST_F(Shop, WithoutAStoreNothingIsSold) {
  Settings::SetString(TestStore::kModeSetting, "offline");
  Lobby::EnterAsRegular(game);
  OpenShop(game);
  const json start = game.Player();
  EXPECT_EQ(game.TextOf("ShopPage/StarterPack/Buy/Price/Value"), "");
  game.Tap("ShopPage/StarterPack/Buy");
  game.Tap("ShopPage/Gems/Grid/Gem1/Buy");
  game.Wait(0.5f);
  EXPECT_FALSE(game.Sees("TestStoreSheet"));
  ExpectUsable(game, "no store");
  ExpectUnchanged(start, game.Player());
}

// Another country's store writes its prices its own way, and the struck price follows it.
TEST_F(Shop, TheStruckPriceReadsAsTheStoreWritesItsPrices) {
  Settings::SetString(TestStore::kPricesSetting, "euro");
  Lobby::EnterAsRegular(game);
  OpenShop(game);
  EXPECT_EQ(game.TextOf("ShopPage/StarterPack/Buy/Price/Value"), "1,99 €");
  EXPECT_EQ(game.TextOf("ShopPage/StarterPack/BeforePriceTxt"), qxUtil::StrikeThrough("19,90 €"));
}
// A player who leaves while the store's sheet is sliding in, and long enough for the game to begin again at the
// boot: the sheet still comes to its place, its buttons within reach, and what it sells is granted once.
TEST_F(Shop, AStoreSheetOutlivesALongAbsenceAndStillSells) {
  Lobby::EnterAsRegular(game);
  OpenShop(game);
  const json start = game.Player();
  game.Tap("ShopPage/StarterPack/Buy");
  game.Minimise(std::chrono::minutes(10));
  game.Tap("TestStoreSheet/Buy");
  game.WaitForScene("UI");
  game.WaitUntil([&] { return game.Player()["gems"] != start["gems"]; }, "the pack's gems");
  EXPECT_EQ(game.Player()["gems"], start["gems"].get<int>() + Data::Shop::staterPackInfo.gem);
}

}  // namespace
