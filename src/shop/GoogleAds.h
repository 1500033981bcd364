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
  bool ShowRewardedInterstitialAd() { return ShowIfLoaded(AdKind::RewardedInterstitial); }

 private:
  bool ShowIfLoaded(AdKind kind);
  void OnReport(AdKind kind, AdEvent event);
  void PayIfDone();
  void RunCallback();

  AdService& network;
  std::string rewardAdUnitId, interstitialAdUnitId;
  bool bRewardAdSuccess = false, bRewardAdClosed = false;
};

}  // namespace Orvanta
