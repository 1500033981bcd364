#include <set>

#include "localserver/ServerTest.h"
#include "localserver/game/Economy.h"

namespace {

using Shopping = ServerTest;

TEST_F(Shopping, EveryOfferComesAndGoesAndGivesWhatItShows) {
  std::set<std::string> sold;
  std::set<int> rested;
  for (int day = 0; day < 12; ++day, now += LocalServer::kDay) {
    Set({{"level", 1 + day * 2}});
    const Json shop = client.Get("/Shop/list");
    for (const int offer : {1, 2, 3, 4, 5, 7}) {
      Json rows = shop.value("PopupStore" + std::to_string(offer), Json::array());
      if (rows.is_object()) rows = Json::array({rows});
      if (rows.empty()) {
        rested.insert(offer);
        continue;
      }
      // Offers 3 and 5 come in variants, so their product names end in the row's number: PRODUCTID
      // 2 of offer 3 is golf_specialproduct3_2.
      const std::string product = "golf_specialproduct" + std::to_string(offer) +
                                  (offer == 3 || offer == 5 ? "_" + rows[0]["PRODUCTID"].dump() : "");
      sold.insert(product);
      const int gifts = Player()["gifts"].size();
      Json reply = client.Get("/Shop/purchaseProduct", FormClient::Receipt(product, product + std::to_string(day)));
      for (const Json& row : rows) {
        const int type = row["TYPE"];
        if (type == 3) {
          EXPECT_EQ(reply["giftCount"], gifts + row["NUM"].get<int>()) << product;
          continue;
        }
        // TYPE picks the reply's array: 1 is gem, 2 gold, 4 character, 5 golfclub and 6 golfball.
        // Type 3 never gets here, as gifts only raise a count.
        Json& granted =
            reply["result"][std::array{"", "gem", "gold", "", "character", "golfclub", "golfball"}[type]][0];
        EXPECT_EQ(type < 3 ? granted["reward"]["value"] : granted["piece"], row["NUM"]) << product;
        EXPECT_EQ(granted.value("itemId", 0), row["PARAM"]) << product;
      }
    }
  }
  EXPECT_EQ(sold.size(), 10u);
  EXPECT_EQ(rested.size(), 6u);
}

TEST_F(Shopping, ChestsHoldTheirCardsAndPiecesBeyondTheTopLevelTurnToGold) {
  Set({{"gems", 1'000'000}, {"characters", {{{"id", 15}, {"level", 10}}, {{"id", 16}, {"level", 9}, {"pieces", 15}}}}});
  int refunds = 0;
  for (int chest = 0; chest < 60; ++chest) {
    const Json before = Player();
    Json reply = client.Get("/Shop/buyTreasureChest", {{"boxId", 5}});
    // The gold counts as the first card, so seven item cards make up the eight.
    int cards = 1, gold = reply["result"]["gold"][0]["reward"]["value"];
    // Each row holds an array's name, the length of a card's info, and the index of an amount that
    // may not exceed the one after it.
    for (const auto& [kind, length, total] :
         {std::tuple{"character", 33u, 22}, {"golfclub", 22u, 20}, {"golfball", 20u, 18}}) {
      for (const Json& card : reply["result"][kind]) {
        ++cards;
        gold += card.value("refund_value", 0);
        refunds += card.contains("refund_piece");
        ASSERT_EQ(card["info"].size(), length);
        ASSERT_LE(card["info"][total], card["info"][total + 1]);
      }
    }
    ASSERT_EQ(cards, 8);
    ASSERT_EQ(reply["asset"]["gold"], before["gold"].get<int>() + gold);
  }
  EXPECT_GT(refunds, 0);
}

TEST(Catalogue, NoItemIsAtLeastAsGoodAsAnotherOfItsGradeInEverything) {
  using namespace LocalServer;
  const auto economy = Economy::Load(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets/Economy");
  for (const Goods kind : {Goods::Club, Goods::Ball}) {
    for (const Item& a : economy.items.Of(kind)) {
      for (const Item& b : economy.items.Of(kind)) {
        // A perk is matched if b has none, or if a's is no smaller and needs no higher level.
        const bool perkAsGood = b.perkAmount == 0 || (a.perkAmount >= b.perkAmount && a.perkLevel <= b.perkLevel);
        EXPECT_FALSE(a.id != b.id && a.grade == b.grade && a.accuracy >= b.accuracy && a.guide >= b.guide && perkAsGood)
            << a.id << " beats " << b.id;
      }
    }
  }
}

}  // namespace
