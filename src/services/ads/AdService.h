#pragma once
// An advertising network. It holds at most one loaded ad of each kind, and reports on the main thread. A show ends with
// DisplayFailed or with Hidden; an ad that pays reports RewardEarned as well.

#include <string>
#include <vector>

#include "engine/core/Signal.h"

enum class AdKind { Interstitial, Rewarded, RewardedInterstitial };
enum class AdEvent { Loaded, LoadFailed, Displayed, DisplayFailed, RewardEarned, Hidden };

class AdService {
 public:
  virtual ~AdService() = default;

  Signal<AdKind, AdEvent> reported;
  std::string failure;  // what the network said of the last load or show that failed, for the log
  std::vector<std::string> testDevices;

  virtual void Initialize(const std::string& sdkKey, Action onReady) = 0;
  virtual void Load(AdKind kind, const std::string& adUnitId) = 0;
  virtual bool IsLoaded(AdKind kind) const = 0;
  virtual void Show(AdKind kind) = 0;
  virtual void SetBannerShown(const std::string& adUnitId, bool shown) = 0;  // at the bottom centre, on black
};
