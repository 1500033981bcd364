// What the store sells for money, and the special offers. Goods come only against a receipt, once for each.
#include <fmt/format.h>

#include "localserver/game/Grant.h"
#include "localserver/game/Items.h"
#include "localserver/game/calls/Calls.h"

namespace LocalServer {
namespace {

enum OfferNumber {
  kCurrencyOffer = 1,
  kThreeCardOffer,
  kOneCardOffer,
  kBigOffer,
  kLevelOffer,
  kFreeOffer,
  kFollowUpOffer
};

constexpr int kOfferRestEveryDays = 4;
constexpr int kLowestOfferGrade = 3;  // of offer 3's first variant
constexpr int kOneCardVariants = 3;
constexpr int kThreeCardGrade = 5;
constexpr std::size_t kLongestTransactionId = 128;

struct Offer {
  int number = 0;
  int variant = 0;  // from 1 for the two offers that have variants

  std::string Product() const {
    return fmt::format("golf_specialproduct{}{}", number, variant ? fmt::format("_{}", variant) : "");
  }
};

int Variants(const Call& call, int number) {
  return number == kOneCardOffer ? kOneCardVariants
         : number == kLevelOffer ? call.economy.shop.levelOfferFrom.size()
                                 : 0;
}

// Empty on the offer's day of rest, and once it has been bought that day.
std::optional<Offer> OnShow(const Call& call, int number) {
  const Today& today = call.player.today;
  const int rotation = number == kFollowUpOffer ? kFreeOffer : number;  // the free offer leads to the next
  if ((today.day + rotation) % kOfferRestEveryDays == 0 || today.offersBought.contains(number)) return std::nullopt;
  Offer offer{number};
  if (number == kOneCardOffer) offer.variant = today.day % kOneCardVariants + 1;
  if (number == kLevelOffer) {
    offer.variant =
        std::ranges::count_if(call.economy.shop.levelOfferFrom, [&](int from) { return call.player.level >= from; });
  }
  return offer;
}

std::vector<Reward> GoodsOf(const Call& call, const Offer& offer) {
  const Economy& economy = call.economy;
  Dice dice{call.id, call.player.today.day, offer.number, offer.variant};
  const auto card = [&](Goods kind, int grade) {
    return Reward{kind, ById(economy.items.grades, grade).dealPieces * economy.shop.cardOfferDeals,
                  dice.Pick(IdsOfGrade(economy, kind, grade))};
  };
  switch (offer.number) {
    case kThreeCardOffer:
      return {card(Goods::Character, kThreeCardGrade), card(Goods::Club, kThreeCardGrade),
              card(Goods::Ball, kThreeCardGrade)};
    case kOneCardOffer:
      return {card(kItemKinds[dice.Between(0, kItemKinds.size() - 1)], kLowestOfferGrade + offer.variant - 1)};
    case kFreeOffer: return economy.shop.freeOffer;
    default: return economy.shop.bundles.at(offer.Product());
  }
}

// The offers' popups open no chest, so chests wait in the gift box.
Json Deliver(Call& call, const Offer& offer) {
  call.player.today.offersBought.insert(offer.number);
  Grant grant(call);
  for (const Reward& reward : GoodsOf(call, offer)) grant.AddOrSend("PURCHASE", reward);
  return grant.Reply();
}

// A receipt may come late, so an offer that has been paid for is delivered whether or not it is still on show.
std::optional<Offer> FindPaidOffer(const Call& call, const std::string& product) {
  for (int number = kCurrencyOffer; number <= kFollowUpOffer; ++number) {
    const int variants = Variants(call, number);
    for (Offer offer{number, std::min(variants, 1)}; offer.variant <= variants; ++offer.variant) {
      if (number != kFreeOffer && offer.Product() == product) return offer;
    }
  }
  return std::nullopt;
}

Json Deliver(Call& call, const std::string& product) {
  Player& player = call.player;
  const Shop& shop = call.economy.shop;
  const auto sellOnce = [&] { Require(player.owns.insert(product).second, Error::AlreadyOwned); };
  Grant grant(call);

  if (const auto offer = FindPaidOffer(call, product)) return Deliver(call, *offer);
  for (int pack = 1; pack <= std::ssize(shop.gemPacks); ++pack) {
    if (product == fmt::format("golf_gem_{}", pack))
      return grant.Add({Goods::Gem, ById(shop.gemPacks, pack).num}).Reply();
  }
  if (product == "golf_championshipticket") return grant.Reply({{"ticket", ++player.championship.tickets}});
  if (product == "golf_luckyshot") {
    // The game starts at once in the client. It is kept as a ticket until its first ball, in case it never does.
    player.luckyShot = {.tickets = player.luckyShot.tickets + 1, .justBought = true};
    return grant.Reply({{"ball", call.economy.modes.luckyShot.premiumBalls}});
  }

  if (product == "golf_magicchest") {
    grant.Add({Goods::Chest, 1, kMagicChest});
  } else if (product == "golf_starterpack") {
    sellOnce();
    const auto& pack = shop.starterPack;
    grant.Add({Goods::Gem, pack.gems}).Add({Goods::Gold, pack.gold}).Add({Goods::Chest, 1, pack.chest});
  } else if (product == "golf_premiumdeal") {
    sellOnce();
    grant.AddOrSend("PURCHASE", shop.premiumDeal);
  } else if (product == "golf_skiprewardads" || product == "noads_01") {
    sellOnce();  // a paying player is premium, so both end the interstitials
  } else if (product == "golf_battlepass") {
    Require(!std::exchange(player.pass.bought, true), Error::AlreadyOwned);
  } else {
    throw Refusal(Error::BadReceipt);
  }
  return grant.Reply();
}

std::string ReceiptText(const Json& receipt, const char* key) {
  const auto member = receipt.find(key);
  Require(member != receipt.end() && member->is_string(), Error::BadReceipt);
  return *member;
}

Json Purchase(Call& call) {
  const Json receipt = Json::parse(call.form.Text("purchase_data"), nullptr, false);
  const std::string product = ReceiptText(receipt, "productId");
  const std::string transaction = ReceiptText(receipt, "transactionId");
  Require(!transaction.empty() && transaction.size() <= kLongestTransactionId, Error::BadReceipt);
  Require(call.store.AddReceipt(transaction, product, call.id), Error::ReceiptUsed);
  call.player.paying = true;
  return Deliver(call, product);
}

Json TakeFreeOffer(Call& call) {
  Require(!call.player.today.offersBought.contains(kFreeOffer), Error::AlreadyClaimed);
  const auto offer = OnShow(call, kFreeOffer);
  Require(offer.has_value(), Error::OfferGone);
  return Deliver(call, *offer);
}

Json RefuseWithoutReceipt(Call&) { throw Refusal(Error::BadReceipt); }

}  // namespace

void AddOffers(const Call& call, Json& reply) {
  for (int number = kCurrencyOffer; number <= kFollowUpOffer; ++number) {
    Json rows = Json::array();
    if (const auto offer = OnShow(call, number)) {
      for (const Reward& reward : GoodsOf(call, *offer)) {
        Json row = RewardRow(reward);
        row.update({{"PRODUCTID", std::max(offer->variant, 1)}, {"LEVEL", call.player.level}, {"ID", rows.size() + 1}});
        rows.push_back(std::move(row));
      }
    }
    const std::string key = fmt::format("PopupStore{}", number);
    // Always sent, since the client keeps an offer that a reply leaves out.
    reply[key] = number == kOneCardOffer && !rows.empty() ? rows[0] : rows;
  }
}

void AddPurchaseCalls(Routes& routes) {
  routes["/Shop/purchaseProduct"] = {Purchase};
  routes["/Shop/buySpecialProduct6"] = {TakeFreeOffer};
  for (const char* path :
       {"/Shop/gem", "/Shop/startPack", "/Shop/buyPremiumDeal", "/Shop/buySpecialProduct1", "/Shop/buySpecialProduct2",
        "/Shop/buySpecialProduct3", "/Shop/buySpecialProduct4", "/Shop/buySpecialProduct5", "/Shop/buySpecialProduct7",
        "/Shop/buySkipRewardAds", "/battlepass/buyBattlepass", "/championship/increaseTicket",
        "/luckyshot/buyLuckyshotTicket"}) {
    routes[path] = {RefuseWithoutReceipt};
  }
}

}  // namespace LocalServer
