/*
 * Small components and helpers are run in real scenes built from JSON: singletons, delayed calls,
 * sound, visual effects, anchors, the frame rate display and screenshots. A test loads a scene or
 * makes a node, runs the loop for a set time and then reads the state left behind. LoadScene
 * replaces the whole scene, which shows what survives a change and what goes with it. Sound is
 * observed through the signal that reports played effects, so no test has to listen.
 */
#include <unistd.h>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/ui/Ui.h"
#include "foundation/GameSoundController.h"
#include "foundation/effects/BlinkUI.h"
#include "foundation/effects/ImageChangeAni.h"
#include "foundation/effects/RandomGemEffect.h"
#include "foundation/effects/TextureUVAnimation.h"
#include "foundation/effects/TwinklEffect.h"
#include "foundation/overlays/FPSDisplay.h"
#include "foundation/qxUtil.h"
#include "support/SceneTest.h"

namespace {

struct Hub : MonoSingleton<Hub> {};
struct Stats : Singleton<Stats> {};
// Registered so that a scene's JSON can name it. Hub is added from code alone and needs no entry.
REGISTER_COMPONENT(Stats);

using Foundation = SceneTest;

// Every call provides a scene under a fresh number, so that it cannot meet an earlier one. The
// short run afterwards lets components start and surplus nodes go before a test looks.
void LoadScene(const std::string& children) {
  static int count = 0;
  const std::string name = "Test" + std::to_string(++count);
  Assets::Provide("scenes/" + name + ".json", R"({"children": [)" + children + "]}");
  Scenes::LoadNow(name);
  Loop::Run(0.1f);
}

TEST_F(Foundation, MonoSingletonOnlyFindsAnActiveOne) {
  Node* node = Node::Create("Hub");
  // Switched off before the component is added, so Hub is never active until the test wants it.
  node->SetActive(false);
  const Hub* hub = node->Add<Hub>();
  EXPECT_FALSE(Hub::Instance());
  node->SetActive(true);
  EXPECT_EQ(Hub::Instance(), hub);
  LoadScene("");
  EXPECT_FALSE(Hub::Instance());
}

TEST_F(Foundation, SingletonMakesItselfAndAKeptOneDrivesOutCopies) {
  EXPECT_EQ(Stats::instance()->node->name, "Stats");
  LoadScene("");
  // Asked this way because instance() would make a new one.
  EXPECT_FALSE(Stats::isInstanceAlive());
  LoadScene(R"({"name": "One", "Stats": {}}, {"name": "Two", "Stats": {}})");
  EXPECT_EQ(Stats::instance()->node->name, "One");
  EXPECT_FALSE(Scenes::FindNode("Two"));
  // `keepAlive` carries First into the next scene, where the copy that the scene brings gives way
  // to it.
  LoadScene(R"({"name": "First", "Stats": {"keepAlive": true}})");
  LoadScene(R"({"name": "Copy", "Stats": {}})");
  EXPECT_EQ(Stats::instance()->node->name, "First");
  EXPECT_FALSE(Scenes::FindNode("Copy"));
}

TEST_F(Foundation, DelayedCallOutlivesItsSceneUnlessKilled) {
  int calls = 0;
  qxUtil::DelayCallback(1, [&calls] { ++calls; });
  // Adding 10 rather than 1 would show which of the two calls had run by mistake.
  qxUtil::DelayCallback(1, [&calls] { calls += 10; }).Id("PING");
  // Without a callback the tween handed back is not playing, but it can still be asked.
  EXPECT_FALSE(qxUtil::DelayCallback(1, nullptr).IsPlaying());
  LoadScene("");
  Tween::KillId("PING");
  EXPECT_EQ(calls, 0);
  Loop::Run(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(Foundation, SoundFollowsTheSceneAndTheMuteSettings) {
  // SDL's dummy driver lets the audio open on a machine without a sound device. It has to be
  // chosen before Open.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(Audio::Open());
  std::vector<std::string> played;
  Audio::EffectPlayed().Connect([&played](const std::string& key, float) { played.push_back(key); });

  // Muted before the scene loads, so the lobby's music must not start by itself.
  GameSoundController::SetMuteMusic(true);
  LoadScene(R"({"GameSoundController": {"bgm": "lobby"}})");
  EXPECT_EQ(Audio::Music(), "");
  GameSoundController::SetMuteMusic(false);
  GameSoundController::PlayBGM();
  EXPECT_EQ(Audio::Music(), "lobby");
  LoadScene(R"({"GameSoundController": {"bgm": "match", "soundDatas": [{"keyname": "ding", "audioClip": "coin"}]}})");
  EXPECT_EQ(Audio::Music(), "match");

  // The muted round must add nothing. In the second round only "ding" has a clip, so a single
  // "coin" is expected from six calls.
  for (const bool mute : {true, false}) {
    GameSoundController::SetMuteSound(mute);
    for (const char* key : {"ding", "unknown", "swing"}) GameSoundController::PlayEffect(key);
  }
  EXPECT_THAT(played, testing::ElementsAre("coin"));
  // Each effect in the assets is played once by its bare file name. This follows the check on
  // `played`, which these would otherwise upset.
  for (const std::string& path : Assets::List("sound/effects", ".ogg"))
    Audio::PlayEffect(path.substr(path.rfind('/') + 1));
  LoadScene("");
  EXPECT_EQ(Audio::Music(), "");
  // The handler writes to a list local to this test, so it must be gone before the list is.
  Audio::EffectPlayed().Clear();
  Audio::Close();
}

// A scene sounds only the keys that its list gives a clip, at the volume asked for. A key that it lacks, a scene with
// no sound component and a button's tap are silent, even where a clip of that name lies in the effects folder.
TEST_F(Foundation, SceneSoundsOnlyTheKeysThatItLists) {
  std::vector<std::pair<std::string, float>> played;
  Audio::EffectPlayed().Connect([&played](const std::string& key, float volume) { played.emplace_back(key, volume); });
  LoadScene(R"({"GameSoundController": {"soundDatas": [{"keyname": "ding", "audioClip": "coin"},
                                                          {"keyname": "ballfloor", "audioClip": "ballfloor"}]}},
               {"name": "Screen", "Canvas": {}, "children": [{"name": "Go", "size": 400, "Button": {}}]})");
  int taps = 0;
  // Counting the taps proves that the press reached the button, without which its silence would
  // mean nothing.
  Scenes::FindNode("Go")->Get<Button>()->onTap.Connect(Scenes::FindNode("Go"), [&taps] { ++taps; });
  for (const char* key : {"ding", "unknown", "swing", "btn_normal"}) GameSoundController::PlayEffect(key);
  GameSoundController::PlayEffect("ballfloor", 0.5f);
  // The button is 400 wide and lies at the middle of the canvas, under this point.
  Input::FeedPress(Canvas::ToScreen({0, 0}));
  Loop::Run(0.05f);
  Input::FeedRelease(Canvas::ToScreen({0, 0}));
  Loop::Run(0.05f);
  EXPECT_EQ(taps, 1);
  LoadScene("");
  // The list went with its scene, so even "ding" is now silent.
  for (const char* key : {"ding", "swing"}) GameSoundController::PlayEffect(key);
  EXPECT_THAT(played, testing::ElementsAre(testing::Pair("coin", 1), testing::Pair("ballfloor", 0.5f)));
  Audio::EffectPlayed().Clear();
}

TEST_F(Foundation, GemBurstsThenFliesToItsCounter) {
  Node* gem = Make(R"({"position": [1000, 0], "RandomGemEffect": {"isDisable": true}})");
  gem->Get<RandomGemEffect>()->Show({-400, 800, 0});
  Loop::Run(0.6f);
  // The burst scatters by chance, so any distance from 39 to 301 will do.
  EXPECT_NEAR(glm::distance(gem->Position(), {1000, 0, 0}), 170, 131);
  Loop::Run(0.65f);
  // After 1.25 s in all the gem lies exactly on its counter, and `isDisable` has switched it off.
  EXPECT_EQ(gem->Position(), Vec3(-400, 800, 0));
  EXPECT_FALSE(gem->IsActive());
}

TEST_F(Foundation, SheetsAndFlipBooksPickTheirFrameAndSurviveBeingEmpty) {
  Node* sheet = Make(R"({"Mesh": {}, "TextureUVAnimation": {"meshfilter": ".", "tileX": 4, "tileY": 2}})");
  const Material& material = *sheet->Get<Mesh>()->GetMaterial();
  // Four by two tiles make a cut 0.25 wide and 0.5 high. The first lies in the upper row, which
  // starts at 0.5.
  EXPECT_EQ(material.offset, Vec2(0, 0.5f));
  // Cuts count from 1: the sixth is second in the lower row, hence 0.25 and 0.
  sheet->Get<TextureUVAnimation>()->ChangeCutIndex(6);
  EXPECT_EQ(material.offset, Vec2(0.25f, 0));
  Node* noTiles = Make(R"({"Mesh": {}, "TextureUVAnimation": {"meshfilter": ".", "tileX": 0, "tileY": 0}})");
  // With no tiles there is nothing to divide by, and the tiling stays at 1.
  EXPECT_EQ(noTiles->Get<Mesh>()->GetMaterial()->tiling, Vec2(1));

  // A flip book without sprites has no frame to pick. It only has to get through being made.
  Make(R"({"Image": {}, "ImageChangeAni": {"image": "."}})");
  const Image* image =
      Make(R"({"Image": {}, "ImageChangeAni": {"image": ".", "sprites": ["icon/gem", "icon/gold"]}})")->Get<Image>();
  // The third name is the first again, which shows that the book starts over after its last
  // sprite.
  for (const char* name : {"icon/gem", "icon/gold", "icon/gem"}) {
    EXPECT_EQ(image->sprite.Name(), name);
    Loop::Run(0.35f);
  }
}

TEST_F(Foundation, FlashReturnsToTheMeshsOwnColour) {
  Node* cup = Make(R"({"Mesh": {"material": {"color": "#ff0000"}}, "TwinklEffect": {"_renderer": ["."]}})");
  cup->Get<TwinklEffect>()->ShowEffect();
  NextFrames();
  // The flash puts the default colour on the material for a moment. The red to return to comes
  // from the mesh, since the effect is told none.
  EXPECT_EQ(cup->Get<Mesh>()->GetMaterial()->color, Color{});
  Loop::Run(0.3f);
  EXPECT_EQ(cup->Get<Mesh>()->GetMaterial()->color, Color::Hex(0xff0000));
}

TEST_F(Foundation, BlinkAndTimerStartOverWhenShownAgain) {
  Node* hint = Make(R"({"BlinkUI": {"m_ftime": 1}, "TimerDisable": {}})");
  Loop::Run(1);
  // Both components have run for 1 s here and must begin again at zero.
  hint->SetActive(false);
  hint->SetActive(true);
  Loop::Run(1.75f);
  // The value fits a fade of one second down and one second up, counted from the second showing.
  // The node is still on after 2.75 s in all, so the timer has started over too.
  EXPECT_NEAR(hint->Get<CanvasGroup>()->alpha, 0.75f, 0.04f);
  Loop::Run(0.3f);
  EXPECT_FALSE(hint->IsActive());
}

TEST_F(Foundation, LabelsKeepToTheirEdgeAndFaceTheCameraUpright) {
  Make(R"({"position": [50, 50, 0], "Camera": {}})");
  const Node* label = Make(R"({"BillboardUI": {}})");
  const Node* canvas = Make(R"({"size": [1080, 1920], "children": [
      {"AnchorUI": {"m_canvas": "..", "isSideUpDown": true, "direction": -1, "distance": -100}},
      {"AnchorUI": {"m_canvas": ".."}}]})");
  NextFrames();
  // The camera stands as far above the label as beside it. Turning straight towards it would give
  // about 0.71, so an x of 1 means that the height is ignored.
  EXPECT_NEAR(label->Forward().x, 1, 1e-4f);
  // Half of 1920 is 960, and the distance of -100 brings the label in to 860.
  EXPECT_EQ(canvas->Child(0)->LocalPosition(), Vec3(0, 860, 0));
  // Without `isSideUpDown` the anchor works along the width and leaves y alone.
  EXPECT_EQ(canvas->Child(1)->LocalPosition(), Vec3(-270, 0, 0));
}

TEST_F(Foundation, FrameRateIsSmoothedAndColouredByHowGoodItIs) {
  const struct {
    float frameSeconds;
    const char* shown;
    Color color;
  } cases[] = {{1.f / 60, "16.7 ms (60 fps)", Color::Hex(0)},
               {1.f / 30, "33.3 ms (30 fps)", Color::Hex(0x00ff00)},
               {1.f / 20, "50.0 ms (20 fps)", Color::Hex(0xff0000)}};
  for (const auto& [frameSeconds, shown, color] : cases) {
    const Text* label = Make(R"({"Text": {}, "FPSDisplay": {"m_FrameText": "."}})")->Get<Text>();
    // Two hundred frames of equal length give the smoothed value time to settle on the true one.
    Loop::Run(200 * frameSeconds, frameSeconds);
    EXPECT_EQ(label->GetText(), shown);
    EXPECT_EQ(label->color, color) << shown;
    Loop::Reset();
  }
}

// The three-digit form doubles each digit, and eight digits end in the alpha, so 80 becomes 128 /
// 255. A wrong length, a word, a 0x prefix or an empty text gives magenta, which is easy to spot
// on screen.
TEST(Colours, ReadFromHexTextOrMagenta) {
  const std::pair<const char*, Color> cases[] = {
      {"#ffc428", Color::Hex(0xffc428)}, {"2f7bea", Color::Hex(0x2f7bea)},
      {"#f00", Color::Hex(0xff0000)},    {"#16284a80", Color::Hex(0x16284a, 128 / 255.f)},
      {"red", Color{1, 0, 1, 1}},        {"#12345", Color{1, 0, 1, 1}},
      {"", Color{1, 0, 1, 1}},           {"0x123456", Color{1, 0, 1, 1}}};
  for (const auto& [text, color] : cases) EXPECT_EQ(qxUtil::ParseHexColor(text), color) << text;
}

TEST_F(Foundation, ScreenShotIsTwiceTheViewAndLeavesItAsItWas) {
  // The process id keeps test runs side by side out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("tandrel-shot-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const auto home = std::filesystem::current_path();
  // The picture is written to the current folder, so the test moves into an empty one, where the
  // first file found must be the screenshot.
  std::filesystem::current_path(folder);
  Window::Open({.size = {180, 320}, .offscreen = true});
  Make(R"({"ScreenShot": {}, "Camera": {"background": "#ff0000"}})");
  Input::FeedKey(Input::Key::P);
  NextFrames(2);
  EXPECT_EQ(Window::ViewSize(), glm::ivec2(180, 320));
  const Picture picture = Picture::Load(*std::filesystem::directory_iterator(folder));
  EXPECT_EQ(picture.height, 640);
  // Four bytes a pixel: this is the red of the last pixel in the first row, which the background
  // fills.
  EXPECT_EQ(picture.pixels[4 * (picture.width - 1)], 255);  // the far corner was drawn too
  Window::Close();
  // The process leaves the folder before it is deleted.
  std::filesystem::current_path(home);
  std::filesystem::remove_all(folder);
}

}  // namespace
