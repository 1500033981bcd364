// The shop's catalogue, and what it sells for gems and tickets.
#include <fmt/format.h>

#include "localserver/game/Grant.h"
#include "localserver/game/Items.h"
#include "localserver/game/calls/Calls.h"

namespace LocalServer {
namespace {

// Builds the shop's catalogue and sells gold, chests and the daily specials. The specials are not
// stored: Special works them out again from the player, the day and the refresh flag whenever they
// are listed or bought, so both calls arrive at the same items. The gem purchases check the
// request, take the gems with PayGems and then hand over the goods through Grant. Today holds what
// limits the specials: how often each was bought and whether they were refreshed.
constexpr int kPurchasesPerSpecial = 5;
// Weights for grades 1 to 4 in that order, adding up to 100. Special adds 1 to the drawn index to
// get the grade.
const std::vector<int> kSpecialGradeOdds{35, 35, 20, 10};

// A golfer, a club and a ball, which hold for the day.
const Item& Special(const Call& call, int position) {
  const Today& today = call.player.today;
  // These values are the whole seed. Changing them, or drawing the item before the grade, would
  // change the specials on show, and BuySpecial would then refuse what a client still displays.
  Dice dice{call.id, today.day, today.specialsRefreshed, position};
  const Goods kind = kItemKinds[position];
  return ById(call.economy.items.Of(kind),
              dice.Pick(IdsOfGrade(call.economy, kind, dice.Weighted(kSpecialGradeOdds) + 1)));
}

Json Specials(Call& call) {
  Today& today = call.player.today;
  // Reading the list also marks it as seen, so newList is true only for the first reading while
  // the flag is clear.
  Json specials = {{"timeEnd", DateText(kDays.End(today.day))},
                   {"newList", !std::exchange(today.specialsSeen, true)},
                   {"refresh", int{today.specialsRefreshed}}};
  for (int position = 0; position < kDailySpecials; ++position) {
    const Item& item = Special(call, position);
    const std::string suffix = std::to_string(position + 1);
    specials["TYPE_" + suffix] = kItemKinds[position];
    specials["NUM_" + suffix] = item.id;
    specials["COUNT_" + suffix] = today.specialsBought[position];
    specials["PRICE_" + suffix] = call.economy.items.GradeOf(item).dealGems;
  }
  return specials;
}

// NUM_BEFORE is the amount without the bonus: 1200 with 20 percent gives 120000 / 120 = 1000. The
// division rounds down, and num * 100 must fit in an int.
Json PackRow(int num, int bonusPercent, const std::string& price) {
  return {
      {"NUM", num}, {"NUM_BEFORE", num * 100 / (100 + bonusPercent)}, {"BONUS_RATE", bonusPercent}, {"PRICE", price}};
}

Json List(Call& call) {
  const Shop& shop = call.economy.shop;
  Json reply = {{"dailySpecial", Specials(call)}};
  if (!call.player.owns.contains("golf_starterpack")) {
    const auto& pack = shop.starterPack;
    reply["starterPack"] = {
        {"gem", pack.gems},
        {"gold", pack.gold},
        {"boxId", pack.chest},
        {"priceInfo", {{"PRICE", pack.price}, {"PRICE_BEFORE", pack.priceBefore}, {"MULTIPLE", pack.multiple}}}};
  }
  if (!call.player.owns.contains("golf_premiumdeal")) reply["premiumDeal"] = RewardRow(shop.premiumDeal);
  if (!call.player.thanked) reply["thanksGift"] = 1;
  int id = 0;
  for (const Chest& chest : call.economy.progress.chests) {
    // Counted before the skip, so a chest keeps its place in the table as its ID. BuyChest looks
    // it up by that same number.
    ++id;
    if (chest.shopGems == 0) continue;
    reply["chestInfo"].push_back({{"ID", id}, {"PRICE", chest.shopGems}, {"MAX_GRADE", chest.odds.size()}});
  }
  for (const GemPack& pack : shop.gemPacks)
    reply["tableGem"].push_back(PackRow(pack.num, pack.bonusPercent, pack.price));
  for (const GoldPack& pack : shop.goldPacks) {
    reply["tableCoin"].push_back(PackRow(pack.num, pack.bonusPercent, std::to_string(pack.gems)));
  }
  AddOffers(call, reply);
  return reply;
}

Json BuyGold(Call& call) {
  const auto& packs = call.economy.shop.goldPacks;
  const GoldPack& pack = ById(packs, call.form.Id("itemId", packs.size()));
  call.PayGems(pack.gems);
  return Grant(call).Add({Goods::Gold, pack.num}).Reply();
}

Json BuyChest(Call& call) {
  const auto& chests = call.economy.progress.chests;
  const int id = call.form.Id("boxId", chests.size());
  // A price of 0 marks a chest that is not for sale; without this check it could be had for
  // nothing.
  Require(ById(chests, id).shopGems > 0, Error::NotFound);
  call.PayGems(ById(chests, id).shopGems);
  return Grant(call).Add({Goods::Chest, 1, id}).Reply();
}

// The reply leaves the ticket count out: the client counts the ticket off itself.
Json OpenMagicChest(Call& call) {
  // The count is compared before it drops, so the last ticket still opens a chest.
  Require(call.player.magicTickets-- > 0, Error::NoTicket);
  return Grant(call).Add({Goods::Chest, 1, kMagicChest}).Reply();
}

// The reply carries the whole catalogue, since the client takes a missing "starterPack" as bought.
Json BuySpecial(Call& call) {
  const int position = call.form.Id("index", kDailySpecials) - 1;
  const Goods kind = kItemKinds[position];
  const Item& item = Special(call, position);
  const int shownKind = call.form.Integer("type", 0, INT_MAX);
  const int shownItem = call.form.Integer("value", 0, INT_MAX);
  // The client sends back the item it showed. If the day has turned or the list was refreshed
  // since, the item worked out now can differ, and the player is not charged for something else.
  Require(shownKind == static_cast<int>(kind) && shownItem == item.id, Error::OfferGone);
  // The old count is compared: 0 to 4 pass, so the fifth purchase goes through and the sixth is
  // refused.
  Require(call.player.today.specialsBought[position]++ < kPurchasesPerSpecial, Error::OfferGone);
  const Grade& grade = call.economy.items.GradeOf(item);
  call.PayGems(grade.dealGems);
  return Grant(call).Add({kind, grade.dealPieces, item.id}).Reply(List(call));
}

Json TakeThanksGift(Call& call) {
  Require(!std::exchange(call.player.thanked, true), Error::AlreadyClaimed);
  return Grant(call).Add(call.economy.shop.thanksGift).Reply();
}

Json RefreshSpecials(Call& call) {
  // The flag is part of the seed in Special, so setting it is what brings new items. It must be
  // set before Specials builds the reply.
  Require(!std::exchange(call.player.today.specialsRefreshed, true), Error::NoAdsLeft);
  // The counts belong to positions, not items, so they start again for the new items.
  call.player.today.specialsBought = {};
  return Specials(call);
}

}  // namespace

void AddShopCalls(Routes& routes) {
  routes["/Shop/list"] = {List};
  routes["/Shop/gold"] = {BuyGold};
  routes["/Shop/buyTreasureChest"] = {BuyChest};
  routes["/Shop/openMagicChest"] = {OpenMagicChest};
  routes["/Shop/buyDirectPurchaseItem"] = {BuySpecial};
  routes["/Shop/refreshDirectPurchaseItem"] = {RefreshSpecials};
  routes["/Shop/getThanksGift"] = {TakeThanksGift};
}

}  // namespace LocalServer
