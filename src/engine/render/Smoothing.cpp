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

// A level tread lies along a row, between it and the next one; an upright one along a column.
struct Way {
  Edge tread, riser;
  int along, across;  // pixels

  static Way Level(int width) { return {kInColumn, kInRow, 1, width}; }
  static Way Upright(int width) { return {kInRow, kInColumn, width, 1}; }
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

// A stair's tread is a run of edges, here from `edges` on. Where a riser meets it, the true edge passes half a pixel to
// that side, and it comes back by the middle of the tread. Calls ramp(first, inwards, span, near) for each such end:
// the ramp mixes the pixels `first + i * inwards` steps along the tread, for 2 * i < span, each with the one across
// from it, towards the side of the riser. A tread touches no other pixel.
template <class Ramp>
void ForEachRamp(const std::uint8_t* edges, const Way& way, const Ramp& ramp) {
  int length = 1;
  while (edges[length * way.along] & way.tread) ++length;
  const int span = std::min(length, 2 * kLongestRamp);  // in half pixels
  const auto end = [&](int first, int riserAt, int inwards) {
    const bool near = edges[riserAt] & way.riser, far = edges[riserAt + way.across] & way.riser;
    if (near != far) ramp(first, inwards, span, near);
  };
  end(0, -way.along, 1);
  end(length - 1, (length - 1) * way.along, -1);
}

void SmoothTread(std::uint32_t* pixels, const std::uint8_t* edges, const Way& way) {
  ForEachRamp(edges, way, [&](int first, int inwards, int span, bool near) {
    for (int i = 0; 2 * i < span; ++i) {
      std::uint32_t* pair = pixels + (first + i * inwards) * way.along;
      const int left = span - 2 * i - 1;
      Mix(pair[near ? 0 : way.across], pair[near ? way.across : 0], left ? 128 * left / span : 32 / span);
    }
  });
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

// The pixels that a tread mixes, as steps along it from its start: each of them and the one across from it.
template <class Each>
void ForEachTouched(const std::uint8_t* edges, const Way& way, const Each& each) {
  ForEachRamp(edges, way, [&](int first, int inwards, int span, bool) {
    for (int i = 0; 2 * i < span; ++i) each(first + i * inwards);
  });
}

template <class Each>
void ForEachLevel(const Picture& picture, int y, const Each& each) {
  ForEachStart(picture.edges, y * picture.width + 1, (y + 1) * picture.width - 1, 1, kInColumn, each);
}

template <class Each>
void ForEachUpright(const Picture& picture, int x, const Each& each) {
  for (int y = 1; y + 1 < picture.height; ++y) {
    const int at = y * picture.width + x;
    if (picture.edges[at] & ~picture.edges[at - picture.width] & kInRow) each(y, at);
  }
}

// The picture's border is left without edges, so that no search leaves it.
void FindEdges(const Picture& picture, int from, int to) {
  const int width = picture.width;
  std::memset(picture.edges + std::size_t{1} * from * width, 0, std::size_t{1} * (to - from) * width);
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
  }
}

// Treads are smoothed one after the other, in the order of the pixels where they begin, and two of them that mix a
// pixel in common give another picture in the other order. So a band smooths its treads in that order, and sets aside
// each one that mixes a pixel in common with a tread that must come before it and is not done yet: one in another
// band, or one set aside. Those are smoothed last, in order, on one thread. In a band of rows, the treads of the row
// above come before all of its own.
void SmoothLevels(const Picture& picture, int from, int to, std::uint8_t* scratch, std::vector<int>& setAside) {
  const Way level = Way::Level(picture.width);
  std::uint8_t *held = scratch, *heldBelow = scratch + picture.width;  // columns that treads not yet done mix
  std::memset(scratch, 0, 2 * picture.width);
  bool holding = false;
  if (from > 1) {
    ForEachLevel(picture, from - 1, [&](int at) {
      ForEachTouched(picture.edges + at, level, [&](int step) { held[at - (from - 1) * picture.width + step] = 1; });
      holding = true;
    });
  }
  for (int y = from; y < to; ++y) {
    bool holdingBelow = false;
    ForEachLevel(picture, y, [&](int at) {
      const int x = at - y * picture.width;
      bool hold = false;
      if (holding) ForEachTouched(picture.edges + at, level, [&](int step) { hold |= held[x + step] != 0; });
      if (!hold) return SmoothTread(picture.pixels + at, picture.edges + at, level);
      setAside.push_back(at);
      ForEachTouched(picture.edges + at, level, [&](int step) { heldBelow[x + step] = 1; });
      holdingBelow = true;
    });
    if (holding) std::memset(held, 0, picture.width);
    std::swap(held, heldBelow);
    holding = holdingBelow;
  }
}

// Upright treads in neighbouring columns follow each other by the rows where they begin, so either may come first.
// Where one in column x - 1 and one in column x mix a pixel in common, the later one is marked to be set aside, in
// `later` (a byte for each row where a tread begins: those of column x - 1, then those of column x).
void MarkLaterAcross(const Picture& picture, int x, int* begun, std::uint8_t* later) {
  const Way upright = Way::Upright(picture.width);
  std::fill(begun, begun + picture.height, -1);
  std::memset(later, 0, 2 * picture.height);
  ForEachUpright(picture, x - 1, [&](int y, int at) {
    ForEachTouched(picture.edges + at, upright, [&](int step) { begun[y + step] = y; });
  });
  ForEachUpright(picture, x, [&](int y, int at) {
    ForEachTouched(picture.edges + at, upright, [&](int step) {
      if (const int other = begun[y + step]; other >= 0) later[y < other ? other : picture.height + y] = 1;
    });
  });
}

// The same for the upright treads that begin in columns [from, to), in the order of their rows. `first` and `last` mark
// those of its first and last columns that come after one in the next band. `held`, a byte for each pixel, notes what
// the treads set aside mix, and is left as it was found.
void SmoothUprights(const Picture& picture, int from, int to, const std::uint8_t* first, const std::uint8_t* last,
                    std::uint8_t* held, std::vector<int>& setAside) {
  const Way upright = Way::Upright(picture.width);
  const auto mixed = [&](int at, const auto& each) {
    ForEachTouched(picture.edges + at, upright, [&](int step) { each(held[at + step * picture.width]); });
    ForEachTouched(picture.edges + at, upright, [&](int step) { each(held[at + step * picture.width + 1]); });
  };
  const std::size_t before = setAside.size();
  for (int y = 1; y + 1 < picture.height; ++y) {
    const int row = y * picture.width;
    ForEachStart(picture.edges, row + from, row + to, picture.width, kInRow, [&](int at) {
      const int x = at - row;
      bool hold = (first && x == from && first[y]) || (last && x == to - 1 && last[y]);
      if (!hold && setAside.size() > before) mixed(at, [&](std::uint8_t pixel) { hold |= pixel != 0; });
      if (!hold) return SmoothTread(picture.pixels + at, picture.edges + at, upright);
      setAside.push_back(at);
      mixed(at, [](std::uint8_t& pixel) { pixel = 1; });
    });
  }
  for (std::size_t i = before; i < setAside.size(); ++i) mixed(setAside[i], [](std::uint8_t& pixel) { pixel = 0; });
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
  bands = std::min(bands, std::max(1, width - 2));
  static std::vector<std::uint8_t> edgeStore, heldStore, scratchStore, laterStore;
  static std::vector<int> begunStore;
  static std::vector<std::vector<int>> setAside;
  edgeStore.resize(std::max(edgeStore.size(), pixels.size()));
  heldStore.resize(std::max(heldStore.size(), 2 * pixels.size()));
  scratchStore.resize(std::max(scratchStore.size(), std::size_t{2} * bands * width));
  laterStore.resize(std::max(laterStore.size(), std::size_t{2} * bands * height));
  begunStore.resize(std::max(begunStore.size(), std::size_t{1} * bands * height));
  setAside.resize(std::max<std::size_t>(setAside.size(), bands));
  for (std::vector<int>& treads : setAside) treads.clear();
  const Picture picture{pixels.data(), edgeStore.data(), width, height};
  const auto scratch = [&](int band) { return &scratchStore[std::size_t{2} * band * width]; };
  const auto later = [&](int cut) {
    return cut > 0 && cut < bands ? &laterStore[std::size_t{2} * cut * height] : nullptr;
  };
  const auto cutAt = [&](int cut) { return 1 + (width - 2) * cut / bands; };

  // Each row's edges need only its pixels and those of the next row.
  Share(bands, [&](int band) { FindEdges(picture, height * band / bands, height * (band + 1) / bands); });

  // Level treads come before upright ones, which read what they wrote. Meanwhile the upright treads that meet across
  // the cuts between bands of columns are found.
  Share(2 * bands - 1, [&](int piece) {
    if (piece < bands) {
      const int from = 1 + (height - 2) * piece / bands, to = 1 + (height - 2) * (piece + 1) / bands;
      return SmoothLevels(picture, from, to, scratch(piece), setAside[piece]);
    }
    const int cut = piece - bands + 1;
    MarkLaterAcross(picture, cutAt(cut), &begunStore[std::size_t{1} * cut * height], later(cut));
  });
  for (int band = 0; band < bands; ++band) {
    for (const int at : setAside[band]) SmoothTread(&pixels[at], picture.edges + at, Way::Level(width));
    setAside[band].clear();
  }

  // Neighbouring bands of columns note pixels in common, so each notes them in a picture of its own.
  Share(bands, [&](int band) {
    const std::uint8_t* first = later(band) ? later(band) + height : nullptr;
    SmoothUprights(picture, cutAt(band), cutAt(band + 1), first, later(band + 1), &heldStore[band % 2 * pixels.size()],
                   setAside[band]);
  });
  std::vector<int>& all = setAside[0];
  for (int band = 1; band < bands; ++band) all.insert(all.end(), setAside[band].begin(), setAside[band].end());
  std::sort(all.begin(), all.end());
  for (const int at : all) SmoothTread(&pixels[at], picture.edges + at, Way::Upright(width));
}

}  // namespace Render
