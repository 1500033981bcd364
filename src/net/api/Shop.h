#pragma once
// The shop's catalogue and purchases. What was bought arrives as a grant and starts a new list of pending rewards.

#include "engine/core/Signal.h"
#include "net/api/Callback.h"

namespace OV::Http {

class Shop {
 public:
  static void GetShopInfo(HttpResponseCallback callback);
  static void Gold(int itemId, HttpResponseCallback callback);
  static void BuyTreasureChest(int boxId, HttpResponseCallback callback);
  static void OpenMagicChest(HttpResponseCallback callback);
  static void BuyDailySpecial(int index, int type, int itemId, HttpResponseCallback callback);  // index from 1
  static void RefreshDailySpecial(HttpResponseCallback callback);
  static void PurchaseProduct(const std::string& purchase_data, HttpResponseCallback callback);  // the store's receipt

  // Offers asked for by name. A server may refuse those that cost money, which go by receipt.
  static void Gem(int itemId, HttpResponseCallback callback);
  static void StartPack(HttpResponseCallback callback);
  static void BuyPremiumDeal(HttpResponseCallback callback);
  static void BuySpecialProduct1(HttpResponseCallback callback);
  static void BuySpecialProduct2(HttpResponseCallback callback);
  static void BuySpecialProduct3(HttpResponseCallback callback);
  static void BuySpecialProduct4(HttpResponseCallback callback);
  static void BuySpecialProduct5(int productId, HttpResponseCallback callback);
  static void BuySpecialProduct6(HttpResponseCallback callback);  // the free one
  static void BuySpecialProduct7(HttpResponseCallback callback);
  static void BuySkipRewardAds(HttpResponseCallback callback);

  static void GetThanksGift(HttpResponseCallback callback);  // the thank-you banner's gift, once
};

class ShopRes {
 public:
  static void GetShopInfo(const Reply& reply);
  static void Gem(const Reply& reply);
  static void Gold(const Reply& reply);
  static void BuyTreasureChest(const Reply& reply);
  static void PurchaseProduct(const Reply& reply);
  static void BuyDirectPurchaseItem(const Reply& reply);
  static void RefreshDirectPurchaseItem(const Reply& reply);
  static void GetThanksGift(const Reply& reply);

  static inline Signal<> purchased;  // after PurchaseProduct: the home page rebuilds its offer buttons
  static inline Signal<const std::string&, int>
      receiptAnswered;  // a receipt and its code, before the seller hears of it
};

}  // namespace OV::Http
