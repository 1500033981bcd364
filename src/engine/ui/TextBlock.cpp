/*
 * Lays a string out in a box by finding a font size at which it fits. Read turns the bytes into
 * letters once; the constructor then tries sizes through FitsAt, which breaks the lines and
 * measures them, and resorts to Cut when none will do. Letter and line widths are fractions of the
 * font size, so only the limits change between tries. Each try overwrites fontSize and lines, so
 * the last one made is the one that stands.
 */
#include "engine/ui/TextBlock.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"

namespace {

constexpr char32_t kStrike = 0x336, kEllipsis = 0x2026;
constexpr float kSlack = 0.01f;  // units, for rounding
constexpr int kSearchSteps = 6;

// Control characters, zero-width and direction marks, variation selectors and the byte order mark.
// The newline is spared because Break needs it.
bool IsInvisible(char32_t c) {
  return (c < ' ' && c != '\n') || (c >= 0x7f && c < 0xa0) || (c >= 0x200b && c <= 0x200f) ||
         (c >= 0x202a && c <= 0x202e) || (c >= 0xfe00 && c <= 0xfe0f) || c == 0xfeff;
}

std::optional<Color> ColorNamed(std::string_view name) {
  if (name.size() >= 2 && name.front() == '"') name = name.substr(1, name.size() - 2);
  const AssetJson json = name;
  const std::string file = "a text";
  try {
    return Value(json, file).AsColor();
  } catch (const AssetError&) {
    return std::nullopt;
  }
}

// A run in a colour that nobody knows keeps the label's, and a closing tag too many is dropped.
bool TakeTag(std::string_view& text, std::vector<std::optional<Color>>& colors) {
  constexpr std::string_view kOpen = "<color=", kClose = "</color>";
  if (text.starts_with(kClose)) {
    if (!colors.empty()) colors.pop_back();
    text.remove_prefix(kClose.size());
    return true;
  }
  const std::size_t end = text.starts_with(kOpen) ? text.find('>') : std::string_view::npos;
  // An opening tag that never closes is shown as ordinary letters.
  if (end == std::string_view::npos) return false;
  // An unknown colour is pushed as well, so that its closing tag does not remove the colour around
  // it.
  colors.push_back(ColorNamed(text.substr(kOpen.size(), end - kOpen.size())));
  text.remove_prefix(end + 1);
  return true;
}

float Limit(float side) { return side > 0 ? side + kSlack : std::numeric_limits<float>::max(); }

}  // namespace

TextBlock::TextBlock(std::string_view text, const Rules& rules) : rules(rules) {
  Read(text);
  if (FitsAt(rules.size, false)) return;
  // A word is broken only when no size would keep it whole.
  for (const bool insideWords : {false, true}) {
    // `fitting` is always a size that fits. From 40 with a minScale of 0.45, six halvings narrow
    // the gap of 22 to about 0.34.
    float fitting = rules.size * rules.minScale, tooLarge = rules.size;
    if (!FitsAt(fitting, insideWords)) continue;
    for (int step = 0; step < kSearchSteps; ++step) {
      const float middle = (fitting + tooLarge) / 2;
      (FitsAt(middle, insideWords) ? fitting : tooLarge) = middle;
    }
    // The last step may have tried a size that failed, so the layout is made again at the one to
    // keep.
    FitsAt(fitting, insideWords);
    return;
  }
  Cut();
}

Vec2 TextBlock::Size() const {
  float widest = 0;
  for (const Line& line : lines) widest = std::max(widest, line.width);
  // The first line counts as 1 and each further one as lineHeight: three lines at 1.2 are 3.4 font
  // sizes high. Break leaves at least one line, so the subtraction cannot wrap.
  return Vec2(widest, 1 + (lines.size() - 1) * rules.lineHeight) * fontSize;
}

void TextBlock::Read(std::string_view text) {
  std::vector<std::optional<Color>> colors;
  while (!text.empty()) {
    if (rules.rich && TakeTag(text, colors)) continue;
    char32_t character = Font::TakeCharacter(text);
    if (character == '\t') character = ' ';
    // This combining mark follows the letter it strikes; with no letter before it, it is dropped.
    if (character == kStrike) {
      if (!letters.empty()) letters.back().struck = true;
    } else if (!IsInvisible(character)) {
      letters.push_back({character, character == '\n' ? Font::Glyph{} : Font::GlyphOf(character),
                         colors.empty() ? std::nullopt : colors.back()});
    }
  }
}

void TextBlock::Break(bool insideWords) {
  const float limit = Limit(rules.wrap ? rules.box.x : 0) / fontSize;
  lines.clear();
  Line line{0, 0, 0};
  // The line as it would be if it ended at the last gap. `afterGap` is where the next would begin,
  // so the spaces between belong to neither: in "ab cd" the line ends at 2 and the next starts at
  // 3.
  std::optional<Line> upToGap;
  std::size_t afterGap = 0;
  const auto finish = [&](Line finished, std::size_t next) {
    lines.push_back(finished);
    line = {next, next, 0};
    upToGap.reset();
  };
  while (line.end < letters.size()) {
    const Letter& letter = letters[line.end];
    // A space never overflows, but hangs over the edge.
    const bool overflows = letter.character != ' ' && line.width + letter.glyph.advance > limit;
    if (letter.character == '\n') {
      finish(line, line.end + 1);
    } else if (overflows && upToGap) {
      finish(*upToGap, afterGap);
    } else if (overflows && insideWords && line.end > line.begin) {
      // The line must hold a letter already, else a very narrow box would add empty lines for
      // ever.
      finish(line, line.end);
    } else {
      const bool afterLetter = line.end > line.begin && letters[line.end - 1].character != ' ';
      // Noted before the space is added, but below after the hyphen is, which therefore stays on
      // its line. A hyphen that starts a word, as in "-5", is no gap.
      if (letter.character == ' ' && afterLetter) upToGap = line;
      line.width += letter.glyph.advance;
      ++line.end;
      if (letter.character == '-' && afterLetter) upToGap = line;
      if (letter.character == ' ' || (letter.character == '-' && afterLetter)) afterGap = line.end;
    }
  }
  lines.push_back(line);
}

bool TextBlock::FitsAt(float size, bool insideWords) {
  fontSize = size;
  Break(insideWords);
  const Vec2 needed = Size();
  // One line may be taller than its box: shrinking further would help nobody.
  const bool leastPossible = lines.size() == 1 && size <= rules.size * rules.minScale;
  return needed.x <= Limit(rules.box.x) && (needed.y <= Limit(rules.box.y) || leastPossible);
}

void TextBlock::Cut() {
  cut = true;
  const std::size_t all = lines.size();
  // Size's height solved for the number of lines: a box of 100 at font size 20 and lineHeight 1.2
  // gives 1 + 4 / 1.2 = 4.33, so 4 lines stay.
  const float room = 1 + (Limit(rules.box.y) / fontSize - 1) / rules.lineHeight;
  lines.resize(static_cast<std::size_t>(std::clamp(room, 1.f, static_cast<float>(all))));

  const float limit = Limit(rules.box.x) / fontSize;
  const Font::Glyph ellipsis = Font::GlyphOf(kEllipsis);
  std::vector<Letter> kept;
  for (Line& line : lines) {
    // The last line kept gets an ellipsis even if it fits, when lines after it were dropped.
    const bool shortened = line.width > limit || (&line == &lines.back() && lines.size() < all);
    while (shortened && line.end > line.begin && line.width + ellipsis.advance > limit) {
      line.width -= letters[--line.end].glyph.advance;
    }
    const std::size_t begin = kept.size();
    // Ellipses shift the places of later letters, so the letters are copied anew and each line is
    // pointed at its copy. The old ones are needed until the loop ends.
    kept.insert(kept.end(), letters.begin() + line.begin, letters.begin() + line.end);
    if (shortened) kept.push_back({kEllipsis, ellipsis});
    line = {begin, kept.size(), line.width + (shortened ? ellipsis.advance : 0)};
  }
  letters = std::move(kept);
}
