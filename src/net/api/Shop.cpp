/*
 * Sends the shop's calls and applies what they bring: goods are granted, and the cached shop, gift
 * count and flags are updated. Most offers end in ShopRes::PurchaseProduct, which also announces
 * the purchase through a signal. Receipts from the store's payment come in through
 * Shop::PurchaseProduct, which reports the server's answer through a second signal.
 */
#include "net/api/Shop.h"

#include "data/GiftBox.h"
#include "data/Reward.h"
#include "data/Shop.h"
#include "net/api/Call.h"

namespace OV::Http {

void Shop::GetShopInfo(HttpResponseCallback callback) {
  Call("/Shop/list", {}, ShopRes::GetShopInfo, std::move(callback));
}

void Shop::Gold(int itemId, HttpResponseCallback callback) {
  Call("/Shop/gold", {{"itemId", itemId}}, ShopRes::Gold, std::move(callback));
}

void Shop::BuyTreasureChest(int boxId, HttpResponseCallback callback) {
  // Kept before the request goes out, so the chest's id is already known when the reply's rewards
  // are granted.
  Data::Reward::chestId = boxId;
  Call("/Shop/buyTreasureChest", {{"boxId", boxId}}, ShopRes::BuyTreasureChest, std::move(callback));
}

// Handled like a bought product, so opening this chest also refreshes the gift count and emits
// `purchased`.
void Shop::OpenMagicChest(HttpResponseCallback callback) {
  Call("/Shop/openMagicChest", {}, ShopRes::PurchaseProduct, std::move(callback));
}

void Shop::BuyDailySpecial(int index, int type, int itemId, HttpResponseCallback callback) {
  // The item's id travels under the name "value".
  Call("/Shop/buyDirectPurchaseItem", {{"index", index}, {"type", type}, {"value", itemId}},
       ShopRes::BuyDirectPurchaseItem, std::move(callback));
}

void Shop::RefreshDailySpecial(HttpResponseCallback callback) {
  Call("/Shop/refreshDirectPurchaseItem", {}, ShopRes::RefreshDirectPurchaseItem, std::move(callback));
}

void Shop::PurchaseProduct(const std::string& purchase_data, HttpResponseCallback callback) {
  // The callback is wrapped together with a copy of the receipt, because `purchase_data` is a
  // reference and may be gone by the time the server answers.
  Call("/Shop/purchaseProduct", {{"purchase_data", purchase_data}}, ShopRes::PurchaseProduct,
       [purchase_data, callback = std::move(callback)](int code, const std::string& data) {
         // Emitted before the caller's callback and with the code as it came, so listeners must
         // look at the code: 0 is success, anything else a failure.
         ShopRes::receiptAnswered.Emit(purchase_data, code);
         if (callback) callback(code, data);
       });
}

void Shop::Gem(int itemId, HttpResponseCallback callback) {
  Call("/Shop/gem", {{"itemId", itemId}}, ShopRes::Gem, std::move(callback));
}

void Shop::StartPack(HttpResponseCallback callback) {
  Call("/Shop/startPack", {}, ShopRes::PurchaseProduct, std::move(callback));
}

void Shop::BuyPremiumDeal(HttpResponseCallback callback) {
  Call("/Shop/buyPremiumDeal", {}, ShopRes::PurchaseProduct, std::move(callback));
}

void Shop::BuySpecialProduct1(HttpResponseCallback callback) {
  Call("/Shop/buySpecialProduct1", {}, ShopRes::PurchaseProduct, std::move(callback));
}

void Shop::BuySpecialProduct2(HttpResponseCallback callback) {
  Call("/Shop/buySpecialProduct2", {}, ShopRes::PurchaseProduct, std::move(callback));
}

void Shop::BuySpecialProduct3(HttpResponseCallback callback) {
  Call("/Shop/buySpecialProduct3", {}, ShopRes::PurchaseProduct, std::move(callback));
}

void Shop::BuySpecialProduct4(HttpResponseCallback callback) {
  Call("/Shop/buySpecialProduct4", {}, ShopRes::PurchaseProduct, std::move(callback));
}

// The one numbered offer that needs an id, since the request has to say which product is meant.
void Shop::BuySpecialProduct5(int productId, HttpResponseCallback callback) {
  Call("/Shop/buySpecialProduct5", {{"productId", productId}}, ShopRes::PurchaseProduct, std::move(callback));
}

void Shop::BuySpecialProduct6(HttpResponseCallback callback) {
  Call("/Shop/buySpecialProduct6", {}, ShopRes::PurchaseProduct, std::move(callback));
}

void Shop::GetThanksGift(HttpResponseCallback callback) {
  Call("/Shop/getThanksGift", {}, ShopRes::GetThanksGift, std::move(callback));
}

void Shop::BuySpecialProduct7(HttpResponseCallback callback) {
  Call("/Shop/buySpecialProduct7", {}, ShopRes::PurchaseProduct, std::move(callback));
}

void Shop::BuySkipRewardAds(HttpResponseCallback callback) {
  Call("/Shop/buySkipRewardAds", {}, ShopRes::PurchaseProduct, std::move(callback));
}

void ShopRes::GetShopInfo(const Reply& reply) { Data::Shop::SetData(reply); }

void ShopRes::Gem(const Reply& reply) { GrantAfresh(reply); }

void ShopRes::Gold(const Reply& reply) { GrantAfresh(reply); }

void ShopRes::BuyTreasureChest(const Reply& reply) { GrantAfresh(reply); }

// Shared by receipts, packs, deals, special products and the magic chest, so a change here reaches
// all of them.
void ShopRes::PurchaseProduct(const Reply& reply) {
  GrantAfresh(reply);
  Data::GiftBox::UpdateGiftCount(reply);
  // Comes last, so that listeners find the rewards and the gift count already updated.
  purchased.Emit();
}

void ShopRes::BuyDirectPurchaseItem(const Reply& reply) {
  // One reply feeds both the reward and the shop data. The list has to be cleared after this call,
  // or it would keep whatever the call puts there.
  Data::Reward::SetData(reply);
  Data::Shop::SetData(reply);
  Data::Reward::list.clear();  // a daily special has an animation of its own, and no reveal
}

// Refreshes the daily specials alone, where GetShopInfo hands its reply to the setter for the
// whole shop.
void ShopRes::RefreshDirectPurchaseItem(const Reply& reply) { Data::Shop::SetDataDailySpecial(reply); }

void ShopRes::GetThanksGift(const Reply& reply) {
  GrantAfresh(reply);
  // Turned off here, so the gift is no longer on offer even before the shop's data is fetched
  // again.
  Data::Shop::thanksGift = false;
}

}  // namespace OV::Http
