/*
 * Shows a label whose string is set directly or found by key through the shared lookup. Block lays
 * the string out as a TextBlock and keeps it until the string or the rules change; measuring,
 * fitting and Paint all work from that layout. Enabled labels stand in a shared set, which
 * RefreshKeys and FitNodesBelow walk.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Painter.h"
#include "engine/ui/TextBlock.h"

REGISTER_COMPONENT(Text);

namespace {

// Fractions of the font's size. The baseline is where capitals come to lie in the middle of their line.
constexpr float kBaseline = 0.865f;
constexpr float kStrikeHeight = 0.33f, kStrikeThickness = 0.09f;

// Bare pointers: a label has to leave in OnDisable before it dies.
std::unordered_set<Text*> shown;

Text::Lookup& TheLookup() {
  static Text::Lookup lookup;
  return lookup;
}

// Glyphs are drawn at a few sizes only, so that labels share them; small ones finer than the view, to stay sharp
// wherever they fall between its pixels.
int GlyphPixels(float onScreen) {
  constexpr int kSizes[] = {16, 22, 30, 40, 54, 72, 100, 140, 200};
  // The margin is 45% for small glyphs and 12 pixels for larger ones: 20 asks for 29 and gets 30,
  // while 100 asks for 112 and gets 140.
  const float wanted = std::min(onScreen * 1.45f, onScreen + 12);
  // The search stops one short of the end, so anything above 200 gets 200.
  return *std::lower_bound(std::begin(kSizes), std::end(kSizes) - 1, wanted);
}

}  // namespace

std::span<const char* const> EnumNames(Text::Align) {
  static constexpr const char* kNames[] = {"left", "center", "right"};
  return kNames;
}

std::span<const char* const> EnumNames(Text::VerticalAlign) {
  static constexpr const char* kNames[] = {"top", "middle", "bottom"};
  return kNames;
}

std::span<const char* const> EnumNames(Text::Fit) {
  static constexpr const char* kNames[] = {"none", "width", "height"};
  return kNames;
}

void FieldCodec<TextKey>::Read(const Value& value, TextKey& field) {
  field.name = value.String();
  // With no lookup set there is nothing to check against, and any name passes.
  if (TheLookup() && !field.name.empty() && !TheLookup()(field.name))
    value.Fail("there is no text \"" + field.name + "\"");
}

Text::Text() = default;
Text::~Text() = default;

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.FIELD(text).FIELD(key).FIELD(size).FIELD(minScale).FIELD(lineHeight).FIELD(align).FIELD(verticalAlign);
  fields.FIELD(wrap).FIELD(rich).FIELD(fit).FIELD(maxWidth).FIELD(outline).FIELD(shadow).FIELD(outlineColor);
  fields.Carry(plain);
}

void Text::OnEnable() {
  shown.insert(this);
  ReadKey();
}

void Text::OnDisable() { shown.erase(this); }

void Text::SetText(std::string value) {
  // Without its key the label is left alone by RefreshKeys.
  key.name.clear();
  plain = false;
  if (value != text) block.reset();
  text = std::move(value);
}

void Text::SetPlainText(std::string value) {
  SetText(std::move(value));
  // Set after SetText, which clears it. The block need not be dropped here, as Block compares this
  // flag among the rules.
  plain = true;
}

void Text::SetKey(std::string tableAndKey) {
  // Has to come first, since SetText clears the key.
  SetText("");
  key.name = std::move(tableAndKey);
  ReadKey();
}

void Text::ReadKey() {
  if (key.name.empty()) return;
  // Without a lookup the key itself is the text, and below it also stands in for a missing one.
  const std::optional<std::string> found = TheLookup() ? TheLookup()(key.name) : key.name;
  if (!found) Log::Error("{}: there is no text \"{}\"", node->Path(), key.name);
  if (found != text) block.reset();
  text = found.value_or(key.name);
}

void Text::SetLookup(Lookup lookup) { TheLookup() = std::move(lookup); }

void Text::RefreshKeys() {
  for (Text* label : shown) label->ReadKey();
}

const TextBlock& Text::Block() {
  Vec2 box = node->Size();
  // The side that follows the text must not limit it, or FitNode would measure its own last
  // result.
  if (fit == Fit::Width) box.x = maxWidth;
  if (fit == Fit::Height) box.y = 0;
  // The outline takes room on both sides: a width of 200 at size 40 and outline 0.1 leaves 192. It
  // stays at least 1, because 0 would mean no limit.
  if (box.x > 0) box.x = std::max(box.x - 2 * outline * size, 1.f);
  const TextBlock::Rules rules{box, std::max(size, 1.f), minScale, lineHeight, wrap, rich && !plain};
  if (!block || block->rules != rules) block = std::make_unique<TextBlock>(text, rules);
  return *block;
}

Vec2 Text::DrawnSize() { return text.empty() ? Vec2(0) : Block().Size() + Vec2(2 * outline * Block().fontSize, 0); }

float Text::DrawnFontSize() { return Block().fontSize; }

bool Text::IsCut() { return Block().cut; }

void Text::FitNode() {
  if (fit == Fit::None) return;
  const int axis = fit == Fit::Width ? 0 : 1;
  Vec2 growth(0);
  growth[axis] = std::ceil(DrawnSize()[axis]) - node->Size()[axis];
  if (growth[axis] != 0) node->SetSizeDelta(node->SizeDelta() + growth);
}

void Text::FitNodesBelow(const Node* root) {
  for (Text* label : shown) {
    if (label->fit != Fit::None && (!root || label->node->IsInside(root))) label->FitNode();
  }
}

bool Text::StaysNearRect() const { return node->Size().x > 0 && node->Size().y > 0; }

void Text::Paint(Painter& painter) {
  if (text.empty() || painter.PixelsPerUnit() <= 0) return;
  const TextBlock& laid = Block();
  const float em = laid.fontSize;
  const Rect rect = node->LocalRect();
  // Relies on the order of the enums: 0, 0.5 and 1 are the shares of the free space that go to the
  // left and above.
  const float toRight = static_cast<int>(align) / 2.f, toBottom = static_cast<int>(verticalAlign) / 2.f;
  // y grows upwards. A text 48 high in the middle of 100 starts 26 below the top; one too tall
  // sticks out equally at both ends.
  const float top = rect.max.y - (rect.Size().y - laid.Size().y) * toBottom;

  // A label that springs in keeps the glyphs of its resting size, where each size on the way would cost new ones.
  constexpr float kSpringLow = 0.02f, kSpringHigh = 1.3f;
  const float scale = painter.PixelsPerUnit() / Canvas::PixelsPerUnit();
  const int pixels = GlyphPixels(em * Canvas::PixelsPerUnit() * (scale > kSpringHigh ? scale : 1));
  if (scale < kSpringLow) return;

  const auto paintLayer = [&](float spread, float drop, std::optional<Color> flat) {
    // Spread and drop reach the font in quarters of a glyph pixel: 0.05 at 40 pixels is 2 pixels,
    // handed over as 8.
    const auto quarters = [pixels](float fraction) { return static_cast<int>(std::lround(fraction * pixels * 4)); };
    float baseline = top - kBaseline * em;
    for (const TextBlock::Line& line : laid.lines) {
      Vec2 pen(rect.min.x + outline * em + (rect.Size().x - (line.width + 2 * outline) * em) * toRight, baseline);
      for (const TextBlock::Letter& letter : std::span(laid.letters).subspan(line.begin, line.end - line.begin)) {
        // Tagged and flat colours take on the label's alpha, so that the whole label fades
        // together.
        Color tint = flat.value_or(letter.color.value_or(color.WithAlpha(1)));
        tint.a *= color.a;
        if (letter.character != ' ') {
          const Atlas::Entry& glyph = Font::Drawn(letter.glyph, pixels, quarters(spread), quarters(drop));
          // The glyph's box is in pixels of the size it was drawn at; em / pixels brings it to
          // canvas units.
          painter.Quad(glyph.patch, {pen + glyph.box.min * (em / pixels), pen + glyph.box.max * (em / pixels)}, tint);
        }
        if (letter.struck) {
          // As wide as the letter's advance, so the bars of neighbouring struck letters join into
          // one line.
          const Rect bar{Vec2(0, kStrikeHeight) - spread,
                         Vec2(letter.glyph.advance, kStrikeHeight + kStrikeThickness) + spread};
          painter.Quad(Atlas::White(), {pen + bar.min * em, pen + bar.max * em}, tint);
        }
        pen.x += letter.glyph.advance * em;
      }
      baseline -= lineHeight * em;
    }
  };
  // The whole outline layer goes first; otherwise a letter's outline would cover the face of the
  // one before it.
  if (outline > 0 || shadow > 0) paintLayer(outline, shadow, outlineColor);
  paintLayer(0, 0, std::nullopt);
}
