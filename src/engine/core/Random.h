#pragma once
// The game's dice, for the main thread. A seed gives the same throws on every machine.

#include <cstdint>

namespace Random {

void Seed(std::uint32_t seed);
float Value();                       // [0, 1]
float Range(float low, float high);  // includes `high`
int Range(int low, int high);        // excludes `high`; `low` when the range is empty

}  // namespace Random
