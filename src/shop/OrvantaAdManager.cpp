#include "shop/OrvantaAdManager.h"

#include "data/Account.h"
#include "data/Reward.h"
#include "foundation/GameSoundController.h"
#include "foundation/LocalizationController.h"
#include "foundation/qxJsonTable.h"
#include "net/api/Shop.h"
#include "services/Settings.h"
#include "services/ads/TestAds.h"
#include "services/store/TestStore.h"
#include "shell/hub/MainUIManager.h"

REGISTER_COMPONENT(OrvantaAdManager);

namespace {

// clang-format off
constexpr const char* kProducts[] = {
    "golf_starterpack", "golf_gem_1", "golf_gem_2", "golf_gem_3", "golf_gem_4", "golf_gem_5", "golf_gem_6",
    "golf_magicchest", "golf_luckyshot", "golf_championshipticket", "golf_premiumdeal", "golf_battlepass",
    "golf_specialproduct1", "golf_specialproduct2", "golf_specialproduct3_1", "golf_specialproduct3_2",
    "golf_specialproduct3_3", "golf_specialproduct4", "golf_specialproduct5_1", "golf_specialproduct5_2",
    "golf_specialproduct5_3", "golf_specialproduct7", "golf_skiprewardads",
    OrvantaAdManager::kProductIDNonConsumable};
// clang-format on

constexpr int kMostRetryDoublings = 6;  // 64 s
constexpr int kBadReceipt = 1201, kAlreadyGranted = 1202, kAlreadyOwned = 1203;

bool IsFinal(int code) { return code <= 0 || code == kBadReceipt || code == kAlreadyGranted || code == kAlreadyOwned; }

// The app's own settings, under assets/Services/Ads.json; a stored setting of the same name overrides one.
struct AdSettings {
  std::string InterstitialAdUnitIdAOS, RewardedAdUnitIdAOS, BannerAdUnitIdAOS;
  std::string InterstitialAdUnitIdIOS, RewardedAdUnitIdIOS, BannerAdUnitIdIOS;
  std::string AdSdkKey;  // the network's key for this app

  void Describe(Fields& fields) {
    fields.FIELD(InterstitialAdUnitIdAOS).FIELD(RewardedAdUnitIdAOS).FIELD(BannerAdUnitIdAOS);
    fields.FIELD(InterstitialAdUnitIdIOS).FIELD(RewardedAdUnitIdIOS).FIELD(BannerAdUnitIdIOS).FIELD(AdSdkKey);
  }
};

std::string Setting(const char* key, const std::string& appValue) { return Settings::GetString(key, appValue); }

void SetLobbyWaiting(bool waiting) {
  if (const auto hub = MainUIManager::Instance()) waiting ? hub->ShowLoading() : hub->HideLoading();
}

void PostInTurn(std::vector<StorePurchase> purchases, OV::Http::HttpResponseCallback done,
                const std::string& lastReply) {
  if (purchases.empty()) return done(0, lastReply);
  const std::string receipt = purchases.back().receipt;
  purchases.pop_back();
  OV::Http::Shop::PurchaseProduct(receipt, [purchases, done](int, const std::string& data) {
    OV::Data::Reward::list.clear();  // the rest of the boot brings the goods with the totals
    PostInTurn(purchases, done, data);
  });
}

}  // namespace

void OrvantaAdManager::OnCreate() {
  if (Instance) return node->Destroy();
  Instance = this;
  Checkout::Open(this);
  node->KeepAcrossScenes();
  // The game runs as the Android build, so the other platform's units stay unused.
  const AdSettings settings = LoadData<AdSettings>("Services/Ads").value_or(AdSettings());
  interstitial.adUnitId = Setting("InterstitialAdUnitIdAOS", settings.InterstitialAdUnitIdAOS);
  rewarded.adUnitId = Setting("RewardedAdUnitIdAOS", settings.RewardedAdUnitIdAOS);
  BannerAdUnitId = Setting("BannerAdUnitIdAOS", settings.BannerAdUnitIdAOS);
  premium = Settings::GetInt(PremiumId) != 0;
  OV::Data::Account::payingUserSeen.Connect(this, [this] {
    if (!premium) BuyPremiumSuccess();
  });

  ads = node->Add<TestAds>();
  ads->reported.Connect(this, [this](AdKind kind, AdEvent event) {
    kind == AdKind::Interstitial ? OnInterstitialEvent(event) : OnRewardedEvent(event);
  });
  ads->Initialize(Setting("AdSdkKey", settings.AdSdkKey), Guard([this] {
                    LoadInterstitial();
                    LoadRewardedAd();
                  }));

  store = node->Add<TestStore>();
  OV::Http::ShopRes::receiptAnswered.Connect(this, [this](const std::string& receipt, int code) {
    if (IsFinal(code)) store->Finish(receipt);
  });
  InitializePurchasing();
}

void OrvantaAdManager::BuyPremiumSuccess() {
  Settings::SetInt(PremiumId, 1);
  premium = true;
  ads->SetBannerShown(BannerAdUnitId, isBannerShowing = false);
}

void OrvantaAdManager::InitializeBannerAds() { ads->SetBannerShown(BannerAdUnitId, isBannerShowing = !premium); }

void OrvantaAdManager::ToggleBannerVisibility() {
  ads->SetBannerShown(BannerAdUnitId, isBannerShowing = !isBannerShowing);
}

bool OrvantaAdManager::IsRewardedAdReady() const { return ads->IsLoaded(AdKind::Rewarded); }

bool OrvantaAdManager::ShowInterstitial(Action cb) {
  if (premium || !ads->IsLoaded(AdKind::Interstitial)) return false;
  callback = std::move(cb);
  return Show(AdKind::Interstitial);
}

bool OrvantaAdManager::ShowRewardedAd(Action cb) {
  callback = std::move(cb);
  if (OV::Data::Account::IsSkipRewardAds()) {
    SetLobbyWaiting(true);
    RunCallback();
    return true;
  }
  if (!IsRewardedAdReady()) {
    callback = nullptr;
    return false;
  }
  SetLobbyWaiting(true);
  adHoldsLobby = true;
  rewardPaid = false;
  return Show(AdKind::Rewarded);
}

// A network may say at once that it cannot show the ad; the caller hears of that as a refusal.
bool OrvantaAdManager::Show(AdKind kind) {
  failedToShow = false;
  ads->Show(kind);
  return !std::exchange(failedToShow, false);
}

void OrvantaAdManager::Load(const AdSlot& slot) { ads->Load(slot.kind, slot.adUnitId); }

void OrvantaAdManager::KeepLoaded(AdSlot& slot, AdEvent event) {
  if (event == AdEvent::Loaded) slot.retryAttempt = 0;
  if (event == AdEvent::DisplayFailed || event == AdEvent::Hidden) Load(slot);
  if (event == AdEvent::LoadFailed) {
    After(std::ldexp(1.f, std::min(++slot.retryAttempt, kMostRetryDoublings)), [this, &slot] { Load(slot); });
  }
}

void OrvantaAdManager::OnInterstitialEvent(AdEvent event) {
  KeepLoaded(interstitial, event);
  if (event == AdEvent::DisplayFailed) {
    failedToShow = true;
    callback = nullptr;  // or the next ad to close would run it
  }
  if (event == AdEvent::Hidden) RunCallback();
}

void OrvantaAdManager::OnRewardedEvent(AdEvent event) {
  if (event == AdEvent::Displayed || event == AdEvent::Loaded) return KeepLoaded(rewarded, event);
  // Only its own panel: after the reward it belongs to the request that claims it.
  if (std::exchange(adHoldsLobby, false)) SetLobbyWaiting(false);
  KeepLoaded(rewarded, event);
  if (event == AdEvent::RewardEarned) {
    rewardPaid = true;
    if (RewardedAdReceivedRewardEvent) RewardedAdReceivedRewardEvent(rewarded.adUnitId);
    RunCallback();
  } else if (event == AdEvent::Hidden || event == AdEvent::DisplayFailed) {
    failedToShow = event == AdEvent::DisplayFailed;
    // A grant step kept past its own ad would pay out at the close of the next one.
    callback = nullptr;
    // The lobby's screens stop the music for an ad, and start it again with the reward; without one, it is ours to do.
    if (!std::exchange(rewardPaid, false) && MainUIManager::Instance()) GameSoundController::PlayBGM();
    if (const auto onEnd = RewardedAdFailEvent) onEnd(rewarded.adUnitId);
  }
}

void OrvantaAdManager::RunCallback() {
  if (const Action held = std::exchange(callback, nullptr)) held();
}

void OrvantaAdManager::InitializePurchasing() {
  if (!IsInitialized()) store->Initialize(kProducts, *this);
}

const StoreProduct* OrvantaAdManager::GetProduct(const std::string& productId) const {
  return IsInitialized() ? store->Find(productId) : nullptr;
}

void OrvantaAdManager::BuyProductID(const std::string& productId, ReceiptHandler cbSuccess) {
  if (!IsInitialized()) return;
  const StoreProduct* product = GetProduct(productId);
  // The seller may have put the panel up already; nothing would take it down.
  if (!product || !product->availableToPurchase) {
    if (const auto abandoned = std::exchange(purchaseAbandoned, nullptr)) abandoned("");
    return SetLobbyWaiting(false);
  }
  SetLobbyWaiting(true);
  awaitedProduct = productId;
  onInAppPurchaseSuccess = std::move(cbSuccess);
  // Whoever tries again after a lost reply has paid already.
  for (const StorePurchase& paid : store->Pending()) {
    if (paid.productId == productId) return ProcessPurchase(paid);
  }
  store->Purchase(*product);
}

void OrvantaAdManager::ProcessPurchase(const StorePurchase& purchase) {
  if (inAppSuccessEvent) inAppSuccessEvent();
  if (purchase.productId != awaitedProduct) return SetLobbyWaiting(false);  // it stays pending for the next login
  awaitedProduct.clear();
  SetLobbyWaiting(false);
  if (const ReceiptHandler seller = std::exchange(onInAppPurchaseSuccess, nullptr)) seller(purchase.receipt);
}

void OrvantaAdManager::OnPurchaseFailed(const std::string&, PurchaseFailureReason reason) {
  awaitedProduct.clear();
  onInAppPurchaseSuccess = nullptr;
  After(0, [] { SetLobbyWaiting(false); });
  // A player who cancelled is told so; a refused payment gets the older interface line for an unfinished purchase.
  const std::string text = reason == PurchaseFailureReason::UserCancelled
                               ? Localized("Common_Lang", "CANCEL_IT")
                               : LocalizationController::localData().AdsCancel;
  if (const auto abandoned = std::exchange(purchaseAbandoned, nullptr)) abandoned(text);
  if (!inAppFail) return;
  inAppFail(text);
  if (const auto hub = MainUIManager::Instance()) hub->OpenPopupMessage(text);
}

void OrvantaAdManager::PostPendingReceipts(OV::Http::HttpResponseCallback done) {
  PostInTurn(Instance ? Instance->store->Pending() : std::vector<StorePurchase>(), std::move(done), "");
}
