#pragma once
// A spare wrapper for a second ad network. The game's own ads go through OrvantaAdManager.

#include "services/ads/AdService.h"

namespace Orvanta {

class GoogleAds : public Object {
 public:
  explicit GoogleAds(AdService& network);

  Action callback;  // runs once: when an interstitial closes, or when a rewarded ad has both paid and closed

  void InitGoogleAds();
  void GoogleAdsLoadReward() { network.Load(AdKind::Rewarded, rewardAdUnitId); }
  void RequestInterstitial() { network.Load(AdKind::Interstitial, interstitialAdUnitId); }
  bool IsLoadedInterstitial() const { return network.IsLoaded(AdKind::Interstitial); }
  bool IsRewardAdLoaded() const { return network.IsLoaded(AdKind::Rewarded); }
  void ShowInterstitial() { ShowIfLoaded(AdKind::Interstitial); }
  bool ShowRewardAd();
  // The network's answer to a load of a rewarded interstitial: with no error, it holds one for us to show.
  void adLoadCallback(bool ad, const std::string& error);
  bool ShowRewardedInterstitialAd();  // false unless one is held; it pays nothing

 private:
  bool ShowIfLoaded(AdKind kind);
  void OnReport(AdKind kind, AdEvent event);
  void PayIfDone();
  void RunCallback();

  AdService& network;
  std::string rewardAdUnitId, interstitialAdUnitId;
  bool bRewardAdSuccess = false, bRewardAdClosed = false;
  bool rewardedInterstitial = false;  // held since a load that answered without an error
};

}  // namespace Orvanta
