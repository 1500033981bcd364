#include "engine/ScreenTest.h"
#include "engine/platform/Window.h"
#include "engine/render/Frame.h"
#include "engine/ui/SpriteData.h"

namespace {

class Painting : public ScreenTest {
 protected:
  void SetUp() override {
    if (!Window::IsOpen()) Window::Open({.offscreen = true});
  }

  static unsigned RgbAt(Vec2 point) {
    Frame::Draw();
    const Picture picture = Window::Capture();
    const glm::ivec2 pixel = Canvas::ToScreen(point);
    const std::uint8_t* at = &picture.pixels[4 * ((picture.height - 1 - pixel.y) * picture.width + pixel.x)];
    return at[0] << 16 | at[1] << 8 | at[2];
  }
};

TEST_F(Painting, AnImageCoversWhatItShouldAndNoMore) {
  const struct {
    const char* keys;
    Vec2 white, black;
  } cases[] = {
      {R"("Image": { "fill": 0.25 })", {-120, 0}, {-80, 0}},
      {R"("Image": { "fill": 0.25, "fillFrom": "top" })", {0, 120}, {0, 80}},
      {R"("Image": { "fill": 0.625, "fillFrom": "clockwise" })", {-80, -120}, {-120, -80}},
      {R"("Image": { "fill": 0.25, "fillFrom": "counterClockwise" })", {-190, 190}, {20, 100}},
      {R"("Image": { "sprite": "kit/rounded", "fill": 0.5 })", {-4, 150}, {-4, 196}},
      {R"("Clip": {}, "children": [ { "size": 900, "rotation": 30, "Image": {} } ])", {196, 196}, {204, 0}},
      {R"("rotation": [0, 120, 0], "Image": {},
          "children": [ { "size": 100, "rotation": [0, 180, 0], "Image": {} } ])",
       {0, 0},
       {0, 100}},
  };
  for (const auto& [keys, white, black] : cases) {
    Show(fmt::format(R"({{ "anchor": "fill", "Image": {{ "color": "black" }} }}, {{ "size": 400, {} }})", keys));
    EXPECT_EQ(RgbAt(white), 0xffffffu) << keys;
    EXPECT_EQ(RgbAt(black), 0u) << keys;
    Loop::Reset();
  }
}

TEST_F(Painting, WhatAnOpaquePageHidesIsLeftOutOnlyWhileItIsOpaque) {
  Show(R"({ "size": 400, "Image": { "color": "#ff0000" } },
          { "name": "Page", "template": "Page", "top": "black", "bottom": "black", "CanvasGroup": {} })");
  EXPECT_TRUE(Canvas::HidesWorld());
  EXPECT_EQ(RgbAt({0, 0}), 0u);
  screen->At<CanvasGroup>("Page")->alpha = 0.6f;
  EXPECT_FALSE(Canvas::HidesWorld());
  EXPECT_EQ(RgbAt({0, 0}), 0x660000u);
}

// The world is left out only where an upright opaque panel hides it, and is drawn right up to the panel's edge.
TEST_F(Painting, TheWorldIsLeftOutUnderAnOpaquePanelAndNowhereElse) {
  Make(R"({ "position": [0, 0, -60], "Camera": { "background": "black" } })");
  Make(
      R"({ "Mesh": { "material": "Unlit", "parts": [ { "shape": "box", "size": [400, 400, 1], "color": "#ff0000" } ] } })");
  Show(R"({ "anchor": "fill", "Image": { "color": "black/0.5" } },
          { "name": "Panel", "size": 600, "position": [0, 300], "Image": { "color": "#0000ff" } })");
  const auto check = [](const char* when) {
    EXPECT_EQ(RgbAt({0, 300}), 0x0000ffu) << when;
    for (const Vec2& outside : {Vec2(0, 602), Vec2(-302, 300), Vec2(302, 10), Vec2(0, -2), Vec2(0, -300)}) {
      EXPECT_EQ(RgbAt(outside), 0x7f0000u) << when << " at " << outside.x << ", " << outside.y;
    }
  };
  check("upright");
  EXPECT_EQ(Canvas::CoverOverWorld().min, Vec2(-300, 0));
  EXPECT_EQ(Canvas::CoverOverWorld().max, Vec2(300, 600));
  screen->Find("Panel")->SetLocalEuler({0, 0, 10});
  RgbAt({0, 0});
  EXPECT_EQ(Canvas::CoverOverWorld().Size(), Vec2(0)) << "a turned panel hides no upright rectangle";
  screen->Find("Panel")->SetLocalEuler({0, 0, 0});
  screen->At<Image>("Panel")->color = Color(0, 0, 1, 0.99f);
  RgbAt({0, 0});
  EXPECT_EQ(Canvas::CoverOverWorld().Size(), Vec2(0)) << "nor does a translucent one";
}

TEST_F(Painting, ALargePanelLeavesAllAroundItAsItWas) {
  Show(
      R"({ "anchor": "fill", "Image": { "color": "#ff0000" } }, { "anchor": "fill", "Image": { "color": "black/0.6" } },
          { "size": 600, "Image": {} }, { "size": 600, "position": [0, 640], "rotation": 45, "Image": {} })");
  EXPECT_EQ(RgbAt({297, -297}), 0xffffffu);
  for (const Vec2& beside : {Vec2(303, 0), Vec2(-303, 0), Vec2(0, -303), Vec2(250, 303), Vec2(-400, 900)}) {
    EXPECT_EQ(RgbAt(beside), 0x660000u) << beside.x << ", " << beside.y;
  }
}

TEST_F(Painting, PicturesStayRightWhileTheAtlasFillsAndStartsAgain) {
  Show(R"({ "name": "Kept", "position": [0, 600], "Image": { "sprite": "kit/circle" } },
          { "name": "Changing", "size": 1000, "Image": {} })");
  for (unsigned shade = 1; shade < 80; ++shade) {
    Picture picture{500, 500, std::vector<std::uint8_t>(4 * 500 * 500, 255)};
    for (std::size_t i = 0; i < picture.pixels.size(); i += 4) picture.pixels[i] = shade;
    screen->At<Image>("Changing")->sprite = Sprite::FromPicture(std::move(picture));
    ASSERT_EQ(RgbAt({0, 0}), shade << 16 | 0xffff);
    ASSERT_EQ(RgbAt({0, 600}), 0xffffffu);
  }
}

// A popup over a screen that filled the first page draws from two, and each switch between them is a draw call of
// its own. What is drawn comes together on one page, and looks the same.
TEST_F(Painting, WhatIsDrawnFromTwoPagesComesTogetherOnOne) {
  Show(R"({ "name": "Kept", "position": [0, 600], "Image": { "sprite": "kit/circle" } },
          { "name": "Changing", "size": 1000, "Image": {} },
          { "name": "Over", "position": [0, -600], "Image": { "sprite": "kit/circle", "color": "#00ff00" } })");
  constexpr int kSide = 290;                     // the largest pictures that the pages share
  constexpr unsigned kPicturesToFillAPage = 55;  // 49 fit on one
  for (unsigned shade = 1; shade <= kPicturesToFillAPage; ++shade) {
    Picture picture{kSide, kSide, std::vector<std::uint8_t>(4 * kSide * kSide, 255)};
    for (std::size_t i = 0; i < picture.pixels.size(); i += 4) picture.pixels[i] = shade;
    picture.pixels.back() = 0;  // not opaque, so that it shares a draw call with the circles
    screen->At<Image>("Changing")->sprite = Sprite::FromPicture(std::move(picture));
    ASSERT_EQ(RgbAt({0, 0}), shade << 16 | 0xffff);
  }
  EXPECT_GT(Frame::DrawCalls(), 1);
  for (int frame = 0; frame < 150; ++frame) Frame::Draw();
  EXPECT_EQ(Frame::DrawCalls(), 1);
  EXPECT_EQ(RgbAt({0, 0}), kPicturesToFillAPage << 16 | 0xffff);
  EXPECT_EQ(RgbAt({0, 600}), 0xffffffu);
  EXPECT_EQ(RgbAt({0, -600}), 0x00ff00u);
}

// A picture from a file that has gone a minute without being put in the atlas gives its pixels back; when the atlas
// starts again, it is read again, the same.
TEST_F(Painting, APictureThatGaveItsPixelsBackIsTheSameWhenDrawnAgain) {
  Show(R"({ "name": "Kept", "position": [0, 600], "Image": { "sprite": "kit/circle" } },
          { "name": "Changing", "size": 1000, "Image": {} })");
  ASSERT_EQ(RgbAt({0, 600}), 0xffffffu);
  NextFrames(4000);
  for (unsigned shade = 1; shade < 80; ++shade) {
    Picture picture{500, 500, std::vector<std::uint8_t>(4 * 500 * 500, 255)};
    for (std::size_t i = 0; i < picture.pixels.size(); i += 4) picture.pixels[i] = shade;
    screen->At<Image>("Changing")->sprite = Sprite::FromPicture(std::move(picture));
    ASSERT_EQ(RgbAt({0, 0}), shade << 16 | 0xffff);
    ASSERT_EQ(RgbAt({0, 600}), 0xffffffu) << "after " << shade << " pictures";
  }
}

// Reading ahead keeps only so much; a picture it had no room for is read again, whole and the same, when drawn.
TEST(ReadAhead, APictureItHadNoRoomForIsTheSameWhenDrawn) {
  std::vector<std::unique_ptr<SpriteData>> read;
  while (read.size() < 40 && (read.empty() || !read.back()->levels.empty())) {
    read.push_back(std::make_unique<SpriteData>());
    read.back()->name = "roulette/wheel";
    read.back()->ReadAhead(1);
  }
  ASSERT_TRUE(read.back()->levels.empty()) << "the read-ahead never ran out of room";
  SpriteData& dropped = *read.back();
  SpriteData& kept = *read.front();
  EXPECT_EQ(dropped.size, kept.size);
  EXPECT_EQ(dropped.opaque, kept.opaque);
  EXPECT_EQ(dropped.opaqueInside, kept.opaqueInside);
  EXPECT_EQ(dropped.borders, kept.borders);
  EXPECT_EQ(dropped.Level(1).pixels, kept.Level(1).pixels);
  EXPECT_EQ(dropped.Level(0).pixels, kept.Level(0).pixels);
  for (const auto& sprite : read) sprite->Drawn();
}

// A small view shows a large picture halved: the read-ahead keeps only that, and whatever the picture is drawn at, it
// is the same as when read whole.
TEST(ReadAhead, APictureKeptAtItsShownSizeIsTheSameAtEverySize) {
  SpriteData whole, halved;
  whole.name = halved.name = "roulette/wheel";
  halved.ReadAhead(0.5f);
  ASSERT_EQ(halved.firstHalving, 1);
  EXPECT_EQ(halved.held, halved.levels.front().pixels.size());
  EXPECT_EQ(halved.held, std::size_t{4} * ((halved.size.x + 1) / 2) * ((halved.size.y + 1) / 2));
  EXPECT_EQ(halved.Level(2).pixels, whole.Level(2).pixels);
  EXPECT_EQ(halved.Level(1).pixels, whole.Level(1).pixels);
  EXPECT_EQ(halved.Level(0).pixels, whole.Level(0).pixels);
  EXPECT_EQ(halved.Level(2).pixels, whole.Level(2).pixels);
  halved.Drawn();
}

}  // namespace
