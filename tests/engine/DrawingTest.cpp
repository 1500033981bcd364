/*
 * Checks what the renderer is about to draw, and in a few tests the finished pixels. Most tests
 * build nodes from JSON and read the geometry or the DrawList that the main camera would see,
 * which needs no window. The smoothing tests work on bare pixel arrays, while the picture test
 * opens an offscreen window. The last test wants no window open, and skips itself if an earlier
 * one in the process has left one.
 */
#include <functional>
#include <numbers>

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Frame.h"
#include "engine/render/Mesh.h"
#include "engine/render/ModelShot.h"
#include "engine/render/Particles.h"
#include "engine/render/Smoothing.h"
#include "engine/render/WorldLine.h"
#include "support/SceneTest.h"

namespace {

using Render::DrawList;
constexpr float kPi = std::numbers::pi_v<float>;

class Drawing : public SceneTest {
 protected:
  // The text goes between the brackets of the parts list, so it may hold several parts separated
  // by commas, as the shadow test's does.
  static Mesh* MakeMesh(const std::string& part) { return Make(R"({"Mesh": {"parts": [)" + part + "]}}")->Get<Mesh>(); }
  static Camera* MakeCamera() {
    return Make(R"({"position": [0, 20, -60], "rotation": [20, 0, 0], "Camera": {}})")->Get<Camera>();
  }
  // Takes the main camera as given, so a test has to make one first. The list is built anew at
  // each call and shows changes made since the last.
  static DrawList Seen() { return DrawList::Of(*Camera::Main(), false); }
};

// Off the origin, a gap or a face that is turned inwards spoils the volume.
TEST_F(Drawing, SolidsAreClosedAndFaceOutwards) {
  // Volumes come from the plain formulas: a bevel of 1 turns the box of 2 into a unit sphere, a
  // taper to 0 leaves a pyramid of 27 / 3, and the capsule's height includes its caps, 2 * pi + 4
  // * pi / 3. The two extruded outlines run in opposite directions, and both must end up facing
  // outwards.
  const struct {
    std::string keys;
    float volume;
  } cases[] = {
      {R"("shape": "box", "size": [2, 3, 4], "scale": [-1, 1, 1])", 24},
      {R"("shape": "box", "size": 2, "bevel": 1, "steps": 12)", 4 * kPi / 3},
      {R"("shape": "box", "size": [6, 1, 6], "hole": [1, -1, 1])", 36 - kPi},
      {R"("shape": "box", "size": 3, "taper": 0)", 9},
      {R"("shape": "wedge", "size": [2, 3, 4], "mirror": true)", 24},
      {R"("shape": "dome", "radius": 1, "sides": 48, "arc": 180)", kPi / 3},
      {R"("shape": "capsule", "radius": 1, "height": 4, "sides": 48, "axis": "x")", 10 * kPi / 3},
      {R"("shape": "cylinder", "radius": 2, "inner": 1, "height": 2, "sides": 48, "ring": 3)", 18 * kPi},
      {R"("shape": "cone", "radius": 1, "height": 3, "sides": 48)", kPi},
      {R"("shape": "torus", "radius": 3, "thickness": 1, "arc": 90, "sides": 64, "steps": 48)", 1.5f * kPi * kPi},
      {R"("shape": "tube", "points": [[0, 0, 0], [0, 0, 30]], "radius": 1, "sides": 48)", 31.2f * kPi},
      {R"("shape": "extrude", "points": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2)", 6},
      {R"("shape": "extrude", "points": [[0, 0], [2, 0], [0, 2]], "depth": 2, "axis": "y")", 4},
  };
  for (const auto& [keys, expected] : cases) {
    const auto& [vertices, indices] = MakeMesh(R"({"at": [7, 5, 3], )" + keys + "}")->GetGeometry()->Data();
    float volume = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
      const MeshVertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
      // Adds the signed volume of the tetrahedron between the triangle and the origin. On a closed
      // solid the parts outside it cancel out.
      volume += glm::dot(a.position, glm::cross(b.position, c.position)) / 6;
      // The stored normal must agree with the winding. A triangle without area fails too, since
      // its cross product is zero.
      ASSERT_GT(glm::dot(a.normal, glm::cross(b.position - a.position, c.position - a.position)), 0) << keys;
    }
    // The slack is for round shapes made of flat sides: a 48-sided polygon inside a circle covers
    // about 0.3% less than the circle.
    EXPECT_NEAR(volume, expected, expected * 0.015f) << keys;
  }
}

TEST_F(Drawing, RefusesWhatCannotBeDrawn) {
  for (const char* part : {R"({"shape": "blob"})", R"({"shape": "box", "colour": "red"})", R"({"shape": "lathe"})",
                           R"({"parts": [{"shape": "box", "size": 2, "hole": [0, 0, 3]}]})"}) {
    // The error has to come while the node is being made, not at the first drawing. The last case
    // hides its oversized hole in a nested parts list, so the check must go down into those.
    EXPECT_THROW(MakeMesh(part), AssetError) << part;
  }
  EXPECT_THROW(Make(R"({"Mesh": {"material": "Nothing"}})"), AssetError);
  EXPECT_THROW(Make(R"({"Particles": {"sprite": "fx/nothing"}})"), AssetError);
}

TEST_F(Drawing, MeshesShareUntilOneTakesItsOwnMaterial) {
  const std::string json = R"({"Mesh": {"material": "Toy", "parts": [{"shape": "sphere"}]}})";
  Mesh *first = Make(json)->Get<Mesh>(), *second = Make(json)->Get<Mesh>();
  EXPECT_EQ(first->GetGeometry(), second->GetGeometry());
  EXPECT_EQ(first->GetMaterial(), second->GetMaterial());
  // Without a copy of its own, this write would recolour every mesh that shares the material.
  first->OwnMaterial().color.r = 0;
  EXPECT_EQ(second->GetMaterial()->color.r, 1);
}

TEST_F(Drawing, ACameraSkipsWhatIsOutOfViewOnAnotherLayerOrOnAScreen) {
  MakeCamera()->layers = {0};
  Node* box = MakeMesh(R"({"shape": "box"})")->node;
  // The camera stands at z = -60 and looks towards larger z, so this clone is behind it. The next
  // clone is made from the original and stays in view, which leaves its layer as the sole reason
  // to skip it.
  box->Clone()->SetPosition({0, 0, -100});
  box->Clone()->layer = 5;
  EXPECT_EQ(Seen().opaque.size(), 1);
  box->SetParent(Make(R"({"ModelView": {}})"));
  EXPECT_EQ(Seen().opaque.size(), 0);
}

// A change of program costs a software renderer more than the order of depth spares, so alike go together.
TEST_F(Drawing, OpaqueSolidsShadedAlikeAreDrawnTogetherEachGroupNearestFirst) {
  MakeCamera();
  // Made in mixed order, so the list can't come out right by accident. With the camera at z = -60,
  // a smaller z is nearer.
  for (const auto& [material, z] : {std::pair("Turf", 10), {"Toy", 30}, {"Turf", 0}, {"Toy", 20}, {"Toy", -10}}) {
    Make(fmt::format(R"({{"position": [0, 0, {}], "Mesh": {{"material": "{}", "parts": [{{"shape": "box"}}]}}}})", z,
                     material));
  }
  const DrawList list = Seen();
  std::vector<std::pair<bool, float>> order;
  // Stripes tell Turf from Toy, and the matrix's last column holds the position.
  for (const auto& solid : list.opaque) order.emplace_back(solid.material->stripes > 0, solid.matrix[3].z);
  EXPECT_THAT(order, testing::ElementsAre(std::pair(false, -10.f), std::pair(false, 20.f), std::pair(false, 30.f),
                                          std::pair(true, 0.f), std::pair(true, 10.f)));
}

// A marker over a golfer who stands near the edge of the view slides inwards, whole, at its own depth.
TEST_F(Drawing, ABillboardKeptInViewIsDrawnWhollyInsideIt) {
  MakeCamera();
  const auto inside = [](const DrawList& list) {
    // True for an empty list as well, hence the separate check below that something was drawn. A
    // point is in view when x and y lie within w either way and w is positive; the factor allows
    // for rounding.
    return std::ranges::all_of(list.vertices, [&](const Render::EffectVertex& vertex) {
      const Vec4 clip = list.view.toClip * Vec4(vertex.position, 1);
      return clip.w > 0 && std::abs(clip.x) <= clip.w * 1.0001f && std::abs(clip.y) <= clip.w * 1.0001f;
    });
  };
  for (const char* where : {"[-80, 0, 0]", "[70, 30, 10]", "[0, -60, 0]", "[0, 0, 0]"}) {
    Node* marker = Make(std::string(R"({"position": )") + where + R"(, "Billboard": {"size": [8, 6]}})");
    const bool centred = std::string(where) == "[0, 0, 0]";
    EXPECT_EQ(inside(Seen()), centred) << where;
    marker->Get<Billboard>()->keepInView = true;
    const DrawList kept = Seen();
    EXPECT_TRUE(inside(kept)) << where;
    EXPECT_FALSE(kept.vertices.empty()) << where;
    // Otherwise this marker's corners would be in the next case's list too.
    marker->SetActive(false);
  }
}

TEST_F(Drawing, ABatchFollowsItsMeshes) {
  MakeCamera();
  Node* root = Make(R"({"StaticBatch": {}, "children": [
      {"repeat": 3, "position": ["=i * 2", 0, 0], "Mesh": {"parts": [{"shape": "box"}]}}]})");
  const auto triangles = [] {
    // Counts triangles per draw, 12 for a box, and sorts them, so the order of drawing doesn't
    // matter.
    std::multiset<std::size_t> counts;
    for (const auto& solid : Seen().opaque) counts.insert(solid.geometry->Data().indices.size() / 3);
    return counts;
  };
  EXPECT_THAT(triangles(), testing::ElementsAre(36));
  root->Child(0)->Get<Mesh>()->SetMaterial(Material::Load("Earth"));
  // The mesh with another material leaves the batch, and the remaining two are merged again: 12
  // and 24.
  EXPECT_THAT(triangles(), testing::ElementsAre(12, 24));
  root->Child(1)->Destroy();
  NextFrames();
  EXPECT_THAT(triangles(), testing::ElementsAre(12, 12));
}

TEST_F(Drawing, AShadowLandsOnTheNearestGroundAndEndsAtItsEdge) {
  MakeCamera();
  MakeMesh(
      R"({"shape": "box", "size": [10, 2, 10], "at": [0, -1, 0]}, {"shape": "plane", "size": 40, "at": [0, -9, 0]})");
  Node* ball =
      Make(R"({"position": [4.5, 6, 0], "GroundShadow": {"radius": 1}, "Mesh": {"parts": [{"shape": "box"}]}})");
  const auto shadow = [] {
    Bounds bounds;
    for (const auto& vertex : Seen().vertices) bounds.Include(vertex.position);
    return bounds;
  };
  // The box's top is at y = 0 and ends at x = 5, so a shadow from 3.5 to 5.5 is cut off at 5.
  EXPECT_LT(glm::distance(shadow().min, Vec3(3.5f, 0, -1)) + glm::distance(shadow().max, Vec3(5, 0, 1)), 1e-3f);
  ball->SetPosition({8, 6, 0});
  // From x = 7 to 9 there is no box below, so the whole shadow falls through to the plane.
  // Checking the highest point shows that no scrap stays on the box.
  EXPECT_NEAR(shadow().max.y, -9, 1e-3f);
}

TEST_F(Drawing, ParticlesHideTheirNodeWhenTheLastIsGoneAndPlayAgain) {
  Node* effect = Make(R"({"Particles": {"burst": 12, "life": 0.2, "whenDone": "deactivate"},
      "children": [{"Particles": {"rate": 20, "duration": 0.5, "life": 0.5}}]})");
  for (int round = 0; round < 2; ++round) {
    effect->SetActive(true);
    Loop::Run(0.1f);
    EXPECT_EQ(effect->Get<Particles>()->Count(), 12);
    Loop::Run(0.7f);
    // At 0.8 s the node's own particles, which live 0.2 s, are long gone, but the child emits
    // until 0.5 s and its last ones live to about 1 s. The node must wait for them, and is hidden
    // by 1.2 s.
    EXPECT_TRUE(effect->IsActive());
    Loop::Run(0.4f);
    EXPECT_FALSE(effect->IsActive());
  }
}

TEST(Smoothing, TurnsStairsIntoARampAndLeavesStraightEdges) {
  constexpr int kWidth = 42, kHeight = 12;
  const auto smoothed = [](int treadLength) {
    std::vector<std::uint32_t> pixels;
    // White fills each column down to a step that moves one row every treadLength columns. A tread
    // as long as the picture gives a straight edge at 3.
    for (int i = 0; i < kWidth * kHeight; ++i) pixels.push_back(i / kWidth < 3 + i % kWidth / treadLength ? ~0u : 0);
    Render::SmoothEdges(pixels, kWidth);
    std::vector<float> heights(kWidth);
    // Adding up a column's coverage gives the height of the edge in fractions of a pixel.
    for (int i = 0; i < kWidth * kHeight; ++i) heights[i % kWidth] += (pixels[i] & 255) / 255.f;
    return heights;
  };
  const std::vector<float> slope = smoothed(8);
  // The ramp passes through the middle of each tread: over columns 8 to 15 it rises from 3.56 to
  // 4.44 around the step's height of 4. The outer treads are left out, as they lack a step on one
  // side.
  for (int x = 8; x < 32; ++x) EXPECT_NEAR(slope[x], 2.5f + (x + 0.5f) / 8, 0.05f) << x;
  EXPECT_THAT(smoothed(kWidth), testing::Each(3));
}

// Stairs cross every place where a band might be cut: shallow and steep ones through the whole picture, treads longer
// than a ramp, stairs on the border rows and columns, lines a pixel thin whose treads share pixels with their
// neighbours' on both sides, and noise, which leaves hardly anywhere to cut.
TEST(Smoothing, ComesOutTheSameHoweverThePictureIsCut) {
  constexpr int kWidth = 131, kHeight = 97;
  constexpr std::uint32_t kColors[] = {0xff000000, 0xffffffff, 0xffc08030, 0x80102040, 0};
  // The colour changes every rise pixels across, and that edge shifts by one pixel every tread
  // pixels along. With 9 and 6, the first change is at across = 6 for along = 0 and at 5 for along
  // = 9.
  const auto stair = [](int along, int across, int tread, int rise) {
    return (across * tread + along) / (tread * rise);
  };
  const struct {
    const char* name;
    std::function<int(int x, int y)> color;  // an index into kColors
  } cases[] = {
      {"shallow and steep", [&](int x, int y) { return stair(x, y, 9, 6) + 2 * stair(y, x, 11, 5); }},
      {"longer than a ramp", [&](int x, int y) { return stair(x, y, 60, 4) + stair(y, x, 70, 3); }},
      {"on the border",
       [&](int x, int y) { return (y < 2 + x / 40) + (y > kHeight - 3 - x / 50) + 2 * (x < 2 + y / 30); }},
      {"a pixel thin",
       [&](int x, int y) { return y < 40 && (y + x / 17) % 3 == 0   ? 1
                                  : x > 80 && (x + y / 13) % 4 == 0 ? 3
                                                                    : 0; }},
      {"noise", [](int x, int y) { return static_cast<int>((x * 7919u + y * 104729u) * 2654435761u >> 29); }},
  };
  for (const auto& [name, color] : cases) {
    std::vector<std::uint32_t> picture;
    for (int i = 0; i < kWidth * kHeight; ++i) picture.push_back(kColors[color(i % kWidth, i / kWidth) % 5]);
    std::vector<std::uint32_t> whole = picture;
    Render::SmoothEdges(whole, kWidth, 1);
    // If smoothing changed nothing, every cut would match and the test would prove nothing.
    EXPECT_NE(whole, picture) << name;
    for (const int bands : {2, 3, 5, 8, 12, 0}) {
      std::vector<std::uint32_t> cut = picture;
      Render::SmoothEdges(cut, kWidth, bands);
      const auto differs = std::ranges::mismatch(cut, whole).in1;
      // The pixel number counts along rows of 131, so pixel 1000 is column 83 of row 7.
      EXPECT_EQ(differs, cut.end()) << name << " in " << bands << " bands, first at pixel " << differs - cut.begin();
    }
  }
}

TEST_F(Drawing, PicturesShowThingsWhereTheCameraSaysTheyAre) {
  if (!Window::IsOpen()) Window::Open({.offscreen = true});
  const auto pixel = [](const Picture& picture, glm::ivec2 fromBottom) {
    // Rows are stored from the top while screen points count from the bottom. In a picture of 100
    // by 100, {72, 72} is in row 27 and starts at byte 11088; at() throws if a point falls
    // outside.
    const auto* p = &picture.pixels.at(((picture.height - 1 - fromBottom.y) * picture.width + fromBottom.x) * 4);
    return std::array<int, 4>{p[0], p[1], p[2], p[3]};
  };
  constexpr std::array kRed{255, 0, 0, 255};
  const Camera* camera = MakeCamera();
  Node* ball = MakeMesh(R"({"shape": "sphere", "radius": 1, "at": [2, 2, 0], "color": "#ff0000", "glow": 1})")->node;
  // The mesh sits at (2, 2) within its node, so the ball appears around (10, 10, 0), the point
  // projected below.
  ball->SetPosition({8, 8, 0});
  Frame::Draw();
  const Vec3 spot = camera->WorldToScreen({10, 10, 0});
  EXPECT_GT(spot.x, Window::ViewSize().x / 2);
  EXPECT_EQ(pixel(Window::Capture(), spot), kRed);
  // The depth kept in spot.z is what lets the way back find the same point and not just a ray.
  EXPECT_LT(glm::distance(camera->ScreenToWorld(spot, spot.z), Vec3(10, 10, 0)), 1e-2f);

  const Picture portrait = PhotographModel(*ball, {}, {100, 100});
  EXPECT_EQ(pixel(portrait, {72, 72}), kRed);
  // The portrait is laid out around the node's origin, not the ball's middle, so the ball shows at
  // the upper right and the lower right stays transparent. A picture flipped upside down would
  // fail here.
  EXPECT_EQ(pixel(portrait, {72, 28})[3], 0);
}

}  // namespace

namespace {

// The window needs a driver that can give it OpenGL ES; SDL's dummy one can't.
TEST(Window, WithoutOpenGLSaysSoInWordsAndLeavesNothingOpen) {
  if (Window::IsOpen()) GTEST_SKIP() << "a window is already open in this process";
  const char* const driver = std::getenv("SDL_VIDEODRIVER");
  // Copied because setenv may invalidate the pointer that getenv returned. Below, that pointer is
  // merely tested for null, to tell a variable that was unset from one to put back.
  const std::string before = driver ? driver : "";
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  EXPECT_THAT([] { Window::Open({.title = "Tandrel Golf"}); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("OpenGL ES 3.0")));
  driver ? setenv("SDL_VIDEODRIVER", before.c_str(), 1) : unsetenv("SDL_VIDEODRIVER");
  EXPECT_FALSE(Window::IsOpen());
  // Capturing without a window has to give an empty picture rather than fail.
  EXPECT_TRUE(Window::Capture().pixels.empty());
}

}  // namespace
