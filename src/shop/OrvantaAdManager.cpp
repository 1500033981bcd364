#include "shop/OrvantaAdManager.h"

#include "data/Account.h"
#include "data/Reward.h"
#include "foundation/GameSoundController.h"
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
    "golf_specialproduct5_3", "golf_specialproduct7", "golf_skiprewardads"};
// clang-format on

constexpr int kMostRetryDoublings = 6;  // 64 s
constexpr int kBadReceipt = 1201, kAlreadyGranted = 1202, kAlreadyOwned = 1203;

bool IsFinal(int code) { return code <= 0 || code == kBadReceipt || code == kAlreadyGranted || code == kAlreadyOwned; }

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
  node->KeepAcrossScenes();
  interstitial.adUnitId = Settings::GetString("InterstitialAdUnitIdAOS", "test-interstitial");
  rewarded.adUnitId = Settings::GetString("RewardedAdUnitIdAOS", "test-rewarded");
  BannerAdUnitId = Settings::GetString("BannerAdUnitIdAOS", "test-banner");
  premium = Settings::GetInt(PremiumId) != 0;
  OV::Data::Account::payingUserSeen.Connect(this, [this] {
    if (!premium) BuyPremiumSuccess();
  });

  ads = node->Add<TestAds>();
  ads->reported.Connect(this, [this](AdKind kind, AdEvent event) {
    kind == AdKind::Interstitial ? OnInterstitialEvent(event) : OnRewardedEvent(event);
  });
  ads->Initialize(Settings::GetString("AdSdkKey"), Guard([this] {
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
  ads->Show(AdKind::Interstitial);
  return true;
}

bool OrvantaAdManager::ShowRewardedAd(Action cb) {
  callback = std::move(cb);
  const bool skips = OV::Data::Account::IsSkipRewardAds();
  if (!skips && !IsRewardedAdReady()) return false;
  SetLobbyWaiting(true);
  adHoldsLobby = !skips;
  skips ? RunCallback() : ads->Show(AdKind::Rewarded);
  return true;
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
  if (event == AdEvent::Hidden) RunCallback();
}

void OrvantaAdManager::OnRewardedEvent(AdEvent event) {
  if (event == AdEvent::Displayed) return;
  // Only its own panel: after the reward it belongs to the request that claims it.
  if (event != AdEvent::Loaded && std::exchange(adHoldsLobby, false)) SetLobbyWaiting(false);
  KeepLoaded(rewarded, event);
  if (event == AdEvent::RewardEarned) {
    if (RewardedAdReceivedRewardEvent) RewardedAdReceivedRewardEvent(rewarded.adUnitId);
    RunCallback();
  } else if (event == AdEvent::Hidden || event == AdEvent::DisplayFailed) {
    if (MainUIManager::Instance()) GameSoundController::PlayBGM();  // the lobby's screens stop it for an ad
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
  const StoreProduct* product = GetProduct(productId);
  if (!product || !product->availableToPurchase) return;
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
  if (purchase.productId != awaitedProduct) return;  // it stays pending for the next login
  awaitedProduct.clear();
  SetLobbyWaiting(false);
  if (const ReceiptHandler seller = std::exchange(onInAppPurchaseSuccess, nullptr)) seller(purchase.receipt);
}

void OrvantaAdManager::OnPurchaseFailed(const std::string&, PurchaseFailureReason reason) {
  awaitedProduct.clear();
  After(0, [] { SetLobbyWaiting(false); });
  if (!inAppFail) return;
  const std::string text =
      reason == PurchaseFailureReason::UserCancelled ? Localized("Common_Lang", "CANCEL_IT") : "PaymentDeclined";
  inAppFail(text);
  if (const auto hub = MainUIManager::Instance()) hub->OpenPopupMessage(text);
}

void OrvantaAdManager::PostPendingReceipts(OV::Http::HttpResponseCallback done) {
  PostInTurn(Instance ? Instance->store->Pending() : std::vector<StorePurchase>(), std::move(done), "");
}
