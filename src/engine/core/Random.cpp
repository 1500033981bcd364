#include "engine/core/Random.h"

#include <random>

namespace Random {
namespace {

// The standard distributions differ between libraries, so only the generator's own numbers are used.
std::mt19937 generator{std::random_device{}()};

}  // namespace

void Seed(std::uint32_t seed) { generator.seed(seed); }

float Value() { return static_cast<float>(generator() >> 8) / 0xffffff; }

float Range(float low, float high) { return low + (high - low) * Value(); }

int Range(int low, int high) {
  if (high <= low) return low;
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(generator() * span >> 32));
}

}  // namespace Random
