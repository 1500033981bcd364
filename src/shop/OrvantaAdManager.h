#pragma once
// The bridge to advertising and the store: made in the boot scene and kept across scene loads. It grants nothing. A
// seller posts its receipt with OV::Http::Shop::PurchaseProduct, and the purchase stays pending in the store until the
// server has granted it or refused it for good. See docs/shop.md.

#include "engine/scene/Fields.h"
#include "net/api/Checkout.h"
#include "services/ads/AdService.h"
#include "services/store/StoreService.h"

class OrvantaAdManager : public Component, public StoreListener, public Checkout::Counter {
 public:
  static constexpr char PremiumId[] = "Premium";
  static constexpr char kProductIDNonConsumable[] = "noads_01";  // removes the interstitials: premium for good
  static inline Handle<OrvantaAdManager> Instance;

  using RewardedAdReceivedRewardDelegate = std::function<void(const std::string& adUnitId)>;
  using ReceiptHandler = Checkout::ReceiptHandler;

  RewardedAdReceivedRewardDelegate RewardedAdReceivedRewardEvent;
  RewardedAdReceivedRewardDelegate RewardedAdFailEvent;  // raised whenever a rewarded ad closes or fails to show
  Action inAppSuccessEvent;
  std::function<void(const std::string& text)> inAppFail;  // while it is set, a failure is also shown as a message

  // Ads. A show returns false when there is nothing to show.
  bool IsPremium() const { return premium; }  // no interstitials and no banner
  void BuyPremiumSuccess();
  bool IsRewardedAdReady() const;
  // `cb` is the reward, run once: at once for a player who may skip ads. Whether or not it came, RewardedAdFailEvent
  // is raised when the ad closes or cannot be shown.
  bool ShowRewardedAd(Action cb);
  bool ShowInterstitial(Action cb = {});  // `cb` runs when it closes, and not at all when it cannot be shown
  void LoadInterstitial() { Load(interstitial); }
  void LoadRewardedAd() { Load(rewarded); }
  void InitializeBannerAds();
  void ToggleBannerVisibility();

  // The store.
  bool IsInitialized() const { return storeIsReady; }
  void InitializePurchasing();
  // Null when it is unknown, or the store is not ready.
  const StoreProduct* GetProduct(const std::string& productId) const override;
  void BuyProductID(const std::string& productId, ReceiptHandler cbSuccess) override;
  void BuyNoAds() { BuyProductID(kProductIDNonConsumable, {}); }
  // A step of the boot, just after the login. It never fails: what is still unanswered waits for the next one.
  static void PostPendingReceipts(OV::Http::HttpResponseCallback done);

 protected:
  void OnCreate() override;

 private:
  struct AdSlot {
    AdKind kind;
    std::string adUnitId;
    int retryAttempt = 0;  // failed loads in a row
  };

  void Load(const AdSlot& slot);
  void KeepLoaded(AdSlot& slot, AdEvent event);
  void OnInterstitialEvent(AdEvent event);
  void OnRewardedEvent(AdEvent event);
  bool Show(AdKind kind);
  void RunCallback();

  void OnInitializeFailed() override {}
  void ProcessPurchase(const StorePurchase& purchase) override;
  void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) override;
  void OnInitialized() override { storeIsReady = true; }

  // Both are components of this node.
  AdService* ads = nullptr;
  StoreService* store = nullptr;

  AdSlot interstitial{AdKind::Interstitial}, rewarded{AdKind::Rewarded};
  std::string BannerAdUnitId;
  Action callback;  // of the ad shown last
  bool premium = false, isBannerShowing = false;
  bool adHoldsLobby = false;  // the loading panel is up for a rewarded ad
  bool rewardPaid = false;    // by the rewarded ad on show
  bool failedToShow = false;  // reported by the network during the show call itself

  bool storeIsReady = false;
  std::string awaitedProduct;
  ReceiptHandler onInAppPurchaseSuccess;
};
