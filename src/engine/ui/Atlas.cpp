#include "engine/ui/Atlas.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "engine/render/Gl.h"

namespace Atlas {
namespace {

constexpr int kPageSide = 2048;  // what every OpenGL ES 3 device can hold
// Larger pictures get a texture of their own: a third page for a few of them would cost 16 MB.
constexpr int kLargestShared = 300 * 300;  // pixels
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
  std::int64_t lastFrame = 0;  // when something on it was last drawn
};
// Where an entry lies on its page, with the frame of repeated edge pixels around it.
struct Place {
  int x = 0, y = 0, width = 0, height = 0;
};
struct Slot {
  Entry entry;
  int page;  // -1 for a texture of its own
  std::int64_t lastFrame;
  Place place;
};

std::vector<Page> pages;
std::unordered_map<std::uint64_t, Slot> slots;
std::int64_t frame = 0, clearedFrame = 0, gatheredFrame = 0, addedFrame = 0;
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

// Finds room for an entry of that many pixels, frame included, and takes it.
std::optional<Place> Reserve(Page& page, int width, int height) {
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::find_if(page.shelves.begin(), page.shelves.end(), [&](const Shelf& s) {
    return s.height >= shelfHeight && s.height <= shelfHeight * 3 / 2 && s.used + width <= kPageSide;
  });
  if (shelf == page.shelves.end()) {
    if (page.used + shelfHeight > kPageSide) return std::nullopt;
    shelf = page.shelves.insert(shelf, {page.used, shelfHeight, 0});
    page.used += shelfHeight;
  }
  const Place place{shelf->used, shelf->y, width, height};
  shelf->used += width;
  return place;
}

Painter::Patch PatchAt(const Page& page, const Place& place) {
  constexpr float kSide = kPageSide;
  const Vec2 topLeft(place.x + 1, place.y + 1), inner(place.width - 2, place.height - 2);
  return {page.texture, {(topLeft + Vec2(0, inner.y)) / kSide, (topLeft + Vec2(inner.x, 0)) / kSide}};
}

std::optional<std::pair<Painter::Patch, Place>> Put(Page& page, const Picture& picture) {
  const std::optional<Place> place = Reserve(page, picture.width + 2, picture.height + 2);
  if (!place) return std::nullopt;
  const std::vector<std::uint8_t> framed = Framed(picture);
  glBindTexture(GL_TEXTURE_2D, page.texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, place->x, place->y, place->width, place->height, GL_RGBA, GL_UNSIGNED_BYTE,
                  framed.data());
  return std::pair{PatchAt(page, *place), *place};
}

// A page's texture is slow to make in software, so one that gathering freed waits here for the next page.
GLuint spareTexture = 0;

void AddPage() {
  const GLuint texture = std::exchange(spareTexture, 0);
  Page& page = pages.emplace_back(Page{texture ? texture : NewTexture(kPageSide, kPageSide, nullptr)});
  page.white = Put(page, {1, 1, {255, 255, 255, 255}})->first;
  page.white.white = true;
}

// Copies a part of one page onto another on the graphics side, so that no page needs a copy of its pixels in memory
// (each would hold 16 MB).
class PageReader {
 public:
  PageReader() {
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  }
  ~PageReader() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    glDeleteFramebuffers(1, &framebuffer);
  }
  PageReader(const PageReader&) = delete;
  PageReader& operator=(const PageReader&) = delete;

  void Copy(const Page& from, const Place& at, const Page& to, const Place& into) {
    if (from.texture != attached) {
      glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from.texture, 0);
      attached = from.texture;
    }
    glBindTexture(GL_TEXTURE_2D, to.texture);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, into.x, into.y, at.x, at.y, at.width, at.height);
  }

 private:
  GLint previous = 0;
  GLuint framebuffer = 0, attached = 0;
};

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

// A frame that draws from two pages switches between them, and each switch costs a draw call: a popup over a page
// that was shown before does so on every glyph. What the last frame drew moves to a page of its own, copied from the
// pages themselves, with what was drawn lately as far as it fills half the page; the rest is dropped
// until its owner adds it again. Only when the last frame's takes at most half a page, so that the new one has room
// to grow; once the screen has settled and added nothing, so that its first frames are not made longer still; and not
// again soon, so that two screens that take turns can't make it thrash.
constexpr std::int64_t kFramesBetweenGatherings = 120, kFramesLately = 600;
constexpr std::int64_t kPageArea = std::int64_t{kPageSide} * kPageSide;

void GatherWhatIsShown() {
  const std::int64_t drawnFrom = std::ranges::count_if(pages, [](const Page& page) { return page.lastFrame == frame; });
  if (drawnFrom < 2 || addedFrame == frame || frame - gatheredFrame < kFramesBetweenGatherings) return;
  std::vector<Slot*> shown;
  for (auto& [key, slot] : slots) {
    if (slot.page >= 0 && slot.lastFrame >= frame - kFramesLately) shown.push_back(&slot);
  }
  std::ranges::sort(shown, std::greater{}, [](const Slot* slot) { return slot->lastFrame; });
  const auto areaOf = [](const Slot* slot) { return std::int64_t{slot->place.width} * slot->place.height; };
  std::int64_t area = 0;
  std::size_t kept = 0;
  for (; kept < shown.size() && shown[kept]->lastFrame == frame; ++kept) area += areaOf(shown[kept]);
  if (area > kPageArea / 2) return;
  for (; kept < shown.size() && area + areaOf(shown[kept]) <= kPageArea / 2; ++kept) area += areaOf(shown[kept]);
  shown.resize(kept);
  gatheredFrame = frame;

  std::vector<Page> old = std::exchange(pages, {});
  AddPage();
  Page& page = pages.front();
  PageReader reader;
  std::ranges::sort(shown, std::greater{}, [](const Slot* slot) { return slot->place.height; });
  for (Slot* slot : shown) {
    const Place from = slot->place;
    const std::optional<Place> room = Reserve(page, from.width, from.height);
    if (!room) continue;  // the shelves left it no room after all: it is added again when it is drawn
    const Place to = *room;
    reader.Copy(old[slot->page], from, page, to);
    slot->entry.patch = PatchAt(page, to);
    slot->place = to;
    slot->page = -2;  // kept; the others on the old pages go
  }
  std::erase_if(slots, [](const auto& slot) { return slot.second.page >= 0; });
  for (auto& [key, slot] : slots) {
    if (slot.page == -2) slot.page = 0;
  }
  for (const Page& gone : old) {
    if (spareTexture) glDeleteTextures(1, &spareTexture);
    spareTexture = gone.texture;
  }
  lastPage = 0;
}

}  // namespace

const Entry* Find(std::uint64_t key) {
  const auto found = slots.find(key);
  if (found == slots.end()) return nullptr;
  found->second.lastFrame = frame;
  if (found->second.page >= 0) {
    lastPage = found->second.page;
    pages[lastPage].lastFrame = frame;
  }
  return &found->second.entry;
}

const Entry& Add(std::uint64_t key, const Picture& premultiplied, Rect box) {
  const int width = premultiplied.width, height = premultiplied.height;
  if (width * height > kLargestShared || std::max(width, height) > kPageSide / 2) {
    const Painter::Patch whole{NewTexture(width, height, premultiplied.pixels.data()), {{0, 1}, {1, 0}}};
    return (slots[key] = {{whole, box}, -1, frame}).entry;
  }
  auto put = pages.empty() ? std::nullopt : Put(pages.back(), premultiplied);
  if (!put) {
    AddPage();
    put = Put(pages.back(), premultiplied);
  }
  lastPage = static_cast<int>(pages.size()) - 1;
  pages[lastPage].lastFrame = addedFrame = frame;
  return (slots[key] = {{put->first, box}, lastPage, frame, put->second}).entry;
}

Painter::Patch White() {
  if (pages.empty()) AddPage();
  return pages[lastPage].white;
}

void BeginFrame() {
  // What one frame needed by itself is no reason to start again.
  if (frame == clearedFrame) pageLimit = std::max<std::size_t>(pages.size(), 1) + 1;
  GatherWhatIsShown();
  ++frame;
  if (pages.size() > pageLimit) {
    ClearPages();
    clearedFrame = frame;
  }
  if (frame % kFramesKeptUnused == 0) DropOwnTextures(frame - kFramesKeptUnused);
}

void Release() {
  ClearPages();
  if (spareTexture) glDeleteTextures(1, &spareTexture);
  spareTexture = 0;
  DropOwnTextures(frame);
}

}  // namespace Atlas
