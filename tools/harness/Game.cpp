/*
 * Runs the game inside the calling process and plays it through fed pointer, wheel and text input.
 * The methods here advance frames through Step, which with the fast clock first waits for pending
 * answers, and which throws as soon as an error was logged or a text is missing. Waits and taps
 * are built on WaitUntil, so a tap holds until its control can be reached. Controls are found by
 * path among the active nodes, and each failure goes through Fail, which adds what the screen
 * reads.
 */
#include "harness/Game.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Input.h"
#include "engine/scene/Loop.h"
#include "engine/scene/NodeSearch.h"
#include "engine/scene/SceneQueue.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/qxJsonTable.h"
#include "net/api/Transfer.h"
#include "net/match/NetworkManager.h"
#include "services/Device.h"
#include "services/Links.h"
#include "services/Notifications.h"
#include "services/Settings.h"

namespace {

using namespace std::chrono_literals;

// Mid-morning in the middle of a week, so that no day or season ends by accident.
constexpr Clock::TimePoint kFirstMorning = std::chrono::sys_days(2027y / 3 / 10) + 9h;
// Belongs to the process and not to a Game, so it outlives the games of one journey.
bool clockIsSet = false;

std::filesystem::path MakeTemporaryFolder() {
  // mkdtemp replaces the X's in place, which is why the pattern is a string of its own and is
  // returned afterwards.
  std::string pattern = std::filesystem::temp_directory_path() / "tandrel-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder could be made");
  return pattern;
}

// Finds nodes by a path whose steps may lie at any depth below one another: Popup/Get matches a
// Get anywhere under a Popup. Below a node that matches a step the search goes on with the rest of
// the path, elsewhere with the path unchanged. Parents are added before their children.
void Collect(const std::vector<Node*>& nodes, std::string_view path, std::vector<Node*>& found) {
  std::string_view rest = path;
  const std::string_view step = TakeStep(rest);
  for (Node* node : nodes) {
    // An inactive node hides its whole subtree, active children included.
    if (!node->IsActive()) continue;
    if (node->name == step && rest.empty()) found.push_back(node);
    Collect(node->Children(), node->name == step && !rest.empty() ? rest : path, found);
  }
}

std::vector<Node*> AllShown(std::string_view path) {
  std::vector<Node*> found;
  Collect(Scenes::Roots(), path, found);
  return found;
}

// A node without a Button can be tapped too; only a Button that is not interactable rules itself
// out.
std::optional<Vec2> TapPoint(const Node& control) {
  const Button* button = control.Get<Button>();
  return button && !button->interactable ? std::nullopt : Pointer::FindPointOn(&control);
}

}  // namespace

// ownsFolder notes whether the caller left the folder empty, before the body fills it in; the
// destructor deletes the folder only in that case.
Game::Game(Options chosen) : options(std::move(chosen)), ownsFolder(options.profileFolder.empty()) {
  setenv("SDL_AUDIODRIVER", "none", 1);
  if (ownsFolder) options.profileFolder = MakeTemporaryFolder();
  if (options.window) studio.emplace();
  // A second game in one journey goes on from where the first one's clock stopped.
  if (options.fastClock && !std::exchange(clockIsSet, true)) Clock::Simulate(kFirstMorning);
  Log::SetLevel(std::getenv("TANDREL_DEBUG") ? Log::Level::Debug : Log::Level::Warning);
  Random::Seed(options.seed);
  Device::SetLocale("en_US");
  Links::SetOpener([](const std::string&) { return true; });
  Notifications::SetPresenter([](const Notifications::Notice&) {});
  // Comes after the folder, clock, seed and locale, so that the application starts with all of
  // them in place.
  application.emplace(
      Application::Options{options.profileFolder, options.serverUrl, Credentials::Keyring::Avoid, options.seed});
  // Needs the application's settings: a stored LOCAL_CODE wins, and the harness language serves
  // when there is none.
  qxJsonTable::setLocalCode(Settings::GetString("LOCAL_CODE", HarnessDefaults::language));
}

// Makes the next Game with a fast clock start again at 9:00 on 10 March 2027.
void Game::BeginJourney() { clockIsSet = false; }

Game::~Game() {
  // The application has to be gone before the folder it keeps its profile in is removed.
  application.reset();
  Assets::ForgetProvided();  // what the journey supplied in place of files
  std::error_code ignored;
  // Taking an error code keeps a failed removal from throwing out of the destructor.
  if (ownsFolder) std::filesystem::remove_all(options.profileFolder, ignored);
}

// Creates the account on the server and leaves its keys and nick in the local settings, but does
// not log in; that is left to a later boot. NICK is also how Player and EditPlayer find the
// record.
void Game::SignUp(const std::string& nick, const PlayerEdit& prepare) {
  const LocalServer::Credentials keys = Server().CreateAccount(nick);
  NetworkManager::StoreCredentials(keys.userKey, keys.secretKey);
  Settings::SetString("NICK", nick);
  if (prepare) Server().EditPlayer(nick, prepare);
}

void Game::Boot() {
  Scenes::LoadNow(Application::kBootScene);
  Step();
}

void Game::BootInto(const std::string& scene) {
  Boot();
  WaitForScene(scene);
}

void Game::Open(const std::string& scene) {
  if (!Application::HasScene(scene)) Fail("there is no scene " + scene);
  Scenes::LoadNow(scene);
  Step();
}

// SignUp, Player and EditPlayer come through here, so they fail when the game is set to a server
// elsewhere.
LocalServer::Server& Game::Server() const {
  if (!application->EmbeddedServer()) Fail("the server runs elsewhere");
  return *application->EmbeddedServer();
}

nlohmann::json Game::Player() const { return Server().ReadPlayer(Settings::GetString("NICK")); }

void Game::EditPlayer(const PlayerEdit& edit) const { Server().EditPlayer(Settings::GetString("NICK"), edit); }

void Game::ConfigureServer(const nlohmann::json& settings) const {
  // In one step, since the server may be reading the file for a request on its way.
  const std::filesystem::path folder = options.profileFolder / "server";
  // The stream is a temporary that closes at the end of this statement, so the text is complete
  // before the rename puts it in place.
  std::ofstream(folder / "settings.new") << settings;
  std::filesystem::rename(folder / "settings.new", folder / "settings.json");
}

void Game::Step() {
  if (!options.fastClock) {
    std::this_thread::sleep_until(nextFrame);
    // Limits how much lost time is caught up. After a stall of a second the next frame is due 250
    // ms ago, so about 15 frames run without sleeping instead of 60.
    nextFrame = std::max(nextFrame, std::chrono::steady_clock::now() - 250ms) + 16667us;
  } else {
    // Simulated time runs ahead of real time, so without these waits many frames would pass while
    // an answer is still on its way.
    if (OV::Http::Transfer::OpenCount() > 0) OV::Http::Transfer::WaitForActivity(20s);
    if (NetworkManager::IsConnected()) NetworkManager::Instance()->WaitForArena(20s);
    Scenes::WaitForReading();
  }
  // A frame function, when one is set, takes the place of the loop's own step.
  frame ? frame() : Loop::Step(kFrameSeconds);
  if (const auto errors = Log::TakeErrors(); !errors.empty()) Fail("an error was logged: " + errors.front());
  if (const auto keys = qxJsonTable::TakeMissing(); !keys.empty()) Fail("a text is missing: " + keys.front());
}

// Rounds to whole frames, so a time under half a frame makes no step at all.
void Game::Wait(float seconds) {
  for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) Step();
}

// Tests the condition before the first step, so one that already holds costs no frame. Patience is
// counted in frames stepped, not in real time.
void Game::WaitUntil(const std::function<bool()>& condition, const std::string& what, float patience) {
  for (float waited = 0; !condition(); waited += kFrameSeconds) {
    if (waited > patience) Fail("waited in vain for " + what);
    Step();
  }
}

Node* Game::WaitFor(const std::string& path, float patience) {
  WaitUntil([&] { return Sees(path); }, path, patience);
  return Find(path);
}

void Game::WaitForScene(const std::string& scene, float patience) {
  WaitUntil([&] { return Scenes::Current() == scene; }, "the scene " + scene, patience);
}

void Game::Minimise(std::chrono::milliseconds absence) {
  Loop::SetPaused(true);
  // Skipping while the loop is paused makes the absence one single gap, with no frames played in
  // between.
  Clock::Skip(absence);
  Loop::SetPaused(false);
  Step();
}

Node* Game::Find(const std::string& path) const {
  const std::vector<Node*> found = AllShown(path);
  return found.empty() ? nullptr : found.front();
}

bool Game::CanTap(const std::string& path) const {
  return std::ranges::any_of(AllShown(path), [](const Node* control) { return TapPoint(*control).has_value(); });
}

std::string Game::TextOf(const std::string& path) {
  const Text* label = WaitFor(path)->GetInChildren<Text>();
  if (!label) Fail(path + " has no label");
  return label->GetText();
}

std::vector<std::string> Game::Texts() const {
  std::vector<std::string> texts;
  for (const Node* root : Scenes::Roots()) {
    for (const Text* label : root->GetAllInChildren<Text>()) {
      if (label->IsRunning() && !label->GetText().empty()) texts.push_back(label->GetText());
    }
  }
  return texts;
}

bool Game::SeesText(const std::string& part) const {
  return std::ranges::any_of(Texts(), [&](const std::string& text) { return text.find(part) != text.npos; });
}

void Game::Tap(const std::string& path) {
  TapWhenReady([&] { return AllShown(path); }, path);
}

void Game::Tap(Node* control) {
  if (!control) Fail("there is nothing to tap");
  // The node may be destroyed during the wait; the handle then yields no candidates, and the wait
  // runs out instead of using a dead pointer. The path is taken now for the same reason.
  TapWhenReady([kept = Handle<Node>(control)] { return kept ? std::vector{kept.Get()} : std::vector<Node*>(); },
               control->Path());
}

void Game::TapWhenReady(const std::function<std::vector<Node*>()>& candidates, const std::string& what) {
  constexpr float kStill = 2;  // pixels a frame; a main button may be pulsing
  std::optional<Vec2> point;
  const auto isReady = [&] {
    // Keeps the last frame's point and clears the current one. The first test therefore never
    // succeeds, and a tap needs at least one step: a move from 100 to 101.5 counts as still, one
    // from 100 to 105 does not.
    const std::optional<Vec2> before = std::exchange(point, std::nullopt);
    const std::vector<Node*> controls = candidates();
    for (auto control = controls.begin(); !point && control != controls.end(); ++control) point = TapPoint(**control);
    // Only when none of the candidates can be reached is the first of them scrolled for.
    if (!point && !controls.empty()) ScrollTowards(*controls.front());
    return point && before && glm::distance(*point, *before) < kStill;
  };
  WaitUntil(isReady, what + " to be within reach");
  TapAt(Canvas::FromScreen(*point));
}

// With the wheel, as a player at a desk would.
void Game::ScrollTowards(const Node& control) {
  // Goes from the innermost list outwards, so that once the inner list has the control near its
  // middle, an outer one gets its turn.
  for (const Node* at = control.Parent(); at; at = at->Parent()) {
    const ScrollView* list = at->Get<ScrollView>();
    if (!list) continue;
    const Vec2 target = Canvas::BoundsOf(&control).Center();
    const Rect window = Canvas::BoundsOf(at);
    const std::optional<Vec2> over = Pointer::FindPointOn(at);
    if (!over) continue;
    const float ahead = list->horizontal ? window.Center().x - target.x : target.y - window.Center().y;
    // Near enough is a quarter of the window from its centre. In a window 800 high, a control 150
    // away is left alone and one 300 away turns the wheel.
    if (std::abs(ahead) < window.Size()[list->horizontal ? 0 : 1] / 4) continue;
    Input::FeedMove(*over);
    // One small turn for each test of the tap, so the list is looked at again after every frame
    // and is not thrown past the control.
    Input::FeedWheel(std::copysign(0.25f, ahead));
    return;
  }
}

void Game::TapAt(Vec2 point) {
  Press(point);
  Release();
}

void Game::Press(Vec2 point) {
  Input::FeedPress(Canvas::ToScreen(point));
  // Gives the press a frame of its own, so that it is not fed together with the release.
  Step();
}

void Game::MoveTo(Vec2 point, float seconds) {
  const Vec2 from = Input::Pointer();
  // At least one frame, so that a move of 0 seconds still arrives; the last step has a share of
  // exactly 1 and lands on the point.
  const long frames = std::max(std::lround(seconds / kFrameSeconds), 1L);
  for (long i = 1; i <= frames; ++i) {
    Input::FeedMove(glm::mix(from, Canvas::ToScreen(point), static_cast<float>(i) / static_cast<float>(frames)));
    Step();
  }
}

void Game::Release() {
  // Lets go wherever the pointer is now, which after MoveTo is the end of the move.
  Input::FeedRelease(Input::Pointer());
  Step();
}

void Game::Drag(Vec2 from, Vec2 to, float seconds) {
  Press(from);
  MoveTo(to, seconds);
  Release();
}

void Game::Type(const std::string& text) {
  Input::FeedText(text);
  Step();
}

void Game::Fail(const std::string& problem) const {
  throw std::runtime_error(
      fmt::format("{}\nIn {}, the screen reads: {}", problem, Scenes::Current(), fmt::join(Texts(), " | ")));
}
