/*
 * Turns a curve type and a fraction into a value between two ends. The engine's EaseValue shapes
 * each type but Clerp, which is worked out here because it depends on the ends themselves, as
 * angles in degrees. A swing that dies away around zero stands apart and uses neither.
 */
#include <numbers>

#include "engine/animation/Ease.h"
#include "foundation/TweenManager.h"

namespace {

constexpr float kPunchPeriod = 0.3f;

// EaseType is the engine's list of curves, with Clerp put in after Linear.
static_assert(static_cast<int>(EaseType::EaseInOutElastic) == static_cast<int>(Ease::InOutElastic) + 1);

float ShortWayRound(float degrees) { return degrees < -180 ? degrees + 360 : degrees > 180 ? degrees - 360 : degrees; }

}  // namespace

float TweenManager::GetEaseTypeValue(EaseType easeType, float start, float end, float time) {
  if (easeType < EaseType::Linear || easeType > EaseType::EaseInOutElastic) return 0;
  // From 350 to 10 the difference of -340 becomes 20, so half-way gives 360: the result isn't
  // wrapped.
  if (easeType == EaseType::Clerp) return start + ShortWayRound(end - start) * time;
  // Clerp takes number 1, so Spring, 2 here, is 1 in Ease. The max keeps Linear at 0.
  const auto ease = static_cast<Ease>(std::max(static_cast<int>(easeType) - 1, 0));
  return start + (end - start) * EaseValue(ease, time);
}

float TweenManager::punch(float amplitude, float value) {
  // At 1 the formula would still leave a small remainder, so both ends are set to exactly 0.
  if (value == 0 || value == 1) return 0;
  return amplitude * std::exp2(-10 * value) * std::sin(value * 2 * std::numbers::pi_v<float> / kPunchPeriod);
}

std::span<const char* const> EnumNames(EaseType) {
  // In the order of EaseType, so that a type's number is the index of its name.
  static constexpr const char* kNames[] = {
      "Linear",        "Clerp",         "Spring",         "EaseInQuad",      "EaseOutQuad",  "EaseInOutQuad",
      "EaseInCubic",   "EaseOutCubic",  "EaseInOutCubic", "EaseInQuart",     "EaseOutQuart", "EaseInOutQuart",
      "EaseInQuint",   "EaseOutQuint",  "EaseInOutQuint", "EaseInSine",      "EaseOutSine",  "EaseInOutSine",
      "EaseInExpo",    "EaseOutExpo",   "EaseInOutExpo",  "EaseInCirc",      "EaseOutCirc",  "EaseInOutCirc",
      "EaseInBounce",  "EaseOutBounce", "EaseOutBounce2", "EaseInOutBounce", "EaseInBack",   "EaseOutBack",
      "EaseInOutBack", "EaseInElastic", "EaseOutElastic", "EaseInOutElastic"};
  return kNames;
}
