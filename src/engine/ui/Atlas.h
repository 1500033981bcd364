#pragma once
// The textures that screens are drawn from. Sprites and glyphs share pages, so that they share draw calls; a large
// picture has a texture to itself. What is no longer drawn is dropped, and its owner adds it again when it is needed.

#include "engine/platform/Window.h"
#include "engine/ui/Painter.h"

namespace Atlas {

struct Entry {
  Painter::Patch patch;
  Rect box{};  // of a glyph: its pixels around the pen
};

inline constexpr std::uint64_t kGlyphKeys = std::uint64_t{1} << 63;  // the keys without this bit are sprites'

// An entry is good until the next frame begins.
const Entry* Find(std::uint64_t key);
const Entry& Add(std::uint64_t key, const Picture& premultiplied, Rect box = {});
Painter::Patch White();  // on the page that was used last

void BeginFrame();
void Release();

}  // namespace Atlas
