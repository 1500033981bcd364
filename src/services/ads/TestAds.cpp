/*
 * Plays the part of an ad network with a set of loaded kinds and at most one sheet on screen. Load
 * adds a kind, Show takes it out again and puts up the sheet, Play fills the progress bar, and
 * Close removes the sheet, with the outcomes sent out through reported. The text in failure is
 * written before the event that announces it, so that a listener can read it.
 */
#include "services/ads/TestAds.h"

#include "engine/core/Clock.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/Settings.h"

namespace {

constexpr float kAdSeconds = 2.5f;

bool HasNoAds() { return Settings::GetString(TestAds::kModeSetting) == "none"; }

Node* Overlay(const char* name) {
  Node* overlay = Template::Load(name).Instantiate();
  overlay->KeepAcrossScenes();
  return overlay;
}

}  // namespace

void TestAds::Initialize(const std::string&, Action onReady) {
  if (onReady) onReady();
}

void TestAds::Load(AdKind kind, const std::string&) {
  if (HasNoAds()) {
    failure = "the test network has no ads";
    return reported.Emit(kind, AdEvent::LoadFailed);
  }
  loaded.insert(kind);
  reported.Emit(kind, AdEvent::Loaded);
}

bool TestAds::IsLoaded(AdKind kind) const { return loaded.contains(kind) && !HasNoAds(); }

void TestAds::Show(AdKind kind) {
  // The load is spent before the checks, so a show that fails uses it up too and needs a new Load.
  const bool wasLoaded = loaded.erase(kind) > 0;
  if (!wasLoaded || sheet || Settings::GetString(kModeSetting) == "fail") {
    failure = !wasLoaded ? "no ad is loaded" : sheet ? "another ad is showing" : "the test network fails every show";
    return reported.Emit(kind, AdEvent::DisplayFailed);
  }
  sheet = Overlay("TestAdSheet");
  sheet->At<Button>("Skip")->onTap.Connect(this, [this, kind] {
    // Play must stop first: resumed after Close, it would reach for a sheet that is gone.
    Stop(playing);
    Close(kind);
  });
  sheet->At<Button>("Watch")->onTap.Connect(this, [this, kind] { playing = Start(Play(kind)); });
  reported.Emit(kind, AdEvent::Displayed);
  if (kind == AdKind::Interstitial) playing = Start(Play(kind));
}

Routine TestAds::Play(AdKind kind) {
  sheet->Find("Watch")->SetActive(false);
  sheet->Find("Progress")->SetActive(true);
  for (float played = 0; played < kAdSeconds; played += Clock::RealDelta()) {
    sheet->At<Image>("Progress/Fill")->fill = played / kAdSeconds;
    co_await NextFrame();
  }
  if (kind != AdKind::Interstitial) reported.Emit(kind, AdEvent::RewardEarned);
  Close(kind);
}

void TestAds::Close(AdKind kind) {
  if (!sheet) return;
  // The sheet is null before Hidden goes out, so a listener may call Show at once.
  std::exchange(sheet, nullptr)->Destroy();
  reported.Emit(kind, AdEvent::Hidden);
}

void TestAds::SetBannerShown(const std::string&, bool shown) {
  if (shown && !banner) banner = Overlay("TestAdBanner");
  if (banner) banner->SetActive(shown);
}
