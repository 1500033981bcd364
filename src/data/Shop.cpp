/*
 * Turns a shop reply into the static tables that the shop shows. SetData hands each member of the
 * reply to a reader of its own; a table left out stays as it was, while the starter pack's state
 * and the two flags are set anew each time. The daily specials can also be loaded alone, without
 * touching the rest.
 */
#include "data/Shop.h"

#include "data/Box.h"
#include "data/Lists.h"
#include "foundation/qxJsonTable.h"
#include "foundation/qxUtil.h"

namespace OV::Data {
namespace {

template <class Pack>
void ReadPacks(std::vector<Pack>& table, const Reply& rows) {
  RefillIfPresent(table, rows, [&table](Pack& pack, const Reply& row) {
    // The size already counts this row, so the first one gets 1, and `name` then looks it up under
    // GEM_1 or COIN_1.
    pack.itemId = static_cast<int>(table.size());
    pack.num = row.Int("NUM");
    pack.num_before = row.Int("NUM_BEFORE");
    pack.bonus_rate = row.Int("BONUS_RATE");
    pack.price = row.Text("PRICE");
  });
}

void ReadStarterPack(StarterPackInfo& pack, const Reply& json) {
  // The pack's absence is what marks it as bought. Its old amounts and prices then stay in place,
  // so `isPurchased` has to be checked before they are shown.
  pack.isPurchased = !json;
  if (!json) return;
  pack.gem = json.Int("gem");
  pack.gold = json.Int("gold");
  pack.boxId = json.Int("boxId");
  if (const Reply prices = json["priceInfo"]) {
    pack.price = prices.Text("PRICE");
    pack.price_before = prices.Text("PRICE_BEFORE");
    pack.price_multiple = prices.Int("MULTIPLE");
  }
}

}  // namespace

std::string GemInfo::name() const { return qxJsonTable::getLocalData("Shop_Lang", Numbered("GEM_", itemId), ""); }
std::string GoldInfo::name() const { return qxJsonTable::getLocalData("Shop_Lang", Numbered("COIN_", itemId), ""); }
std::string ShopBoxInfo::name() const { return ChestName(boxId); }

void PopupStoreInfo::SetData(const Reply& row) {
  Prize::SetData(row);
  productId = row.Int("PRODUCTID");
  level = row.Int("LEVEL");
}

void Shop::SetData(const Reply& json) {
  SetDataDailySpecial(json["dailySpecial"]);
  ReadStarterPack(staterPackInfo, json["starterPack"]);
  premiumDeal = json.Has("premiumDeal");
  thanksGift = json.Has("thanksGift");
  RefillIfPresent(shopBoxTable, json["chestInfo"], [](ShopBoxInfo& chest, const Reply& row) {
    chest = {row.Int("ID"), row.Int("PRICE"), row.Int("MAX_GRADE")};
  });
  ReadPacks(gemTable, json["tableGem"]);
  ReadPacks(goldTable, json["tableCoin"]);

  RefillIfPresent(popupStoreTable1, json["PopupStore1"]);
  RefillIfPresent(popupStoreTable2, json["PopupStore2"]);
  if (const Reply product = json["PopupStore3"]) {  // the one offer that is not a list; empty once it is withdrawn
    popupStoreTable3.clear();
    if (product.Count() > 0) popupStoreTable3.emplace_back().SetData(product);
  }
  RefillIfPresent(popupStoreTable4, json["PopupStore4"]);
  RefillIfPresent(popupStoreTable5, json["PopupStore5"]);
  RefillIfPresent(popupStoreTable6, json["PopupStore6"]);
  RefillIfPresent(popupStoreTable7, json["PopupStore7"]);
}

void Shop::SetDataDailySpecial(const Reply& json) {
  if (!json) return;
  dailySpecialTable.clear();
  // The offers are numbered keys of one object, not rows: the second reads TYPE_2, NUM_2, COUNT_2
  // and PRICE_2. `maxCount` is not read and keeps its default of 5.
  for (int offer = 1; offer <= dailySpecialCount; ++offer) {
    dailySpecialTable.push_back({.type = RewardType{json.Int(Numbered("TYPE_", offer))},
                                 .num = json.Int(Numbered("NUM_", offer)),
                                 .count = json.Int(Numbered("COUNT_", offer)),
                                 .price = json.Int(Numbered("PRICE_", offer))});
  }
  dailySpecialEndTime = json.LocalTime("timeEnd");
  newDailySpecial = json.Bool("newList");
  dailyRefresh = json.Int("refresh");
}

bool Shop::CheckNewDailySpecial() {
  // Without an end time there is nothing to announce, and that test comes first so that an empty
  // text is not measured. An elapsed time above 0 means that the end has passed.
  return !dailySpecialEndTime.empty() && (newDailySpecial || qxUtil::GetElapseTime(dailySpecialEndTime) > 0);
}

}  // namespace OV::Data
