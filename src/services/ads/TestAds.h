#pragma once
// Ads that advertise nothing: a sheet, marked as a test, to watch or skip. The setting "TestAds" makes them misbehave:
// "none" (no ad loads) or "fail" (an ad loads, but cannot be shown).

#include <set>

#include "engine/scene/Component.h"
#include "services/ads/AdService.h"

class TestAds : public Component, public AdService {
 public:
  static constexpr char kModeSetting[] = "TestAds";

  void Initialize(const std::string& sdkKey, Action onReady) override;
  void Load(AdKind kind, const std::string& adUnitId) override;
  bool IsLoaded(AdKind kind) const override;
  void Show(AdKind kind) override;
  void SetBannerShown(const std::string& adUnitId, bool shown) override;

 private:
  Routine Play(AdKind kind);
  void Close(AdKind kind);

  std::set<AdKind> loaded;
  Handle<Node> sheet, banner;
  RoutineId playing{};
};
