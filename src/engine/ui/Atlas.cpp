#include "engine/ui/Atlas.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "engine/render/Gl.h"

namespace Atlas {
namespace {

constexpr int kPageSide = 2048;            // what every OpenGL ES 3 device can hold
constexpr int kLargestShared = 520 * 520;  // pixels
constexpr int kShelfStep = 8;              // shelves' heights are multiples of it, so that near sizes share one
constexpr std::int64_t kFramesKeptUnused = 1800;

struct Shelf {
  int y, height, used;
};
struct Page {
  GLuint texture;
  std::vector<Shelf> shelves;
  int used = 0;
  Painter::Patch white;
};
struct Slot {
  Entry entry;
  int page;  // -1 for a texture of its own
  std::int64_t lastFrame;
};

std::vector<Page> pages;
std::unordered_map<std::uint64_t, Slot> slots;
std::int64_t frame = 0, clearedFrame = 0;
std::size_t pageLimit = 2;
int lastPage = 0;

GLuint NewTexture(int width, int height, const void* pixels) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  for (GLenum side : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, side, GL_CLAMP_TO_EDGE);
  return texture;
}

// With its edge pixels repeated all round, so that filtering never reaches a neighbour.
std::vector<std::uint8_t> Framed(const Picture& picture) {
  const std::size_t row = std::size_t{4} * picture.width;
  std::vector<std::uint8_t> framed((row + 8) * (picture.height + 2));
  for (int y = 0; y < picture.height + 2; ++y) {
    const std::uint8_t* from = &picture.pixels[row * std::clamp(y - 1, 0, picture.height - 1)];
    std::uint8_t* to = &framed[(row + 8) * y];
    std::memcpy(to, from, 4);
    std::memcpy(to + 4, from, row);
    std::memcpy(to + 4 + row, from + row - 4, 4);
  }
  return framed;
}

std::optional<Painter::Patch> Put(Page& page, const Picture& picture) {
  const int width = picture.width + 2, height = picture.height + 2;
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::find_if(page.shelves.begin(), page.shelves.end(), [&](const Shelf& s) {
    return s.height >= shelfHeight && s.height <= shelfHeight * 3 / 2 && s.used + width <= kPageSide;
  });
  if (shelf == page.shelves.end()) {
    if (page.used + shelfHeight > kPageSide) return std::nullopt;
    shelf = page.shelves.insert(shelf, {page.used, shelfHeight, 0});
    page.used += shelfHeight;
  }
  glBindTexture(GL_TEXTURE_2D, page.texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, shelf->used, shelf->y, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                  Framed(picture).data());
  const Vec2 topLeft(shelf->used + 1, shelf->y + 1);
  shelf->used += width;
  constexpr float kSide = kPageSide;
  return Painter::Patch{page.texture,
                        {(topLeft + Vec2(0, picture.height)) / kSide, (topLeft + Vec2(picture.width, 0)) / kSide}};
}

void AddPage() {
  Page& page = pages.emplace_back(Page{NewTexture(kPageSide, kPageSide, nullptr)});
  page.white = *Put(page, {1, 1, {255, 255, 255, 255}});
  page.white.white = true;
}

void ClearPages() {
  for (const Page& page : pages) glDeleteTextures(1, &page.texture);
  pages.clear();
  std::erase_if(slots, [](const auto& slot) { return slot.second.page >= 0; });
  lastPage = 0;
}

void DropOwnTextures(std::int64_t unusedSince) {
  std::erase_if(slots, [unusedSince](const auto& pair) {
    const Slot& slot = pair.second;
    const bool drop = slot.page < 0 && slot.lastFrame <= unusedSince;
    if (drop) glDeleteTextures(1, &slot.entry.patch.texture);
    return drop;
  });
}

}  // namespace

const Entry* Find(std::uint64_t key) {
  const auto found = slots.find(key);
  if (found == slots.end()) return nullptr;
  found->second.lastFrame = frame;
  if (found->second.page >= 0) lastPage = found->second.page;
  return &found->second.entry;
}

const Entry& Add(std::uint64_t key, const Picture& premultiplied, Rect box) {
  const int width = premultiplied.width, height = premultiplied.height;
  if (width * height > kLargestShared || std::max(width, height) > kPageSide / 2) {
    const Painter::Patch whole{NewTexture(width, height, premultiplied.pixels.data()), {{0, 1}, {1, 0}}};
    return (slots[key] = {{whole, box}, -1, frame}).entry;
  }
  std::optional<Painter::Patch> patch = pages.empty() ? std::nullopt : Put(pages.back(), premultiplied);
  if (!patch) {
    AddPage();
    patch = Put(pages.back(), premultiplied);
  }
  lastPage = static_cast<int>(pages.size()) - 1;
  return (slots[key] = {{*patch, box}, lastPage, frame}).entry;
}

Painter::Patch White() {
  if (pages.empty()) AddPage();
  return pages[lastPage].white;
}

void BeginFrame() {
  // What one frame needed by itself is no reason to start again.
  if (frame == clearedFrame) pageLimit = std::max<std::size_t>(pages.size(), 1) + 1;
  ++frame;
  if (pages.size() > pageLimit) {
    ClearPages();
    clearedFrame = frame;
  }
  if (frame % kFramesKeptUnused == 0) DropOwnTextures(frame - kFramesKeptUnused);
}

void Release() {
  ClearPages();
  DropOwnTextures(frame);
}

}  // namespace Atlas
