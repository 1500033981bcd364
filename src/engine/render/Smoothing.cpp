#include "engine/render/Smoothing.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "engine/core/Workers.h"

namespace Render {
namespace {

constexpr std::uint8_t kContrast = 18;  // in any channel, between the two sides of an edge
constexpr int kLongestRamp = 24;        // pixels
constexpr int kLanes = 4;
constexpr int kBandsPerWorker = 2;  // so that one who is done early takes another's share
constexpr int kFewestRows = 8;      // in a band; fewer are not worth a thread's wake-up

using Bytes = std::uint8_t __attribute__((vector_size(16)));
using Lanes = std::uint32_t __attribute__((vector_size(16)));
using Halves = std::uint64_t __attribute__((vector_size(16)));
using Four = std::uint8_t __attribute__((vector_size(4)));

// Between a pixel and the next one in its row, or in its column.
enum Edge : std::uint8_t { kInRow = 1, kInColumn = 2 };

struct Picture {
  std::uint32_t* pixels;
  std::uint8_t* edges;  // one for each pixel
  int width, height;
};

Bytes Load(const std::uint32_t* pixels) {
  Bytes bytes;
  std::memcpy(&bytes, pixels, sizeof bytes);
  return bytes;
}

Bytes Load(const std::uint8_t* edges) {
  Bytes bytes;
  std::memcpy(&bytes, edges, sizeof bytes);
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
// comes back by the middle of the tread. It reads and writes only the pixels of its run and those `across` from them.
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

// The picture's border is left without edges, so that no search leaves it. Notes in `meeting` the columns where, in
// some row of these, an edge in the row lies on both sides of a pixel.
void FindEdges(const Picture& picture, int from, int to, std::uint8_t* meeting) {
  const int width = picture.width;
  std::memset(picture.edges + std::size_t{1} * from * width, 0, std::size_t{1} * (to - from) * width);
  std::memset(meeting, 0, width);
  for (int y = std::max(from, 1); y < std::min(to, picture.height - 1); ++y) {
    for (int first = y * width + 1; first + kLanes < (y + 1) * width; first += kLanes) {
      const std::uint32_t* here = picture.pixels + first;
      const Lanes inRow = Differ(Load(here), Load(here + 1)), inColumn = Differ(Load(here), Load(here + width));
      const auto any = reinterpret_cast<Halves>(inRow | inColumn);
      if (!(any[0] | any[1])) continue;
      const auto found = ((inRow != 0) & int{kInRow}) | ((inColumn != 0) & int{kInColumn});
      const Four bytes = __builtin_convertvector(found, Four);
      std::memcpy(picture.edges + first, &bytes, sizeof bytes);
    }
    const std::uint8_t* row = picture.edges + y * width;
    for (int x = 1; x < width; ++x) meeting[x] |= row[x] & row[x - 1];
  }
}

// In order, the pixels in [from, to) where a run of `tread` edges begins, `back` being the step to the pixel before.
template <class Each>
void ForEachStart(const std::uint8_t* edges, int from, int to, int back, Edge tread, const Each& each) {
  int at = from;
  for (; at + static_cast<int>(sizeof(Bytes)) <= to; at += sizeof(Bytes)) {
    const auto starts = reinterpret_cast<Halves>(Load(edges + at) & ~Load(edges + at - back) & std::uint8_t{tread});
    // Each start is a single bit, in its pixel's byte; the first pixel's is the lowest.
    static_assert(std::endian::native == std::endian::little);
    for (int half = 0; half < 2; ++half) {
      for (std::uint64_t bits = starts[half]; bits; bits &= bits - 1) each(at + 8 * half + __builtin_ctzll(bits) / 8);
    }
  }
  for (; at < to; ++at) {
    if (edges[at] & ~edges[at - back] & tread) each(at);
  }
}

// Level treads lie along rows, between a row and the next; those of rows [from, to), in the order of their pixels.
void SmoothLevels(const Picture& picture, int from, int to) {
  for (int y = from; y < to; ++y) {
    ForEachStart(picture.edges, y * picture.width + 1, (y + 1) * picture.width - 1, 1, kInColumn, [&](int at) {
      SmoothTread(picture.pixels + at, picture.edges + at, kInColumn, kInRow, 1, picture.width);
    });
  }
}

// Upright treads lie along columns; those that begin in columns [from, to), in the order of their pixels.
void SmoothUprights(const Picture& picture, int from, int to) {
  for (int y = 1; y + 1 < picture.height; ++y) {
    ForEachStart(picture.edges, y * picture.width + from, y * picture.width + to, picture.width, kInRow, [&](int at) {
      SmoothTread(picture.pixels + at, picture.edges + at, kInRow, kInColumn, picture.width, 1);
    });
  }
}

// Cuts lines [first, end) into about `bands` bands, each from one cut to the next. A cut goes only where `apart` says
// that no tread before it shares a pixel with one after it, so the bands can be smoothed at once and in any order;
// where no such line is near, two bands stay one.
template <class Apart>
std::vector<int> Cuts(int first, int end, int bands, const Apart& apart) {
  std::vector<int> cuts{first};
  const int reach = (end - first) / bands / 2;
  for (int band = 1; band < bands; ++band) {
    const int ideal = first + (end - first) * band / bands;
    for (int step = 0; step <= reach; ++step) {
      if (const int at = ideal + step; at > cuts.back() && at < end && apart(at)) {
        cuts.push_back(at);
        break;
      }
      if (const int at = ideal - step; step > 0 && at > cuts.back() && apart(at)) {
        cuts.push_back(at);
        break;
      }
    }
  }
  cuts.push_back(end);
  return cuts;
}

template <class Piece>
void Share(int pieces, const Piece& piece) {
  if (pieces == 1) return piece(0);
  Workers::Share(pieces, piece);
}

}  // namespace

void SmoothEdges(std::span<std::uint32_t> pixels, int width, int bands) {
  const int height = width > 0 ? static_cast<int>(pixels.size()) / width : 0;
  if (height < 3) return;
  bands = std::clamp(bands > 0 ? bands : kBandsPerWorker * Workers::Count(), 1, std::max(1, height / kFewestRows));
  static std::vector<std::uint8_t> edgeStore, meetingStore;
  edgeStore.resize(std::max(edgeStore.size(), pixels.size()));
  meetingStore.resize(std::max(meetingStore.size(), std::size_t{1} * bands * width));
  const Picture picture{pixels.data(), edgeStore.data(), width, height};

  // Each row's edges need only its pixels and those of the next row.
  Share(bands, [&](int band) {
    FindEdges(picture, height * band / bands, height * (band + 1) / bands,
              &meetingStore[std::size_t{1} * band * width]);
  });

  // A level tread writes its own row and the next, so the treads of two rows meet only where both rows have edges
  // over the same pixel. All of them come before the upright ones, which read what they wrote.
  const std::vector<int> rows = Cuts(1, height - 1, bands, [&](int y) {
    const std::uint8_t *above = picture.edges + (y - 1) * width, *below = above + width;
    std::uint8_t both = 0;
    for (int x = 0; x < width; ++x) both |= above[x] & below[x];
    return !(both & kInColumn);
  });
  Share(static_cast<int>(rows.size()) - 1, [&](int band) { SmoothLevels(picture, rows[band], rows[band + 1]); });

  const std::vector<int> columns = Cuts(1, width - 1, bands, [&](int x) {
    for (int band = 0; band < bands; ++band) {
      if (meetingStore[std::size_t{1} * band * width + x] & kInRow) return false;
    }
    return true;
  });
  Share(static_cast<int>(columns.size()) - 1,
        [&](int band) { SmoothUprights(picture, columns[band], columns[band + 1]); });
}

}  // namespace Render
