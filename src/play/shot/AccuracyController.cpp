/*
 * Runs the needle of the accuracy gauge and turns its position into a zone. ShowGuage starts the
 * sweep, OnFixedStep moves the needle back and forth, and StopGuage freezes it and stores the
 * zone. CurrentZone keeps that result after the gauge is hidden, while GetZone works from wherever
 * the needle is now.
 */
#include "play/shot/AccuracyController.h"

#include "data/Account.h"
#include "engine/core/Clock.h"
#include "engine/ui/Text.h"
#include "foundation/GameSoundController.h"
#include "foundation/TweenManager.h"

REGISTER_COMPONENT(AccuracyController);

namespace {

constexpr float kNeedleFrom = 40, kNeedleSweep = 100;  // degrees
constexpr float kMarkerFromY = 269, kMarkerToY = 137;

// Each zone with those inside it, from Perfect outwards: open below, closed above.
constexpr std::pair<float, float> kBands[] = {
    {0.486f, 0.512f}, {0.462f, 0.54f}, {0.437f, 0.563f}, {0.29f, 0.71f}, {0.145f, 0.855f}};

}  // namespace

void AccuracyController::Describe(Fields& fields) {
  fields.FIELD(AccGuageObj).FIELD(arrowObj).FIELD(MediationarrowObj).FIELD(complimentText);
  fields.FIELD(tapFX).FIELD(perfectFX).FIELD(acclabelObj);
}

void AccuracyController::OnCreate() { instance = this; }

// The bands are nested, so the first one that holds the needle is the tightest, and its index is
// the enum value. Bands and enum must keep the same order. 0.5 is Perfect, 0.486 is only Nice
// because a band is open below, and 0.9 lies in no band, so the search ends at index 5, Wrong.
AccuracyController::AccZone AccuracyController::ZoneAt(float needle) {
  const auto holds = [needle](const auto& band) { return needle > band.first && needle <= band.second; };
  return static_cast<AccZone>(std::ranges::find_if(kBands, holds) - std::begin(kBands));
}

const char* AccuracyController::NameOf(AccZone zone) {
  static constexpr const char* kNames[] = {"Perfect", "Nice", "Good", "Bad", "Worst", "Wrong"};
  return kNames[static_cast<int>(zone)];
}

void AccuracyController::ShowGuage() {
  // A second call during a sweep must not send the needle back to its start.
  if (isShow) return;
  AccGuageObj->SetLocalScale(0);
  AccGuageObj->SetActive(true);
  TweenManager::GetSharedInstance()->ScaleEase(AccGuageObj, EaseType::EaseOutBack, Vec3(1), 0.3f);
  durationTime = 0;
  isMoveDirection = false;
  isShow = true;
  acclabelObj->SetActive(OV::Data::Account::level == 1);
  tapFX->SetActive(false);
}

void AccuracyController::OnFixedStep() {
  if (!isShow) return;
  const float swept = TweenManager::easeOutSine(0, 1, durationTime / time);
  // The same ease serves both directions; falling just mirrors it.
  Accvalue = isMoveDirection ? 1 - swept : swept;
  arrowObj->SetLocalEuler({0, 0, kNeedleFrom + kNeedleSweep * Accvalue});
  durationTime += Clock::kFixedStep;
  if (durationTime >= time) {
    // Time past the end is dropped, so the next step starts the way back exactly at the end of the
    // scale.
    durationTime = 0;
    isMoveDirection = !isMoveDirection;
  }
}

void AccuracyController::StopGuage() {
  isShow = false;
  // Stored before the early return below, so a shot with the gauge hidden still gets a zone.
  CurrentZone = GetZone();
  if (!AccGuageObj->IsActive()) return;  // a repeated shot earns no praise
  acclabelObj->SetActive(false);
  // Relies on the enum running from best to worst: Perfect, Nice and Good are praised.
  if (CurrentZone <= AccZone::Good) {
    complimentText->SetText(NameOf(CurrentZone));
    complimentText->SetActive(true);
  }
  if (CurrentZone == AccZone::Perfect) {
    perfectFX->SetActive(true);
    GameSoundController::PlayEffect("perfect");
  }
  tapFX->SetActive(true);
}

void AccuracyController::HideGuage() {
  isShow = false;
  for (Node* part : {AccGuageObj.Get(), MediationarrowObj.Get(), tapFX.Get(), perfectFX.Get(), complimentText->node}) {
    part->SetActive(false);
  }
}

void AccuracyController::ShowMediation() {
  const Vec3 at = MediationarrowObj->LocalPosition();
  // Put back to the start height first, so that the slide plays in full each time. Only the height
  // changes; x and z stay as laid out.
  MediationarrowObj->SetLocalPosition({at.x, kMarkerFromY, at.z});
  MediationarrowObj->SetActive(true);
  TweenManager::GetSharedInstance()->PositionEase(MediationarrowObj, EaseType::EaseOutBack, {at.x, kMarkerToY, at.z},
                                                  0.15f, true);
}
