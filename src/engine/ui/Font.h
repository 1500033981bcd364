#pragma once
// The game's lettering: three heavy faces for Latin, Cyrillic and Hangul, then whatever the machine has.

#include <string_view>

#include "engine/ui/Atlas.h"

namespace Font {

inline constexpr char32_t kReplacement = 0xfffd;

struct Glyph {
  std::uint16_t face = 0, index = 0;
  float advance = 0;  // of the font's size
};

// Takes the first character off a text that is not empty. A broken one is kReplacement.
char32_t TakeCharacter(std::string_view& utf8);

Glyph GlyphOf(char32_t character);

// The glyph in white, `pixels` to the em. With `spread` or `drop`, in quarter pixels, it is grown all round and
// downwards: the shape of its outline and shadow.
const Atlas::Entry& Drawn(Glyph glyph, int pixels, int spread = 0, int drop = 0);

}  // namespace Font
