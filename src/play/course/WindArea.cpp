/*
 * The wind is set by number or rolled from weighted tables; both ways end in a direction and a
 * strength step.
 */
#include "play/course/WindArea.h"

#include "engine/core/Random.h"
#include "play/director/PlayerDataController.h"

REGISTER_COMPONENT(WindArea);

namespace {

constexpr std::array<Vec3, 5> kDirections{Vec3(0), Vec3(0, 0, 1), Vec3(0, 0, -1), Vec3(0, 1, 0), Vec3(0, -1, 0)};

// Adds weights until the sum reaches the roll: with 50, 30 and 20, a roll of 60 passes 50, stops
// at 80 and gives index 1. A roll above the total gives nothing.
std::optional<unsigned> FirstToReach(std::span<const float> weights, float roll) {
  float sum = 0;
  for (unsigned i = 0; i < weights.size(); ++i) {
    sum += weights[i];
    if (roll <= sum) return i;
  }
  return std::nullopt;
}

}  // namespace

void WindArea::WindCustomSetting(int dir, int po) {
  direction = dir >= 1 && dir <= std::ssize(kDirections) ? kDirections[dir - 1] : Vec3(0);
  power = po;
}

void WindArea::WindInit() {
  const PlayerDataController& stats = *PlayerDataController::instance();
  const float directionRoll = Random::Range(0.f, 100.f), stepRoll = Random::Range(0.f, 100.f);
  Choose(stats.GetWindDirPercent(), directionRoll, stats.GetWindPowerPercent(), stepRoll);
}

void WindArea::Choose(std::span<const float> directions, float directionRoll, std::span<const float> steps,
                      float stepRoll) {
  const std::optional<unsigned> chosen = FirstToReach(directions, directionRoll);
  // Without a usable index the earlier direction stays, whereas the strength below falls back to
  // 1.
  if (chosen && *chosen < kDirections.size()) direction = kDirections[*chosen];
  power = FirstToReach(steps, stepRoll).value_or(0) + 1;
}
