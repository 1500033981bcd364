#pragma once
// The bridge to advertising and the store: made in the boot scene and kept across scene loads.

#include "engine/scene/Fields.h"

class OrvantaAdManager : public Component {
 public:
  static constexpr char PremiumId[] = "Premium";
  static inline Handle<OrvantaAdManager> Instance;

  using RewardedAdReceivedRewardDelegate = std::function<void(const std::string& adUnitId)>;
  RewardedAdReceivedRewardDelegate RewardedAdFailEvent;  // raised whenever a rewarded ad closes

  bool IsPremium() const;
  bool IsRewardedAdReady() const;
  bool ShowRewardedAd(Action cb);
  bool ShowInterstitial(Action cb = {});
};
