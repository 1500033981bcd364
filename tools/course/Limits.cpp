/*
 * Derives the starting deck's power range and the strongest wind from the game's tables, once, on
 * first use.
 */
#include "course/Limits.h"

#include "play/director/PlayerTables.h"

const Limits& Limits::Get() {
  static const Limits limits = [] {
    const std::vector<int>& powers = CharacterData::Get().characters.at(0).powers.at(0).powers;
    return Limits{Common::kBasePower + static_cast<float>(powers.front()),
                  Common::kBasePower + static_cast<float>(powers.back()), PlayerData::Get().windPower.back()};
  }();
  return limits;
}

// The power limits themselves are allowed, but level and straight up are not: an elevation of 0 or
// 90 fails.
bool Limits::Allow(ShotData pull) const {
  const float elevation = ElevationOf(pull.angle);
  return pull.power >= weakest && pull.power <= strongest && elevation > 0 && elevation < 90;
}
