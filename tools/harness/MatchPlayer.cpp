#include "harness/MatchPlayer.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "data/Chapter.h"
#include "data/Tour.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/scene/Loop.h"
#include "engine/ui/Canvas.h"
#include "net/api/Championship.h"
#include "net/api/Tour.h"
#include "play/course/MoveGimmick.h"
#include "play/course/Movers.h"
#include "play/course/WindArea.h"
#include "play/director/Director.h"
#include "play/shot/AccuracyController.h"
#include "services/Settings.h"

namespace {

using State = GameManager::GameState;

constexpr float kHolePatience = 90;     // seconds: a whole shot clock, and the way to the next hole
constexpr float kPowerPerUnit = 12.5f;  // on a shoot-out map

constexpr Vec2 kBottomOfScreen{0, -800};

// How tandrel-course times a plan: a fresh hole runs one step, then the rival walks to the tee, thinks and swings. The
// player's golfer swings as long once the needle is stopped, and a gauge let go now reaches the middle after half its
// sweep, so a shot leaves that long after the sling is let go.
constexpr float kOpening = 0.02f, kGoToStart = 0.31f, kSwing = 0.73f, kNeedleToMiddle = 0.5f;
constexpr float kLead = kNeedleToMiddle + kSwing;
constexpr float kPhasePatience = 20;  // seconds: longer than any mover takes to come round again
constexpr float kClockMargin = 1;     // second

void AwaitReply(Game& game, const std::function<void(OV::Http::HttpResponseCallback)>& call) {
  std::optional<int> code;
  call([&code](int errorCode, const std::string&) { code = errorCode; });
  game.WaitUntil([&] { return code.has_value(); }, "the entry");
  if (*code > 0) throw std::runtime_error(fmt::format("the entry was refused with {}", *code));
}

float PullLevelFor(float power) {
  const PlayerDataController& stats = Director::Stats();
  float low = 1, high = static_cast<float>(MatchPlayer::Director()._powerMaxLevel);
  for (int i = 0; i < 24; ++i) {
    const float middle = (low + high) / 2;
    (stats.GetPower(middle - 1) + Common::kBasePower < power ? low : high) = middle;
  }
  return std::max(high, 1.001f);
}

AIDataValue AgainstTheWind(AIDataValue shot) {
  const GameManager& director = MatchPlayer::Director();
  if (!director.IsWindStage) return shot;
  const Vec3 wind = director._Stage->windArea->direction;
  shot.power -= wind.z * director.windData.power;
  shot.angle += wind.y * director.windData.angle;
  return shot;
}

// The computer rival's own thinking times, which the holes' plans are made for, whatever a test has scripted.
std::vector<float> ThinkingTimes() {
  std::ifstream file(Assets::Root() / "Data/AIData.json");
  return nlohmann::json::parse(file, nullptr, true, true).at("aIShotTime").get<std::vector<float>>();
}

// What moves on the player's side of the hole, frame by frame, from the moment the hole is set out. Platforms move only
// while the hole is played; the other movers run from the start, as they do on the course tool's fresh copy.
std::vector<const Node*> FreeMovers(const Node& side) {
  std::vector<const Node*> movers;
  for (const MoveObjects* mover : side.GetAllInChildren<MoveObjects>()) movers.push_back(mover->node);
  for (const BaseObstacle* mover : side.GetAllInChildren<BaseObstacle>()) {
    if (mover->node->GetInChildren<Collider>()) movers.push_back(mover->node);  // a magnet only turns for show
  }
  return movers;
}

class MoverLog {
 public:
  using State = std::vector<float>;

  static MoverLog& Get() {
    static MoverLog log;
    return log;
  }

  // The time that the movers go by: the seconds played for platforms, else the seconds since the hole was set out.
  float Now() const { return clocks.empty() ? 0 : clocks.back(); }
  float BallCameToRest() const { return rest; }

  // How the movers stood at that time of theirs, with the frame before it, so that a match also goes the same way.
  std::optional<std::pair<State, State>> At(float clock) const {
    const auto at = std::ranges::lower_bound(clocks, clock - kHalfFrame);
    if (at == clocks.begin() || at == clocks.end()) return std::nullopt;
    const auto index = at - clocks.begin();
    return std::pair{states[index], states[index - 1]};
  }
  std::pair<State, State> Latest() const { return {states.back(), states[states.size() > 1 ? states.size() - 2 : 0]}; }

 private:
  static constexpr float kHalfFrame = Game::kFrameSeconds / 2;

  MoverLog() {
    Loop::On(Loop::Phase::End, [this] { Note(); });
  }

  static void Add(State& state, const Node& node) {
    const Vec3 at = node.Position(), forward = node.Rotation() * kForward, up = node.Rotation() * kUp;
    state.insert(state.end(), {at.x, at.y, at.z, forward.x, forward.y, forward.z, up.x, up.y, up.z});
  }

  void Note() {
    const GameManager* director = GameManager::Instance;
    const Stage* now = director && !director->IsShootOut ? director->_Stage.Get() : nullptr;
    if (now != stage) {
      stage = now;
      clocks.clear();
      states.clear();
      wasShot = false;
    }
    if (!stage) return;
    const Node& side = *stage->playerZones->node;
    const std::vector<const Node*> movers = FreeMovers(side);
    const bool hasFreeMovers = !movers.empty();
    const bool isPlayed = director->_GameStats == GameManager::GameState::Play;
    clocks.push_back(Now() + (hasFreeMovers || isPlayed || clocks.empty() ? Game::kFrameSeconds : 0));
    if (clocks.size() == 1) clocks.back() = 0;

    State state;
    for (const Handle<MoveGimmick>& platform : stage->playerMoveGimmicks) {
      Add(state, *platform->moveTransform);
      const nlohmann::json pause = nlohmann::json::parse(platform->GetPvPMoveData());
      state.push_back(std::stof(pause.at("delayduration").get<std::string>()));
      state.push_back(pause.at("isdelay") == "true" ? 100.f : 0.f);
      state.push_back(pause.at("direction") == "true" ? 100.f : 0.f);
    }
    for (const Node* mover : movers) Add(state, *mover);
    states.push_back(std::move(state));

    const bool isShot = director->_player && director->_player->IsShot;
    if (wasShot && !isShot) rest = Now();
    wasShot = isShot;
  }

  const Stage* stage = nullptr;
  std::vector<float> clocks;
  std::vector<State> states;
  bool wasShot = false;
  float rest = 0;
};

// Within a frame's travel of one another: a little over half of what the fastest mover covers in a frame.
// From the first frame on, so that no hole is set out unseen.
[[maybe_unused]] const bool kLogged = (MoverLog::Get(), true);

bool IsNear(const MoverLog::State& a, const MoverLog::State& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::abs(a[i] - b[i]) > 0.2f) return false;
  }
  return true;
}

bool HasMovers() {
  const Stage& stage = *MatchPlayer::Director()._Stage;
  return !stage.playerMoveGimmicks.empty() || !FreeMovers(*stage.playerZones->node).empty();
}

}  // namespace

void EnterMatch(Game& game, MatchMode mode, int number, const std::function<void()>& beforeScene) {
  game.SignUp("Marlowe", [&](nlohmann::json& player) {
    player["tutorialStep"] = 3;
    player["tutorialPaid"] = player["tutorialChestTaken"] = true;
    if (mode == MatchMode::Stadium) player["battleStadium"] = number;
    if (mode == MatchMode::Tour) player["tours"] = std::vector(number, nlohmann::json::object());
  });
  game.BootInto("UI");

  using OV::Data::Chapter, OV::Data::Tour;
  if (mode == MatchMode::Stadium) {
    Chapter::currentChapter = OV::Data::Nth(Chapter::list, number);
    PVPManager::Instance()->TutorialDataSet();
    PvPPlayerData& rival = PVPManager::Instance()->rivalData;
    rival.nick = "Marisol";
    rival.countryCode = "ES";
    rival.thumId = "3";
  } else if (mode == MatchMode::Tour) {
    Tour::currentTour = OV::Data::Nth(Tour::list, number);
    AwaitReply(game, [number](auto callback) { OV::Http::Tour::BeginGame(number, callback); });
  } else if (mode == MatchMode::Championship) {
    AwaitReply(game, [](auto callback) { OV::Http::Championship::BeginGame(true, callback); });
  }
  Settings::SetInt("GameType", static_cast<int>(mode));
  Settings::SetInt("StageNumber", number);
  if (beforeScene) beforeScene();
  Scenes::Load("GameScene");
  game.Step();
}

void ScriptRival(const std::vector<std::string>& qualities) {
  nlohmann::json table{{"aIShotTime", {2}}};
  for (const char* levels : {"aIShotBestDatas", "aIShotBestDatas2", "aIShotBestDatas3"}) {
    table[levels][0]["aIShotTypeDatas"][0]["aIShotTypes"] = qualities;
  }
  Assets::Provide("Data/AIData.json", table.dump());
}

GameManager& MatchPlayer::Director() { return *GameManager::Instance; }

bool MatchPlayer::CanShoot() {
  const GameManager& director = Director();
  return director._GameStats == State::Play && !director.isPlayerFinish && !director._player->IsShot &&
         director._ssi->IsEnabled() && ::Director::Hud()._slingShotBoard->IsActiveInScene();
}

AIDataValue MatchPlayer::PlannedShot(int step) {
  const GameManager& director = Director();
  if (!director.IsShootOut) {
    const std::vector<AIDataValue>& plan = director._Stage->AIDataValue;
    return plan.at(std::min<std::size_t>(step, plan.size() - 1));
  }
  // The lucky shot's maps have no rival, and so no plan: a lob at 45 degrees carries to the nearest target.
  const std::vector<AIDataValue>& plan = director.shootOutStage->AIDataValue;
  AIDataValue shot = plan.empty() ? AIDataValue{.angle = 315, .power = 1300} : plan.at(0);
  shot.power += kPowerPerUnit * (director.shootOutStage->Goaltransform->Position().z - ShootOutStage::kNearestTarget);
  return shot;
}

void MatchPlayer::DismissHelp() {
  for (const char* button : {"HowToPlay/Next", "WindHelp/Ok"}) {
    while (game.Sees(button)) game.Tap(button);
  }
}

void MatchPlayer::WaitForTurn() {
  game.WaitUntil(CanShoot, "the player's turn", kHolePatience);
  DismissHelp();
}

void MatchPlayer::Pull(AIDataValue shot) {
  shot = AgainstTheWind(shot);
  const Vec2 centre(::Director::Hud()._slingShotBoard->Position());
  const float angle = glm::radians(shot.angle);
  const float length = SlingShotInput::kSlack + SlingShotInput::kPullPerLevel * PullLevelFor(shot.power);
  game.Press(centre);
  game.MoveTo(centre + length * Vec2(-std::cos(angle), std::sin(angle)));
}

void MatchPlayer::LetGo() {
  game.Release();
  game.WaitUntil([] { return Director()._ssi->IsStep; }, "the gauge", 1);
}

// The tap gets a frame that takes no time, or the needle would have moved on.
void MatchPlayer::StopNeedle() {
  game.WaitUntil([] { return std::abs(AccuracyController::instance->Accvalue - 0.5f) < 0.01f; }, "the needle");
  Input::FeedPress(Canvas::ToScreen({0, 0}));
  Loop::Step(0);
  game.Release();
}

void MatchPlayer::WaitForRest() {
  const GameManager& director = Director();
  const auto isOver = [&] { return director.isPlayerFinish || director._GameStats != State::Play; };
  game.WaitUntil([&] { return director._player->IsShot || isOver(); }, "the launch", 2);
  game.WaitUntil([&] { return !director._player->IsShot || isOver(); }, "the ball to rest", kHolePatience);
}

void MatchPlayer::Shoot(AIDataValue shot) {
  WaitForTurn();
  Pull(shot);
  LetGo();
  game.Wait(0.1f);
  StopNeedle();
  WaitForRest();
}

void MatchPlayer::HoleOut(int missesFirst) {
  for (int i = 0; i < missesFirst; ++i) Miss();
  WaitForTurn();
  for (int step = 0; Director()._GameStats == State::Play && !Director().isPlayerFinish; ++step) {
    if (!HasMovers()) {
      Shoot(PlannedShot(step));
    } else {
      ShootInStep(PlannedShot(step), step);
    }
  }
}

// On a hole that moves, a shot is let go so that it leaves when the movers stand as they did when the course tool
// proved the plan: the first step at one of the rival's thinking times after the hole began, a later one that long
// after the ball before it came to rest. Each stroke tries the next thinking time. When that moment has gone by, the
// movers' places then are waited for again, as they come round.
void MatchPlayer::ShootInStep(AIDataValue shot, int stroke) {
  static const std::vector<float> times = ThinkingTimes();
  // The tool proves a plan with one thinking time for all its steps; each stroke after them tries the next.
  const int steps = static_cast<int>(std::ssize(Director()._Stage->AIDataValue));
  const float thinking = times[static_cast<std::size_t>(std::max(stroke - steps + 1, 0)) % times.size()];
  const bool fromRest = stroke > 0 && !(stroke >= steps && steps == 1);

  WaitForTurn();
  const MoverLog& log = MoverLog::Get();
  const float leaves = fromRest ? log.BallCameToRest() + thinking + kSwing : kOpening + kGoToStart + thinking + kSwing;
  const float letGo = leaves - kLead;
  Pull(shot);
  const auto isOver = [] { return Director()._GameStats != State::Play || Director().isPlayerFinish; };
  // A hole on the clock is not lost waiting: the ball leaves while there is time for it.
  const auto isLate = [&] {
    const GameManager& director = Director();
    return director._TimeLimitDuration > 0 && director._GameTime - director._TimeLimitDuration < kLead + kClockMargin;
  };
  if (log.Now() < letGo) {
    game.WaitUntil([&] { return isOver() || isLate() || log.Now() >= letGo - Game::kFrameSeconds / 2; }, "the movers");
  } else if (const auto then = log.At(letGo)) {
    const auto isThere = [&] {
      const auto [now, before] = log.Latest();
      return IsNear(now, then->first) && IsNear(before, then->second);
    };
    for (float waited = 0; !isOver() && !isLate() && !isThere() && waited < kPhasePatience;
         waited += Game::kFrameSeconds) {
      game.Step();
    }
  }
  if (isOver()) return game.Release();
  LetGo();
  game.Wait(0.1f);
  StopNeedle();
  WaitForRest();
}

void MatchPlayer::WaitForNextHole() {
  const auto isBetween = [] { return Director()._GameStats != State::Play; };
  game.WaitUntil(isBetween, "the hole to end", kHolePatience);
  // A roulette between the holes of a tour waits for the player: this one turns it down, the free and the gem spin.
  const auto isNext = [] { return Director()._GameStats == State::Result || CanShoot(); };
  game.WaitUntil([&] { return isNext() || game.Sees("SpinPage"); }, "the next hole", kHolePatience);
  while (game.Sees("SpinPage")) game.Tap("SpinPage/Cancel");
  game.WaitUntil(isNext, "the next hole", kHolePatience);
}

void MatchPlayer::PlayToResult() {
  while (Director()._GameStats != State::Result) {
    if (!Director().isPlayerFinish) HoleOut();
    WaitForNextHole();
  }
}

void MatchPlayer::WaitForResult() {
  game.WaitUntil([this] { return game.CanTap("Result/TapToContinue") || game.CanTap("Result/Continue"); },
                 "the result");
}

void MatchPlayer::LeaveResult() {
  WaitForResult();
  for (int seconds = 0; seconds < Game::kPatience && Scenes::Current() == "GameScene"; ++seconds) {
    game.TapAt(kBottomOfScreen);
    game.Wait(1);
  }
  game.WaitForScene("UI");
}
