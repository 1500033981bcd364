/*
 * Turns characters into glyphs, and glyphs into coverage pictures kept in the atlas. GlyphOf picks
 * a face and an index from one shared list of FreeType faces, which grows through fontconfig when
 * no open face has the character. Drawn rasterises a glyph at a pixel size, thickens it, smears it
 * downwards and stores the result under a key that packs all its parameters. A face's place in the
 * list is part of both the Glyph and the key, so faces are appended and must not be reordered or
 * removed.
 */
#include "engine/ui/Font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <bit>
#include <unordered_map>

#include "engine/core/Log.h"

namespace Font {
namespace {

// The order is the preference, since Find asks the faces in the order they were opened.
constexpr const char* kFaces[] = {"M PLUS 1:weight=210", "Inter:weight=210", "NanumGothic:style=ExtraBold"};
// The hyphen is escaped because fontconfig would take what follows it for a point size.
constexpr const char* kAnyFace = "sans\\-serif:weight=210:outline=true:color=false";
constexpr std::size_t kMostFaces = 256;  // what a glyph's key has room for

class Library {
 public:
  Library() : config(FcInitLoadConfigAndFonts()) {
    FT_Init_FreeType(&freeType);
    // Character 0 asks for the face whatever characters it has.
    for (const char* name : kFaces) Open(name, 0);
    if (faces.empty()) Log::Error("No font is installed, so no text can be shown");
  }
  ~Library() {
    FT_Done_FreeType(freeType);
    FcConfigDestroy(config);
  }

  std::optional<Glyph> Find(char32_t character, bool searchMachine) {
    for (std::size_t i = 0; i < faces.size(); ++i) {
      // FreeType gives index 0 for a character that the face lacks.
      if (const FT_UInt index = FT_Get_Char_Index(faces[i], character)) {
        FT_Fixed advance = 0;
        // Unscaled advances are in font units, so 1100 in an em of 2000 becomes 0.55 of the font's
        // size.
        FT_Get_Advance(faces[i], index, FT_LOAD_NO_SCALE, &advance);
        return Glyph{static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(index),
                     static_cast<float>(advance) / faces[i]->units_per_EM};
      }
    }
    // A face that was just opened is known to have the character, and the second search passes
    // false, so this recurses once at most.
    return searchMachine && Open(kAnyFace, character) ? Find(character, false) : std::nullopt;
  }

  // The slot belongs to the face and the next glyph loaded from that face overwrites it, so its
  // bitmap must be copied before then.
  FT_GlyphSlot Render(Glyph glyph, int pixels) {
    // With no face open, even the default Glyph's face 0 is out of range.
    if (glyph.face >= faces.size()) return nullptr;
    const FT_Face face = faces[glyph.face];
    if (face->size->metrics.y_ppem != pixels) FT_Set_Pixel_Sizes(face, 0, pixels);
    const bool failed = FT_Load_Glyph(face, glyph.index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
    return failed ? nullptr : face->glyph;
  }

 private:
  // Opens the best match for a pattern, if it has the character.
  bool Open(const char* name, char32_t character) {
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(name));
    if (character) {
      FcCharSet* set = FcCharSetCreate();
      FcCharSetAddChar(set, character);
      // The pattern holds its own reference to the set, so ours can be dropped at once.
      FcPatternAddCharSet(wanted, FC_CHARSET, set);
      FcCharSetDestroy(set);
    }
    // Both substitutions have to come before FcFontMatch, which relies on a completed pattern.
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result;
    FcPattern* match = FcFontMatch(config, wanted, &result);
    FcPatternDestroy(wanted);
    if (!match) return false;

    FcChar8* file = nullptr;
    int index = 0;
    // The file name is owned by the match, which therefore has to live until the face is open.
    FcPatternGetString(match, FC_FILE, 0, &file);
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    FT_Face face = nullptr;
    const bool opened = file && FT_New_Face(freeType, reinterpret_cast<const char*>(file), index, &face) == 0;
    FcPatternDestroy(match);
    if (!opened) return false;
    // Fontconfig returns the nearest font and not an exact one, so the character is looked for
    // again in the face itself.
    if (!FT_IS_SCALABLE(face) || (character && !FT_Get_Char_Index(face, character)) || faces.size() == kMostFaces) {
      FT_Done_Face(face);
      return false;
    }
    faces.push_back(face);
    return true;
  }

  FcConfig* config;
  FT_Library freeType = nullptr;
  std::vector<FT_Face> faces;
};

Library& TheLibrary() {
  static Library library;
  return library;
}

// One byte of coverage a pixel, in rows from the top with no padding between them.
struct Coverage {
  int width, height;
  std::vector<std::uint8_t> values;
};

// Stamps a disc on every pixel of the shape's edge. A stroker gives the same picture, many times slower.
Coverage Spread(const Coverage& shape, float radius) {
  // With a radius of 1.5 the reach is 2, and the disc holds 382 at its centre, 127 one pixel away
  // and -127 two away. A full pixel of 255 thus fills its neighbour and gives the next one 128.
  const int reach = static_cast<int>(std::ceil(radius)), side = 2 * reach + 1;
  std::vector<int> disc;  // what a pixel's coverage gains or loses at that distance
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) disc.push_back(static_cast<int>((radius - glm::length(Vec2(x, y))) * 255));
  }
  Coverage grown = shape;
  // Staying reach + 1 pixels off the border keeps each stamp inside the picture. Drawn leaves a
  // margin of just that width, so no pixel of the glyph is passed over.
  for (int y = reach + 1; y < shape.height - reach - 1; ++y) {
    for (int x = reach + 1; x < shape.width - reach - 1; ++x) {
      const std::uint8_t* at = &shape.values[y * shape.width + x];
      // Empty pixels add nothing, and those with four full neighbours lie inside the shape, where
      // the edge's stamps suffice.
      if (*at == 0 || std::min({at[-1], at[1], at[-shape.width], at[shape.width]}) == 255) continue;
      const int coverage = *at;
      for (int row = 0; row < side; ++row) {
        std::uint8_t* out = &grown.values[(y + row - reach) * shape.width + x - reach];
        const int* gain = &disc[row * side];
        for (int i = 0; i < side; ++i) out[i] = std::max<int>(out[i], std::min(coverage + gain[i], 255));
      }
    }
  }
  return grown;
}

// Each pass moves coverage down by one pixel, and the last by what fraction is left. With a
// distance of 1.5, a pixel of 200 over two empty ones gives 200 and then 100.
void SmearDown(Coverage& shape, float distance) {
  for (; distance > 0; --distance) {
    const float step = std::min(distance, 1.f);
    // Going from the last pixel back, the one above still has its value from before this pass;
    // forwards, one pass would smear down the whole column.
    for (int i = shape.width * shape.height - 1; i >= shape.width; --i) {
      const int own = shape.values[i], above = shape.values[i - shape.width];
      if (above > own) shape.values[i] = own + static_cast<int>((above - own) * step);
    }
  }
}

}  // namespace

char32_t TakeCharacter(std::string_view& utf8) {
  const auto lead = static_cast<unsigned char>(utf8.front());
  utf8.remove_prefix(1);
  // The leading one bits count the bytes of the sequence: none for ASCII, and a single one for a
  // continuation byte, which cannot begin a character.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  // Keeps the lead's payload bits. For e2 82 ac the length is 3, the lead gives 2, and the next
  // two bytes make it 0x82 and then 0x20ac.
  char32_t character = lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit stays in the text, to be read as the start of the next character.
    if (utf8.empty() || (utf8.front() & 0xc0) != 0x80) return kReplacement;
    character = character << 6 | (utf8.front() & 0x3f);
    utf8.remove_prefix(1);
  }
  // The least value that needs each length; c0 80 decodes to 0, which is below 0x80, and so counts
  // as broken.
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = character >= 0xd800 && character <= 0xdfff;
  return character < kLeast[length] || character > 0x10ffff || surrogate ? kReplacement : character;
}

// Fallbacks are remembered too, so a character that no font has costs one search of the machine.
Glyph GlyphOf(char32_t character) {
  static std::unordered_map<char32_t, Glyph> known;
  if (const auto found = known.find(character); found != known.end()) return found->second;
  std::optional<Glyph> glyph = TheLibrary().Find(character, true);
  if (!glyph) glyph = TheLibrary().Find('?', false);
  return known[character] = glyph.value_or(Glyph{});
}

const Atlas::Entry& Drawn(Glyph glyph, int pixels, int spread, int drop) {
  // Each of the two has eight bits in the key, and a larger value would run into its neighbour.
  spread = std::clamp(spread, 0, 255);
  drop = std::clamp(drop, 0, 255);
  const std::uint64_t key = Atlas::kGlyphKeys | std::uint64_t{glyph.face} << 48 | std::uint64_t{glyph.index} << 32 |
                            pixels << 16 | spread << 8 | drop;
  if (const Atlas::Entry* entry = Atlas::Find(key)) return *entry;

  const FT_GlyphSlot slot = TheLibrary().Render(glyph, pixels);
  // A transparent pixel stands in for a glyph that fails, so the entry found next time spares
  // another attempt.
  if (!slot) return Atlas::Add(key, {1, 1, {0, 0, 0, 0}});
  const int width = static_cast<int>(slot->bitmap.width), rows = static_cast<int>(slot->bitmap.rows);
  // Quarter pixels are rounded up and one empty pixel is added: a spread of 6 is 1.5 pixels and
  // gets a margin of 3. The drop adds rows at the bottom alone.
  const int margin = (spread + 3) / 4 + 1;
  Coverage shape{width + 2 * margin, rows + 2 * margin + (drop + 3) / 4};
  shape.values.resize(shape.width * shape.height);
  // Rows are copied one by one because FreeType's pitch can differ from the width. A space has no
  // rows and leaves the shape empty.
  for (int y = 0; y < rows; ++y) {
    std::copy_n(slot->bitmap.buffer + y * slot->bitmap.pitch, width,
                &shape.values[(y + margin) * shape.width + margin]);
  }
  if (spread > 0) shape = Spread(shape, spread / 4.f);
  SmearDown(shape, drop / 4.f);

  Picture picture{shape.width, shape.height, std::vector<std::uint8_t>(4 * shape.values.size())};
  // All four channels take the same coverage, which is white with premultiplied alpha.
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = shape.values[i / 4];
  // FreeType measures bitmap_top upwards from the baseline, so the entry's rectangle is relative
  // to the pen with y up. A top of 20 with a margin of 3 and a height of 30 spans 23 down to -7.
  const Vec2 topLeft(slot->bitmap_left - margin, slot->bitmap_top + margin);
  return Atlas::Add(key, picture, {topLeft - Vec2(0, shape.height), topLeft + Vec2(shape.width, 0)});
}

}  // namespace Font
