/*
 * Plays controls and layouts as a player would: a test shows a screen written as JSON, feeds it
 * taps, drags, text or the wheel, then reads the controls' values or where their nodes ended up.
 * Places are measured from the middle of the screen, with y growing upwards. The tap tests share
 * one counter, which CountTapsOn hooks to a button, so Show has to come first.
 */
#include "engine/ScreenTest.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"

namespace {

class Controls : public ScreenTest {
 protected:
  void CountTapsOn(std::string_view path) {
    screen->At<Button>(path)->onTap.Connect(screen, [this] { ++taps; });
  }

  int taps = 0;
};

// Thirty rows of 100 in a view of 600 leave 2400 to scroll. At the top Row0 sits at y = 300 - 50 =
// 250, and at the end Row29 sits at -250.
constexpr const char* kList =
    R"({ "name": "Pager", "size": 600, "PointerEvents": { "drag": "horizontal" }, "children": [
  { "name": "List", "template": "ScrollList", "spacing": 0, "padding": 0, "children": [
    { "repeat": 30, "name": "Row${i}", "size": [600, 100], "Button": {} } ] } ] })";

TEST_F(Controls, APressReachesOnlyWhatThePlayerCanSeeAndUse) {
  const struct {
    const char* around;  // keys of the button's parent
    const char* over;    // and of a later sibling
    int taps;
  } cases[] = {
      {R"("size": 400)", R"("Image": {})", 1},
      {R"("size": 400)", R"("Image": { "blocksTaps": true })", 0},
      {R"("size": 400)", R"("Button": { "interactable": false })", 0},
      {R"("size": 400)", R"("Button": {}, "CanvasGroup": { "blocksTaps": false })", 1},
      {R"("size": 400)", R"("Button": {}, "rotation": [0, 180, 0])", 1},
      {R"("Canvas": { "order": 1 })", R"("Button": {})", 1},
      {R"("CanvasGroup": { "interactable": false })", R"("Image": {})", 0},
      {R"("size": 20, "Clip": {})", R"("Image": {})", 0},
      {R"("scale": 0)", R"("Image": {})", 0},
  };
  for (const auto& [around, over, expected] : cases) {
    Show(fmt::format(
        R"({{ {}, "children": [ {{ "name": "Go", "size": 200, "Button": {{}} }} ] }}, {{ "size": 300, {} }})", around,
        over));
    taps = 0;
    CountTapsOn("Go");
    // The point lies inside both the button (100 each way) and the sibling (150 each way), so what
    // decides is who may take the tap. A clip of 20 reaches just 10 each way and cuts the button
    // off there.
    Tap({50, 50});
    EXPECT_EQ(taps, expected) << around << " under " << over;
    Loop::Reset();
  }
}

TEST_F(Controls, ATapNeedsItsReleaseOnTheSameLivingButton) {
  Show(R"({ "name": "Go", "template": "Button", "text": "Go" })");
  CountTapsOn("Go");
  Drag({0, 0}, {0, 400});
  EXPECT_EQ(taps, 0);
  // Moving 200 units within the button still counts as a tap; the drag before it failed because it
  // ended outside.
  Drag({-100, 0}, {100, 0});
  EXPECT_EQ(taps, 1);
  Press({0, 0});
  screen->Find("Go")->Destroy();
  NextFrames();
  Release({0, 0});
  EXPECT_EQ(taps, 1);
}

TEST_F(Controls, FindsAFreePointOnAPartlyCoveredControl) {
  Show(R"({ "name": "Back", "template": "TapArea" }, { "name": "Hidden", "size": 100, "Button": {} },
          { "template": "Panel" })");
  const std::optional<Vec2> point = Pointer::FindPointOn(screen->Find("Back"));
  ASSERT_TRUE(point);
  EXPECT_EQ(Pointer::HitTest(*point), screen->Find("Back"));
  EXPECT_FALSE(Pointer::FindPointOn(screen->Find("Hidden")));
}

TEST_F(Controls, TabsKeepExactlyOneOn) {
  Show(R"({ "name": "Tabs", "template": "Tabs", "tabs": [ { "text": "A" }, { "text": "B" } ] })");
  std::string heard;
  for (Toggle* tab : screen->At<ToggleGroup>("Tabs")->Toggles()) {
    tab->onChange.Connect(screen, [&heard, tab] { heard += tab->node->name + (tab->IsOn() ? "+" : "-"); });
  }
  Tap(PlaceOf("Tab1"));
  Tap(PlaceOf("Tab1"));
  // The old tab reports off before the new one reports on, and the second tap on Tab1 changes
  // nothing, so it adds nothing.
  EXPECT_EQ(heard, "Tab0-Tab1+");
  EXPECT_EQ(screen->At<ToggleGroup>("Tabs")->Selected(), 1);
  EXPECT_TRUE(screen->Find("Tab1/On")->IsActive());
  EXPECT_FALSE(screen->Find("Tab0/On")->IsActive());
}

TEST_F(Controls, ADragGoesToWhoeverWantsItsDirectionAndMakesNoTap) {
  Show(kList);
  CountTapsOn("Row3");
  int swipes = 0;
  screen->At<PointerEvents>("Pager")->onEndDrag.Connect(screen, [&swipes] { ++swipes; });
  const Vec2 row = PlaceOf("Row3");

  Drag(row, row + Vec2(200, 30));
  EXPECT_EQ(swipes, 1);
  EXPECT_EQ(PlaceOf("Row3"), row);

  // Row3 goes from -50 to 200 and has to stay there: a drag this slow must not coast on. Row3 is
  // then still inside the view, so the tap below can reach it.
  Drag(row, row + Vec2(30, 250), 30);
  NextFrames(60);
  EXPECT_EQ(swipes, 1);
  EXPECT_NEAR(PlaceOf("Row3").y, row.y + 250, 1);
  EXPECT_EQ(taps, 0);
  Tap(PlaceOf("Row3"));
  EXPECT_EQ(taps, 1);
}

TEST_F(Controls, AListCoastsSpringsBackAndTakesTheWheel) {
  Show(kList);
  Drag({0, 200}, {0, -200});
  EXPECT_LT(PlaceOf("Row0").y, 200);
  NextFrames(60);
  EXPECT_EQ(PlaceOf("Row0").y, 250);

  Drag({0, -100}, {0, 100});
  const float released = PlaceOf("Row0").y;
  NextFrames(240);
  // The row travels on by more than 200 after the release, so this is coasting and not the drag
  // itself.
  EXPECT_GT(PlaceOf("Row0").y, released + 200);

  Input::FeedWheel(-100);
  NextFrames();
  // Unlike a finger, the wheel can't pull the list past its end: one huge turn lands exactly on
  // the last row, where Position() is 0.
  EXPECT_EQ(PlaceOf("Row29").y, -250);
  EXPECT_EQ(screen->At<ScrollView>("List")->Position(), 0);
}

TEST_F(Controls, AListThatWasJustFilledAnewScrollsToItsRow) {
  Show(kList);
  Node* content = screen->Find("Content");
  content->DestroyChildren();
  for (int i = 0; i < 20; ++i) Make(R"({ "size": [600, 200] })", content)->name = fmt::format("New{}", i);
  // Asked for before any frame has laid the new rows out. New10's middle lies 10 * 200 + 100 =
  // 2100 down the content, so it comes to the middle of the view at an offset of 1800.
  screen->At<ScrollView>("List")->ScrollTo(content->Find("New10"));
  NextFrames(2);
  EXPECT_NEAR(PlaceOf("New10").y, 0, 0.1);
}

// A popup round a short list gives up the empty room, down to its shortest, and takes it back as the list grows.
TEST_F(Controls, AFrameRoundAListFollowsItsLengthBetweenItsBounds) {
  Show(R"({ "name": "Frame", "size": [600, 1000], "children": [
    { "name": "List", "template": "ScrollList", "spacing": 0, "padding": 0, "margin": [0, 200, 0, 0],
      "ScrollView": { "frame": "..", "frameLeast": 400 } } ] })");
  Node* content = screen->Find("Content");
  // The height is 200 of margin plus 100 a row, held between 400 and 1000: 5 rows give 700, 1 row
  // would give 300 and gets 400. Thirty rows come after the short lists to show that the upper
  // bound is still the first height, not the current one.
  const struct {
    int rows;
    float height;
  } cases[] = {{5, 700}, {0, 400}, {1, 400}, {30, 1000}, {7, 900}};
  for (const auto& [rows, height] : cases) {
    content->DestroyChildren();
    for (int i = 0; i < rows; ++i) Make(R"({ "size": [600, 100] })", content);
    NextFrames(3);
    EXPECT_NEAR(screen->Find("Frame")->Size().y, height, 0.5) << rows << " rows";
  }
}

TEST_F(Controls, ASliderFollowsTheFingerInSteps) {
  Show(R"({ "name": "Volume", "template": "Slider", "size": [400, 110], "Slider": { "max": 10, "step": 1 } })");
  Tap({85, 0});
  // (85 + 200) / 400 * 10 = 7.125 snaps to 7, and the knob goes to that step, -200 + 0.7 * 400 =
  // 80, not to the finger.
  EXPECT_EQ(screen->At<Slider>("Volume")->GetValue(), 7);
  EXPECT_NEAR(PlaceOf("Knob").x, 80, 0.1);
  Drag({0, 0}, {-500, 90});
  EXPECT_EQ(screen->At<Image>("Fill")->fill, 0);
}

TEST_F(Controls, AFieldCountsAndErasesWholeCharactersWhileItHasTheFocus) {
  Show(R"({ "name": "Nick", "template": "TextField", "maxLength": 3 })");
  const auto type = [this](const std::string& text) {
    Input::FeedText(text);
    NextFrames();
    return screen->At<TextField>("Nick")->GetText();
  };
  EXPECT_EQ(type("x"), "");
  Tap({0, 0});
  // The line break and the stray byte, which isn't valid UTF-8, are dropped; of the four
  // characters left, three fit. They take 1 + 2 + 3 bytes, so a limit or an erase that counted
  // bytes would split one.
  EXPECT_EQ(type("a\n\xffя골프"), "aя골");
  Input::FeedKey(Input::Key::Erase);
  EXPECT_EQ(type(""), "aя");
  Tap({0, 500});
  EXPECT_EQ(type("x"), "aя");
}

TEST_F(Controls, LayoutsFitFromTheInsideOutAndCloseGaps) {
  Show(R"({ "name": "Outer", "size": [340, 0], "Column": { "fit": true, "spacing": 10, "padding": 20 }, "children": [
    { "name": "Head", "size": [100, 50] },
    { "size": 999, "IgnoreLayout": {} },
    { "name": "Cells", "size": [300, 0], "Grid": { "fit": true, "spacing": 10, "centerLastRow": true },
      "children": [ { "repeat": 4, "name": "Cell${i}", "size": 90, "pivot": [0.5, 1] } ] } ] })");
  // Three cells of 90 fit across 300, so four make two rows, 190 high. The column adds up to 20 +
  // 50 + 10 + 190 + 20 = 290, without the child that ignores the layout.
  EXPECT_EQ(screen->Find("Outer")->Size(), Vec2(340, 290));
  EXPECT_EQ(PlaceOf("Head"), Vec2(0, 100));
  EXPECT_EQ(PlaceOf("Cell2"), Vec2(100, 65));
  // Alone in the last row, the cell is centred. Cells have their pivot on the top edge, so this y
  // is the row's top: 65 - 90 - 10.
  EXPECT_EQ(PlaceOf("Cell3"), Vec2(0, -35));

  screen->Find("Cell0")->Destroy();
  NextFrames();
  EXPECT_EQ(screen->Find("Outer")->Size(), Vec2(340, 190));
  EXPECT_EQ(PlaceOf("Cell1"), Vec2(-100, 15));
}

}  // namespace
