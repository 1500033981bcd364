#pragma once
// Reads between values that are evenly spread from 0 to 1.

#include <algorithm>
#include <span>

#include "engine/core/Math.h"

namespace Render {

template <class T>
T Sample(std::span<const T> stops, float t, T whenEmpty) {
  if (stops.empty()) return whenEmpty;
  const float place = Clamp01(t) * (stops.size() - 1);
  const std::size_t before = static_cast<std::size_t>(place);
  return Lerp(stops[before], stops[std::min(before + 1, stops.size() - 1)], place - before);
}

}  // namespace Render
