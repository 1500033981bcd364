#include "engine/render/Smoothing.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace Render {
namespace {

constexpr std::uint8_t kContrast = 18;  // in any channel, between the two sides of an edge
constexpr int kLongestRamp = 24;        // pixels
constexpr int kLanes = 4;

using Bytes = std::uint8_t __attribute__((vector_size(16)));
using Lanes = std::uint32_t __attribute__((vector_size(16)));
using Halves = std::uint64_t __attribute__((vector_size(16)));

// Between a pixel and the next one in its row, or in its column.
enum Edge : std::uint8_t { kInRow = 1, kInColumn = 2 };

Bytes Load(const std::uint32_t* pixels) {
  Bytes bytes;
  std::memcpy(&bytes, pixels, sizeof bytes);
  return bytes;
}

// Not zero in the lanes whose pixels differ.
Lanes Differ(Bytes a, Bytes b) {
  return reinterpret_cast<Lanes>(__builtin_elementwise_max(a, b) - __builtin_elementwise_min(a, b) > kContrast);
}

// `share` is out of 256.
void Mix(std::uint32_t& pixel, std::uint32_t other, std::uint32_t share) {
  constexpr std::uint32_t kAlternate = 0x00ff00ff;
  const auto mix = [&](int shift) {
    return (pixel >> shift & kAlternate) * (256 - share) + (other >> shift & kAlternate) * share;
  };
  pixel = (mix(0) >> 8 & kAlternate) | (mix(8) & ~kAlternate);
}

// A stair's tread is a run of edges. Where a riser meets it, the true edge passes half a pixel to that side, and it
// comes back by the middle of the tread.
void SmoothTread(std::uint32_t* pixels, const std::uint8_t* edges, Edge tread, Edge riser, int along, int across) {
  int length = 1;
  while (edges[length * along] & tread) ++length;
  const int last = (length - 1) * along;
  const int span = std::min(length, 2 * kLongestRamp);  // in half pixels
  const auto ramp = [&](int end, int riserAt, int inwards) {
    const bool near = edges[riserAt] & riser, far = edges[riserAt + across] & riser;
    if (near == far) return;
    for (int i = 0; 2 * i < span; ++i) {
      std::uint32_t* pair = pixels + end + i * inwards;
      const int left = span - 2 * i - 1;
      Mix(pair[near ? 0 : across], pair[near ? across : 0], left ? 128 * left / span : 32 / span);
    }
  };
  ramp(0, -along, along);
  ramp(last, last, -along);
}

}  // namespace

void SmoothEdges(std::span<std::uint32_t> pixels, int width) {
  static std::vector<std::uint8_t> edgeStore;
  static std::vector<int> levelStore, uprightStore;
  edgeStore.assign(pixels.size(), 0);
  for (auto* store : {&levelStore, &uprightStore}) store->resize(std::max(store->size(), pixels.size()));
  std::uint8_t* const edges = edgeStore.data();
  int *level = levelStore.data(), *upright = uprightStore.data();  // where treads begin

  // The picture's border is left without edges, so that no search leaves it.
  const int height = width > 0 ? static_cast<int>(pixels.size()) / width : 0;
  for (int y = 1; y + 1 < height; ++y) {
    for (int first = y * width + 1; first + kLanes < (y + 1) * width; first += kLanes) {
      const std::uint32_t* here = pixels.data() + first;
      const Lanes inRow = Differ(Load(here), Load(here + 1)), inColumn = Differ(Load(here), Load(here + width));
      const auto any = reinterpret_cast<Halves>(inRow | inColumn);
      if (!(any[0] | any[1])) continue;
      const auto found = ((inRow != 0) & int{kInRow}) | ((inColumn != 0) & int{kInColumn});
      for (int lane = 0, at = first; lane < kLanes; ++lane, ++at) {
        edges[at] = found[lane];
        *level = *upright = at;
        level += (found[lane] & ~edges[at - 1] & kInColumn) != 0;
        upright += (found[lane] & ~edges[at - width] & kInRow) != 0;
      }
    }
  }
  for (const int at : std::span(levelStore.data(), level))
    SmoothTread(&pixels[at], edges + at, kInColumn, kInRow, 1, width);
  for (const int at : std::span(uprightStore.data(), upright))
    SmoothTread(&pixels[at], edges + at, kInRow, kInColumn, width, 1);
}

}  // namespace Render
