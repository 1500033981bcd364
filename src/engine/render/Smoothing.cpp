#include "engine/render/Smoothing.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace Render {
namespace {

constexpr std::uint8_t kContrast = 14;  // in any channel, between the two sides of an edge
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

Lanes Differ(Bytes a, Bytes b) { return reinterpret_cast<Lanes>((a > b ? a : b) - (a > b ? b : a) > kContrast); }

// `share` is out of 256.
void Mix(std::uint32_t& pixel, std::uint32_t other, std::uint32_t share) {
  constexpr std::uint32_t kAlternate = 0x00ff00ff;
  const auto mix = [&](int shift) { return (pixel >> shift & kAlternate) * (256 - share) + (other >> shift & kAlternate) * share; };
  pixel = (mix(0) >> 8 & kAlternate) | (mix(8) & ~kAlternate);
}

// A stair's tread is a run of edges. Where a riser meets it, the true edge passes half a pixel to that side, and it
// comes back by the middle of the tread.
void SmoothTread(std::uint32_t* pixels, const std::uint8_t* edges, Edge tread, Edge riser, int along, int across) {
  if (!(edges[0] & tread) || edges[-along] & tread) return;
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
  // The picture's border is left without edges, so that no search leaves it.
  static std::vector<std::uint8_t> edges;
  static std::vector<int> found;
  edges.assign(pixels.size(), 0);
  found.clear();
  const int height = width > 0 ? static_cast<int>(pixels.size()) / width : 0;
  for (int y = 1; y + 1 < height; ++y) {
    for (int at = y * width + 1; at + kLanes < (y + 1) * width; at += kLanes) {
      const std::uint32_t* here = pixels.data() + at;
      const Lanes inRow = Differ(Load(here), Load(here + 1)), inColumn = Differ(Load(here), Load(here + width));
      const auto any = reinterpret_cast<Halves>(inRow | inColumn);
      if (!(any[0] | any[1])) continue;
      for (int lane = 0; lane < kLanes; ++lane) {
        edges[at + lane] = (inRow[lane] ? kInRow : 0) | (inColumn[lane] ? kInColumn : 0);
        if (edges[at + lane]) found.push_back(at + lane);
      }
    }
  }
  for (const int at : found) {
    SmoothTread(&pixels[at], &edges[at], kInColumn, kInRow, 1, width);
    SmoothTread(&pixels[at], &edges[at], kInRow, kInColumn, width, 1);
  }
}

}  // namespace Render
