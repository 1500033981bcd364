#pragma once
// What a new player can do, from the game's own tables, and what the tool asks of a hole.

#include <optional>
#include <string>
#include <vector>

#include "play/shot/Launch.h"

struct Limits {
  static constexpr float kHoleClock = 60;                      // seconds
  static constexpr float kFlattest = 4, kSteepest = 86;        // degrees above level
  static constexpr float kLeastAngles = 3, kLeastPowers = 40;  // the narrowest way in that a person can find

  float weakest = 0, strongest = 0;  // the powers of the starting deck's levels 1 and 6
  WindData wind;                     // the strongest

  static const Limits& Get();
  bool Allow(ShotData pull) const;
};

inline float AngleOf(float elevation) { return 360 - elevation; }
inline float ElevationOf(float angle) { return 360 - angle; }

struct Report {
  bool good = false;
  std::string text;
  float window = 0;  // degrees
};
