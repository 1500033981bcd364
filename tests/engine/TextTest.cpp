/*
 * Labels are checked by measuring them: a test makes a Text from JSON, gives it a box and words,
 * and reads back the drawn size, the font size and whether it was cut. Width stands in for what is
 * shown, so a string with tags or broken bytes passes when it is as wide as the plain string
 * expected of it. The last test follows keyed labels through a lookup whose answer changes.
 */
#include "engine/ScreenTest.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Font.h"

namespace {

class Labels : public ScreenTest {
 protected:
  static Text* Label(Vec2 box, const std::string& words) {
    Text* label = Make(R"({ "Text": { "size": 40, "rich": true } })")->Get<Text>();
    label->node->SetSize(box);
    label->SetText(words);
    return label;
  }
  // A box of zero size sets no limit here, so the width grows with the words.
  static float WidthOf(const std::string& words) { return Label({0, 0}, words)->DrawnSize().x; }
};

TEST_F(Labels, WrapThenShrinkThenCutButNeverOverflow) {
  const struct {
    Vec2 box;
    std::string words;
    bool shrunk, cut;
  } cases[] = {
      {{300, 200}, "Tap to open the golden chest", false, false},
      {{300, 50}, "Tap to open the golden chest", true, false},
      {{300, 200}, "Weltmeisterschaft", true, false},
      {{300, 100}, "Нажмите, чтобы открыть золотой сундук", true, false},
      {{300, 100}, std::string(40, 'W'), true, false},
      {{300, 50}, std::string(400, 'W'), true, true},
  };
  // One long word has no space to wrap at, so it shrinks even in a box with height to spare.
  // Cutting comes last, when 400 letters do not fit at the smaller size either.
  for (const auto& [box, words, shrunk, cut] : cases) {
    Text* label = Label(box, words);
    EXPECT_EQ(label->DrawnFontSize() < 40, shrunk) << words;
    EXPECT_EQ(label->IsCut(), cut) << words;
    // The tenth of a unit allows for rounding in the measured size.
    EXPECT_TRUE(glm::all(glm::lessThanEqual(label->DrawnSize(), box + 0.1f))) << words;
  }
}

TEST_F(Labels, EveryScriptHasGlyphsOfItsOwn) {
  const Font::Glyph unknown = Font::GlyphOf('?');
  for (const char32_t character : std::u32string_view(U"éßñãœЖё골…€₩")) {
    const Font::Glyph glyph = Font::GlyphOf(character);
    // A glyph index counts within its own face, so the same index in another face is still a
    // different glyph.
    EXPECT_TRUE(glyph.face != unknown.face || glyph.index != unknown.index) << static_cast<int>(character);
  }
}

TEST_F(Labels, TagsAndBrokenBytesAreHarmless) {
  const std::pair<const char*, const char*> cases[] = {
      {"a<color=#ff0000>b</color>c", "abc"},
      {"</color>a<color=nonsense>b", "ab"},
      {"<color=>a<color=\">", "a"},
      {"4\u03369\u0336", "49"},
      {"\u0336a\r", "a"},
      {"a\xe2\x82", "a\ufffd"},
      {"\xc0\x80\xffz", "\ufffd\ufffdz"},
  };
  // The combining stroke and the carriage return add no width, and the three bad bytes before the
  // z measure as two replacement characters.
  for (const auto& [written, shown] : cases) EXPECT_EQ(WidthOf(written), WidthOf(shown)) << written;
  // A tag that is not closed stays visible as text.
  EXPECT_GT(WidthOf("a<color=#ff"), WidthOf("a"));

  Text* nick = Label({0, 0}, "");
  nick->SetPlainText("<color=red>a</color>");
  // Read as a tag, the string would be one letter wide. Drawn as written it has twenty characters.
  EXPECT_GT(nick->DrawnSize().x, 5 * WidthOf("a"));
}

TEST_F(Labels, AKeyFollowsTheLanguageUntilCodeSetsAText) {
  // Static, so that the lookup can read it without a capture and sees each later change.
  static std::string word;
  word = "Play";
  Text::SetLookup([](const std::string& key) { return key == "Main/PLAY" ? std::optional(word) : std::nullopt; });
  EXPECT_THROW(Make(R"({ "Text": { "key": "Main/PALY" } })"), AssetError);
  EXPECT_THROW(Make(R"({ "Image": { "sprite": "icon/gme" } })"), AssetError);

  Show(R"({ "repeat": 3, "name": "Label${i}", "Text": { "key": "Main/PLAY" } })");
  // Label1 is off during the refresh, yet must show the new word once it is on again.
  screen->Find("Label1")->SetActive(false);
  // A text set by code cuts the label's tie to its key, so the refresh passes it by.
  screen->At<Text>("Label2")->SetText(12);
  word = "Jouer";
  Text::RefreshKeys();
  screen->Find("Label1")->SetActive(true);
  EXPECT_EQ(screen->At<Text>("Label0")->GetText(), "Jouer");
  EXPECT_EQ(screen->At<Text>("Label1")->GetText(), "Jouer");
  EXPECT_EQ(screen->At<Text>("Label2")->GetText(), "12");
  // The lookup is shared by all texts and would outlast this test.
  Text::SetLookup(nullptr);
}

}  // namespace
