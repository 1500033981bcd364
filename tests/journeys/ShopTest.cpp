// The shop and its offers as a player meets them: every product bought through the test store and granted by the
// server, and each way a purchase can go wrong, leaving a screen that still works and nothing charged.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/Account.h"
#include "data/AdReward.h"
#include "data/Championship.h"
#include "data/Reward.h"
#include "data/Shop.h"
#include "engine/core/Format.h"
#include "engine/ui/Pointer.h"
#include "foundation/qxJsonTable.h"
#include "foundation/qxUtil.h"
#include "harness/Lobby.h"
#include "localserver/game/Calendar.h"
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

using nlohmann::json;
using OV::Data::PopupStoreInfo;
using OV::Data::RewardType;
namespace Data = OV::Data;

constexpr char kThanks[] = "MessagePopup/Ok";

// An offer rests on one day in four, and offer 3's variant follows the day too.
bool OnShow(int day, int offer) {
  const int rotation = offer == 7 ? 6 : offer;
  return (day + rotation) % 4 != 0;
}

int Today() { return LocalServer::kDays.At(Lobby::ServerTimeIn(std::chrono::seconds(0))); }

int DayWhere(const std::function<bool(int)>& fits) {
  for (int day = Today();; ++day) {
    if (fits(day)) return day;
  }
}

struct Goods {
  std::int64_t gems = 0, gold = 0;  // exactly, unless `goldAtLeast`
  bool goldAtLeast = false;
  int gifts = 0;                                          // chests sent to the gift box
  std::vector<std::pair<RewardType, Data::Prize>> cards;  // kind, and the item with its pieces
};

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

const char* KindName(RewardType type) {
  return type == RewardType::Character ? "characters" : type == RewardType::GolfClub ? "clubs" : "balls";
}

int PiecesOf(const json& player, RewardType type, int id) {
  for (const json& item : player[KindName(type)]) {
    if (item["id"] == id) return item["pieces"].get<int>();
  }
  return 0;
}

// What an offer's popup showed: its table, as the client holds it.
Goods FromTable(const std::vector<PopupStoreInfo>& table) {
  Goods goods;
  for (const PopupStoreInfo& entry : table) {
    switch (entry.type) {
      case RewardType::Gem: goods.gems += entry.num; break;
      case RewardType::Gold: goods.gold += entry.num; break;
      case RewardType::Box: goods.gifts += entry.num; break;  // a gift for each chest
      default: goods.cards.push_back({entry.type, entry});
    }
  }
  return goods;
}

void OpenShop(Game& game) { game.Tap("BottomBar/Shop"); }

std::function<void(json&)> OnDay(int day, int level = 7) {
  return [day, level](json& player) {
    player["today"] = {{"day", day}, {"greeted", true}, {"specialsSeen", true}};
    player["level"] = level;
  };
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

const std::vector<PopupStoreInfo>& Table(int offer) {
  const std::array tables = {&Data::Shop::popupStoreTable1, &Data::Shop::popupStoreTable2,
                             &Data::Shop::popupStoreTable3, &Data::Shop::popupStoreTable4,
                             &Data::Shop::popupStoreTable5, &Data::Shop::popupStoreTable6,
                             &Data::Shop::popupStoreTable7};
  return *tables.at(offer - 1);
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
                   Localized("Shop_Lang", "CHEST_5") + " x 10");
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

void ExpectGranted(const Goods& goods, const json& before, const json& after) {
  const std::int64_t gems = after["gems"].get<std::int64_t>() - before["gems"].get<std::int64_t>();
  const std::int64_t gold = after["gold"].get<std::int64_t>() - before["gold"].get<std::int64_t>();
  EXPECT_EQ(gems, goods.gems);
  if (goods.goldAtLeast) {
    EXPECT_GE(gold, goods.gold);
  } else {
    EXPECT_EQ(gold, goods.gold);
  }
  EXPECT_EQ(after["gifts"].size(), before["gifts"].size() + goods.gifts);
  for (const auto& [type, card] : goods.cards) {
    EXPECT_EQ(PiecesOf(after, type, card.param), PiecesOf(before, type, card.param) + card.num) << card.param;
  }
}

void WaitForCounters(Game& game, const json& player) {
  game.WaitUntil(
      [&] {
        return game.TextOf("TopBar/Gems/Value") == player["gems"].dump() &&
               game.TextOf("TopBar/Gold/Value") == player["gold"].dump();
      },
      "the counters at the server's balances");
}

struct Shop : testing::Test {
  Game game;
};

TEST_F(Shop, EveryProductIsBoughtThroughTheStoreAndTheServerGrantsExactlyItsGoods) {
  Lobby::SignUpRegular(game);
  for (const Product& product : Products()) {
    SCOPED_TRACE(product.id);
    if (product.prepare) game.EditPlayer(product.prepare);
    Lobby::Enter(game);
    const json before = game.Player();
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

// The lobby waits on nothing, and its shop still answers a tap.
void ExpectUsable(Game& game, const char* after) {
  game.WaitUntil(
      [&] { return !game.Sees("PanelLoading") && !game.Sees("TestStoreSheet") && !game.Sees("MessagePopup"); },
      "a still lobby");
  EXPECT_TRUE(game.CanTap("BottomBar/Bag")) << after;
}

void ExpectUnchanged(const json& before, const json& after) {
  EXPECT_EQ(after["gems"], before["gems"]);
  EXPECT_EQ(after["gold"], before["gold"]);
  EXPECT_EQ(after["gifts"].size(), before["gifts"].size());
  EXPECT_EQ(after["owns"], before["owns"]);
}

void CloseMessage(Game& game, int code) {
  game.WaitFor("MessagePopup/Message");
  EXPECT_EQ(game.TextOf("MessagePopup/Message"), MessagePopup::ErrorText(code));
  game.Tap(kThanks);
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
  EXPECT_EQ(game.TextOf("ShopCoinPopup/AmountTxt"), Format("+{0:N0}", pack.num));
  game.Tap("ShopCoinPopup/Buy");
  CloseMessage(game, 2000);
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
