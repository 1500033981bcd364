/*
 * Loads and shows ads from a network and runs one stored callback when an ad has done its part.
 * The network's reports come in through OnReport: a closed interstitial runs the callback
 * directly, while a rewarded ad raises two flags, earned and closed, and PayIfDone runs it once
 * both are up. Either kind is loaded again as soon as it closes. InitGoogleAds makes the first
 * loads.
 */
#include "shop/GoogleAds.h"

#include "engine/core/Log.h"
#include "foundation/qxUtil.h"
#include "services/Settings.h"
#include "shell/hub/MainUIManager.h"

namespace Orvanta {
namespace {

// A rewarded interstitial's own events are heard and change nothing.
void LogEvent(AdKind kind, AdEvent event, const std::string& failure) {
  if (kind == AdKind::RewardedInterstitial) return;
  const char* ad = kind == AdKind::Rewarded ? "RewardedAd" : "Ad";
  switch (event) {
    case AdEvent::Loaded: return Log::Debug("Handle{}Loaded event received", ad);
    case AdEvent::Displayed:
      return Log::Debug("Handle{}{} event received", ad, kind == AdKind::Rewarded ? "Opening" : "Opened");
    case AdEvent::Hidden: return Log::Debug("Handle{}Closed event received", ad);
    case AdEvent::LoadFailed:
      return Log::Debug("Handle{} event received with message: {}",
                        kind == AdKind::Rewarded ? "RewardedAdFailedToLoad" : "FailedToReceiveAd", failure);
    case AdEvent::DisplayFailed: return Log::Debug("Handle{}FailedToShow event received with message: {}", ad, failure);
    case AdEvent::RewardEarned: return;
  }
}

}  // namespace

// The network hands out its units in two rounds: a first pair to start from, and the pair it serves once started.
GoogleAds::GoogleAds(AdService& network)
    : network(network),
      rewardAdUnitId(Settings::GetString("SpareFirstRewardAdUnitId")),
      interstitialAdUnitId(Settings::GetString("SpareFirstInterstitialAdUnitId")) {
  network.reported.Connect(this, [this](AdKind kind, AdEvent event) { OnReport(kind, event); });
}

void GoogleAds::InitGoogleAds() {
  network.Initialize({}, {});
  // Replaced before the loads below, which pass on whatever id is held at that moment.
  rewardAdUnitId = Settings::GetString("SpareRewardAdUnitId");
  interstitialAdUnitId = Settings::GetString("SpareInterstitialAdUnitId");
  network.testDevices = {Settings::GetString("SpareAdTestDevice1"), Settings::GetString("SpareAdTestDevice2")};
  GoogleAdsLoadReward();
  RequestInterstitial();
}

bool GoogleAds::ShowRewardAd() {
  // Cleared only when an ad is there to be shown, so a refused call leaves the flags of an earlier
  // ad as they were.
  if (IsRewardAdLoaded()) bRewardAdSuccess = bRewardAdClosed = false;
  return ShowIfLoaded(AdKind::Rewarded);
}

void GoogleAds::adLoadCallback(bool ad, const std::string& error) {
  if (ad && error.empty()) rewardedInterstitial = true;
}

bool GoogleAds::ShowRewardedInterstitialAd() {
  if (!rewardedInterstitial) return false;
  network.Show(AdKind::RewardedInterstitial);
  return true;
}

bool GoogleAds::ShowIfLoaded(AdKind kind) {
  if (!network.IsLoaded(kind)) return false;
  network.Show(kind);
  return true;
}

void GoogleAds::OnReport(AdKind kind, AdEvent event) {
  LogEvent(kind, event, network.failure);
  if (kind == AdKind::Interstitial && event == AdEvent::Hidden) {
    RequestInterstitial();
    RunCallback();
  } else if (kind == AdKind::Rewarded && event == AdEvent::RewardEarned) {
    bRewardAdSuccess = true;
    // Reward and close may come in either order: with the reward first, this returns and the close
    // pays later; with the close first, this pays.
    PayIfDone();
  } else if (kind == AdKind::Rewarded && event == AdEvent::Hidden) {
    GoogleAdsLoadReward();
    qxUtil::DelayCallback(0, Guarded(this, [this] {
                            if (const auto hub = MainUIManager::Instance()) hub->HideLoading();
                            bRewardAdClosed = true;
                            PayIfDone();
                          }));
  }
}

void GoogleAds::PayIfDone() {
  if (!bRewardAdSuccess || !bRewardAdClosed) return;
  // Lowered before the callback runs, so an ad that it shows starts with both flags down.
  bRewardAdSuccess = bRewardAdClosed = false;
  RunCallback();
}

void GoogleAds::RunCallback() {
  // Emptied before the call, so the callback runs once, and one that it sets for the next ad is
  // kept.
  if (const Action held = std::exchange(callback, nullptr)) held();
}

}  // namespace Orvanta
