#include "engine/ui/Sprite.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <sstream>
#include <thread>
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/Gl.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Painter.h"
#include "engine/ui/SpriteData.h"

namespace {

std::filesystem::path FileOf(const std::string& name) {
  const std::string file = "art/" + name + ".png";
  return (Assets::Exists(file) ? Assets::Root() : Assets::BuiltRoot()) / file;
}

Vec4 ReadBorders(const std::string& name) {
  constexpr std::string_view kAttribute = "data-slice=\"";
  constexpr std::size_t kLongestValue = 64;
  const std::string drawing = Assets::ReadText("art/" + name + ".svg").value_or("");
  Vec4 borders{0};
  if (const std::size_t at = drawing.find(kAttribute); at != std::string::npos) {
    std::istringstream(drawing.substr(at + kAttribute.size(), kLongestValue)) >> borders.x >> borders.y >> borders.z >>
        borders.w;
  }
  return borders;
}

bool IsOpaqueWithin(const Picture& picture, glm::ivec4 borders) {
  for (int y = borders.y; y < picture.height - borders.w; ++y) {
    for (int x = borders.x; x < picture.width - borders.z; ++x) {
      if (picture.pixels[std::size_t{4} * (y * picture.width + x) + 3] != 255) return false;
    }
  }
  return true;
}

Picture Halved(const Picture& large) {
  Picture small{(large.width + 1) / 2, (large.height + 1) / 2};
  small.pixels.resize(std::size_t{4} * small.width * small.height);
  std::uint8_t* out = small.pixels.data();
  for (int y = 0; y < small.height; ++y) {
    const std::uint8_t* upper = &large.pixels[std::size_t{4} * large.width * 2 * y];
    const std::uint8_t* lower = 2 * y + 1 < large.height ? upper + 4 * large.width : upper;
    for (int x = 0; x < small.width; ++x) {
      const int left = 8 * x, right = 2 * x + 1 < large.width ? left + 4 : left;
      for (int c = 0; c < 4; ++c) {
        *out++ = (upper[left + c] + upper[right + c] + lower[left + c] + lower[right + c] + 2) / 4;
      }
    }
  }
  return small;
}

// Decodes the sprites that a scene names while it is still showing others, so that a popup finds its own ready.
class ReadAhead {
 public:
  // `shown` is how many of the view's pixels one of the sprite's covers at its own size.
  void Add(std::shared_ptr<SpriteData> sprite, float shown) {
    const std::lock_guard lock(mutex);
    queue.push_back({std::move(sprite), shown});
    wake.notify_one();
  }

 private:
  struct Wanted {
    std::shared_ptr<SpriteData> sprite;
    float shown = 1;
  };

  Wanted Next(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    wake.wait(lock, stop, [this] { return !queue.empty(); });
    if (stop.stop_requested()) return {};
    Wanted next = std::move(queue.front());
    queue.pop_front();
    return next;
  }

  std::mutex mutex;
  std::condition_variable_any wake;
  std::deque<Wanted> queue;
  std::jthread thread{[this](std::stop_token stop) {
    for (Wanted next = Next(stop); next.sprite; next = Next(stop)) next.sprite->ReadAhead(next.shown);
  }};
};

// What the read-ahead holds of pictures not yet drawn. A match names far more than it shows (popups for rare events,
// result screens for other modes), so beyond this the rest is read again when first drawn. It has room for every item,
// golfer and chest that the lobby asks for when it starts, so that the bag opens as smoothly as before.
constexpr std::size_t kMostHeldAhead = std::size_t{40} << 20;  // bytes
std::atomic<std::size_t> heldAhead = 0;

// The pixels of a sprite from a file are let go once it has gone this long without being drawn anew, and read again
// when it next is: else every golfer, item and chest ever shown stays in memory, and an evening's play keeps growing.
constexpr std::int64_t kFramesPixelsKept = 3600;

std::vector<std::shared_ptr<SpriteData>>& FromFiles() {
  static auto& all = *new std::vector<std::shared_ptr<SpriteData>>;
  return all;
}

void LetGoOfUnusedPixels(const SpriteData& drawn) {
  static std::int64_t lastSweep = 0;
  if (Clock::Frame() - lastSweep < kFramesPixelsKept) return;
  lastSweep = Clock::Frame();
  for (const std::shared_ptr<SpriteData>& each : FromFiles()) {
    SpriteData& data = *each;
    if (&data == &drawn) continue;
    const std::lock_guard lock(data.reading);
    if (data.fromFile && data.held == 0 && data.lastDrawn + kFramesPixelsKept < Clock::Frame()) data.levels.clear();
  }
}

}  // namespace

SpriteData::SpriteData() {
  static std::uint32_t count = 0;
  id = ++count;
}

SpriteData& SpriteData::Loaded() {
  const std::lock_guard lock(reading);
  Read();
  return *this;
}

void SpriteData::ReadAhead(float shown) {
  const std::lock_guard lock(reading);
  if (!Read() || !fromFile) return;
  // Most pictures are drawn at their own size, which a small view shows halved: only that is kept, so that the room
  // holds four times as many large ones. One drawn finer after all, such as a stretched backdrop, is read again.
  const int halvings = Painter::HalvingsFor(size, shown);
  while (std::ssize(levels) <= halvings) levels.push_back(Halved(levels.back()));
  levels.erase(levels.begin(), levels.begin() + halvings);
  firstHalving = halvings;
  const std::size_t bytes = levels.front().pixels.size();
  if (heldAhead.fetch_add(bytes) + bytes <= kMostHeldAhead) {
    held = bytes;
    return;
  }
  heldAhead -= bytes;
  levels.clear();
  firstHalving = 0;
}

bool SpriteData::Read() {
  if (read || !levels.empty()) return false;
  read = true;
  try {
    borders = ReadBorders(name);
    Adopt(Picture::Load(FileOf(name)));
    fromFile = true;
  } catch (const AssetError& error) {
    Log::Error("{}", error.what());
    Adopt({1, 1, {0, 0, 0, 0}});
  }
  return true;
}

void SpriteData::Adopt(Picture picture) {
  size = {picture.width, picture.height};
  opaque = IsOpaqueWithin(picture, glm::ivec4(0));
  opaqueInside = opaque || IsOpaqueWithin(picture, glm::max(borders, 0.f));
  if (!opaque) Gl::Premultiply(picture);
  levels.push_back(std::move(picture));
}

const Picture& SpriteData::Level(int halvings) {
  const std::lock_guard lock(reading);
  Read();
  if (levels.empty() || halvings < firstHalving) {
    levels.clear();
    firstHalving = 0;
    Picture again{1, 1, {0, 0, 0, 0}};
    try {
      again = Picture::Load(FileOf(name));
    } catch (const AssetError& error) {
      Log::Error("{}", error.what());
    }
    if (!opaque) Gl::Premultiply(again);
    levels.push_back(std::move(again));
  }
  while (std::ssize(levels) <= halvings - firstHalving) levels.push_back(Halved(levels.back()));
  return levels[halvings - firstHalving];
}

void SpriteData::Drawn() {
  {
    const std::lock_guard lock(reading);
    heldAhead -= held;
    held = 0;
    lastDrawn = Clock::Frame();
  }
  LetGoOfUnusedPixels(*this);
}

Sprite Sprite::Load(const std::string& name) {
  static std::unordered_map<std::string, Sprite> known;
  if (const auto found = known.find(name); found != known.end()) return found->second;

  Sprite sprite;
  if (name.find("..") != std::string::npos) return sprite;
  // The flags have no file among the assets: the build makes them.
  std::error_code tooLong;
  if (!Assets::Exists("art/" + name + ".svg") && !std::filesystem::exists(FileOf(name), tooLong)) return sprite;
  sprite.data = std::make_shared<SpriteData>();
  sprite.data->name = name;
  FromFiles().push_back(sprite.data);
  if (Window::IsOpen()) {
    static ReadAhead readAhead;
    readAhead.Add(sprite.data, Canvas::PixelsPerUnit());
  }
  return known[name] = sprite;
}

Sprite Sprite::FromPicture(Picture picture) {
  Sprite sprite;
  if (picture.pixels.empty()) return sprite;
  sprite.data = std::make_shared<SpriteData>();
  sprite.data->Adopt(std::move(picture));
  return sprite;
}

const std::string& Sprite::Name() const {
  static const std::string none;
  return data ? data->name : none;
}

Vec2 Sprite::Size() const { return data ? Vec2(data->Loaded().size) : Vec2(0); }

Vec4 Sprite::Borders() const { return data ? data->Loaded().borders : Vec4(0); }

bool Sprite::IsOpaque() const { return data && data->Loaded().opaque; }

bool Sprite::IsOpaqueInside() const { return data && data->Loaded().opaqueInside; }

void FieldCodec<Sprite>::Read(const Value& value, Sprite& field) {
  field = Sprite::Load(value.String());
  if (!field && !value.String().empty()) value.Fail("there is no sprite \"" + value.String() + "\"");
}
