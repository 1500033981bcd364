/*
 * Runs the countdown of an offer to continue, with cointinueType as its state. Open starts
 * Playing; from there the time runs out into Close, or AdClick moves to AdViewing and a reward to
 * AdPlay. Only Playing advances the clock, so an ad on screen holds it.
 */
#include "play/ui/TourContinuePanel.h"

#include "engine/core/Clock.h"
#include "play/ui/Display.h"
#include "shop/OrvantaAdManager.h"

using namespace Display;

REGISTER_COMPONENT(TourContinuePanel);

namespace {

constexpr float kDeclineAfter = 2;  // seconds

}  // namespace

void TourContinuePanel::Describe(Fields& fields) {
  fields.FIELD(progresImage).FIELD(noThanksObj).ACTION(Close).ACTION(AdClick);
}

bool TourContinuePanel::Open() {
  // Nothing here resets count, so the offer is made once in this component's life.
  if (count > 0) return false;
  ++count;
  isOpen = true;
  duration = 0;
  cointinueType = CointinueType::Playing;
  SetActive(true);
  return true;
}

void TourContinuePanel::Close() {
  isOpen = false;
  cointinueType = CointinueType::Close;
  SetActive(false);
}

void TourContinuePanel::OnFixedStep() {
  if (cointinueType != CointinueType::Playing) return;
  // Drawn before the time check, so the bar reaches zero before the panel closes. After 2 s it
  // shows 3 of 5.
  progresImage->SetFill(fTime - duration, fTime);
  if (duration >= fTime) return Close();
  if (duration >= kDeclineAfter && !noThanksObj->IsActive()) ScaleIn(noThanksObj, 0, 0.2f);
  duration += Clock::kFixedStep;
}

void TourContinuePanel::AdClick() {
  if (cointinueType != CointinueType::Playing) return;
  OrvantaAdManager* ads = OrvantaAdManager::Instance;
  if (!ads || !ads->IsRewardedAdReady()) return Hud().OpenMessage(Localized("Error_Lang", "NO_RESPOND_AD_1"), {});
  ads->RewardedAdFailEvent = Guard([this](const std::string&) {
    // A failed ad resumes the countdown where it stood, and the player can try again.
    if (cointinueType == CointinueType::AdViewing) cointinueType = CointinueType::Playing;
  });
  cointinueType = CointinueType::AdViewing;
  ads->ShowRewardedAd(Guard(&TourContinuePanel::OnAdReward));
}

void TourContinuePanel::OnAdReward() {
  // The ad manager outlives this offer, so the handler is taken back once the reward is in.
  OrvantaAdManager::Instance->RewardedAdFailEvent = nullptr;
  Close();
  // Has to follow Close, which sets the state to Close and would hide that the ad was watched.
  cointinueType = CointinueType::AdPlay;
}
