// Photographs the game's models for its cards and portraits. The tables are assets/bake/*.json; see docs/models.md.

#include <fmt/format.h>

#include "app/CommandLine.h"
#include "bake/Retouch.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Frame.h"
#include "engine/render/ModelShot.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Template.h"
#include "harness/Studio.h"

namespace {

// Pictures are taken and retouched at this many times their size and shrunk at the end. A
// Sitting's pixel lengths are meant for the finished sprite, so each must be multiplied by this
// before it goes to Retouch.
constexpr int kSupersampling = 3;
constexpr float kTileCorner = 0.17f;  // of the width
const Color kInk = Color::Hex(0x16284a);

struct Sitting {
  std::string sprite;  // its path under assets/art/
  Template model;
  ModelShot shot;
  Vec2 size{256};
  std::optional<float> margin;  // pixels; with one, the model is scaled to fill the rest
  float outline = 0;            // pixels
  std::optional<Color> tile;
  std::optional<float> postcard;  // the model is a scene with its own camera; this is the corners' radius in pixels

  void Describe(Fields& fields) {
    fields.FIELD(sprite).FIELD(model).FIELD(shot).FIELD(size).FIELD(margin).FIELD(outline).FIELD(tile).FIELD(postcard);
  }
};

struct Table {
  std::vector<Sitting> pictures;

  void Describe(Fields& fields) { fields.FIELD(pictures); }
};

// The band across the middle of the view.
Picture Snapshot(glm::ivec2 size) {
  Loop::Run(0.1f);
  // The enlargement follows from the width alone, and the height is then cropped. The captured
  // view must be at least size.y high, or the copy would begin before its first pixel.
  const Picture view = Window::CaptureEnlarged(size.x / Window::ViewSize().x, Frame::Draw);
  const std::size_t row = view.width * 4;
  // Halving before multiplying by the row length keeps the start on a whole row: from a view 1000
  // high, a band of 600 skips 200 rows.
  const auto first = view.pixels.begin() + (view.height - size.y) / 2 * row;
  return {view.width, size.y, {first, first + size.y * row}};
}

Picture Take(const Sitting& sitting) {
  Node* stage = Node::Create("Stage");
  sitting.model.Instantiate(stage);
  const glm::ivec2 size = glm::ivec2(sitting.size) * kSupersampling;
  Picture picture = sitting.postcard ? Snapshot(size) : PhotographModel(*stage, sitting.shot, size);
  // The picture holds its own pixels by now, so the stage can go before the next sitting is set
  // up.
  Loop::Reset();

  // The order matters. Fitting comes first, so that scaling does not change the outline's width;
  // the outline needs the clear surroundings that a tile would fill; shrinking comes last and
  // smooths the hard edges of the tile's corners.
  if (sitting.margin) picture = Retouch::Fit(picture, size, *sitting.margin * kSupersampling);
  if (sitting.outline > 0) picture = Retouch::Outline(picture, sitting.outline * kSupersampling, kInk);
  // For a sprite 256 wide this is 768 * 0.17, about 131 large pixels, or 44 in the finished
  // sprite.
  if (sitting.tile) picture = Retouch::OnTile(picture, *sitting.tile, size.x * kTileCorner);
  if (sitting.postcard) picture = Retouch::OnTile(picture, kInk, *sitting.postcard * kSupersampling);
  return Retouch::Shrink(picture, kSupersampling);
}

bool Bake(const std::vector<std::string>& wanted) {
  Log::SetLevel(Log::Level::Warning);
  Studio studio;
  int baked = 0;
  for (const std::string& path : Assets::List("bake", ".json")) {
    const Table table = *LoadData<Table>(path);
    for (const Sitting& sitting : table.pictures) {
      const auto isInName = [&](const std::string& word) { return sitting.sprite.find(word) != std::string::npos; };
      // One matching word is enough, and it may stand anywhere in the path, folders included.
      if (!wanted.empty() && std::ranges::none_of(wanted, isInName)) continue;
      const std::filesystem::path file = canonical(Assets::Root()) / "art" / (sitting.sprite + ".png");
      std::filesystem::create_directories(file.parent_path());
      Take(sitting).SavePng(file);
      fmt::print("{}\n", file.string());
      ++baked;
    }
  }
  // A mistyped word thus ends in an error instead of a run that quietly does nothing.
  if (baked == 0) throw std::runtime_error("there is no such picture");
  // Errors in the log make the result false, although the sprites are already written by then.
  return Log::TakeErrors().empty();
}

}  // namespace

int main(int count, char** words) {
  CommandLine line("tandrel-bake", "Photographs the game's models to the PNG sprites of assets/art/.");
  std::vector<std::string> wanted;
  line.Rest("WORD", wanted, "only sprites whose path holds one of these; all when none is given");
  return line.Run(count, words, [&] { return Bake(wanted); });
}
