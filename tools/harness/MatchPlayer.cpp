#include "harness/MatchPlayer.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "data/Chapter.h"
#include "data/Tour.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Input.h"
#include "engine/scene/Loop.h"
#include "engine/ui/Canvas.h"
#include "net/api/Championship.h"
#include "net/api/Tour.h"
#include "play/course/MoveGimmick.h"
#include "play/course/WindArea.h"
#include "play/director/Director.h"
#include "play/shot/AccuracyController.h"
#include "services/Settings.h"

namespace {

using State = GameManager::GameState;

constexpr float kHolePatience = 90;     // seconds: a whole shot clock, and the way to the next hole
constexpr float kPowerPerUnit = 12.5f;  // on a shoot-out map

constexpr Vec2 kBottomOfScreen{0, -800};

// How tandrel-course times a plan: the rival walks to the tee, thinks and swings; the needle of a gauge let go now
// reaches the middle after half its sweep.
constexpr float kGoToStart = 0.31f, kNeedleToMiddle = 0.5f;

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

// As a real-time match sends them.
std::vector<std::string> MoverStates() {
  std::vector<std::string> states;
  for (const Handle<MoveGimmick>& platform : MatchPlayer::Director()._Stage->playerMoveGimmicks) {
    states.push_back(platform->GetPvPMoveData());
  }
  return states;
}

// Within a fixed step of one another.
bool SameState(const std::vector<std::string>& nowTexts, const std::vector<std::string>& cueTexts) {
  std::vector<nlohmann::json> now, cue;
  for (const std::string& text : nowTexts) now.push_back(nlohmann::json::parse(text));
  for (const std::string& text : cueTexts) cue.push_back(nlohmann::json::parse(text));
  const auto number = [](const nlohmann::json& state, const char* key) {
    return std::stof(state.at(key).get<std::string>());
  };
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (now[i].at("direction") != cue[i].at("direction") || now[i].at("isdelay") != cue[i].at("isdelay")) return false;
    const Vec3 at(number(now[i], "positionx"), number(now[i], "positiony"), number(now[i], "positionz"));
    const Vec3 cued(number(cue[i], "positionx"), number(cue[i], "positiony"), number(cue[i], "positionz"));
    if (glm::distance(at, cued) > 0.2f ||
        std::abs(number(now[i], "delayduration") - number(cue[i], "delayduration")) > 0.021f)
      return false;
  }
  return true;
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
    if (Director()._Stage->playerMoveGimmicks.empty()) {
      Shoot(PlannedShot(step));
    } else {
      ShootInStep(PlannedShot(step), step);
    }
  }
}

// The platforms move only while the hole is played, as its clock runs. Their places at the rival's thinking times are
// noted as the clock passes them, so that another go at the plan's first step can wait until they are there again. A
// later step is timed from the moment the player may shoot, as the rival's own thinking is.
void MatchPlayer::ShootInStep(AIDataValue shot, int stroke) {
  const GameManager& director = Director();
  const std::vector<float> times = ThinkingTimes();
  const std::size_t which = static_cast<std::size_t>(stroke) % times.size();
  const bool isLaterStep = stroke > 0 && stroke < std::ssize(director._Stage->AIDataValue);
  if (stroke == 0) cues.assign(times.size(), std::nullopt);
  const auto cueAt = [&](std::size_t i) { return kGoToStart + times[i] - kNeedleToMiddle; };

  struct Restore {
    std::function<void()>& frame;
    const std::function<void()> before;
    ~Restore() { frame = before; }
  } const restore{game.frame, game.frame};
  const std::function<void()>& before = restore.before;
  game.frame = [&] {
    before ? before() : Loop::Step(Game::kFrameSeconds);
    for (std::size_t i = 0; GameManager::Instance && i < times.size(); ++i) {
      if (!cues[i] && director._TimeLimitDuration >= cueAt(i)) cues[i] = MoverStates();
    }
  };

  WaitForTurn();
  const float ready = director._TimeLimitDuration;
  Pull(shot);
  const auto isTime = [&] {
    if (director._GameStats != State::Play) return true;
    if (isLaterStep) return director._TimeLimitDuration >= ready + times[which] - kNeedleToMiddle;
    if (stroke == 0) return director._TimeLimitDuration >= cueAt(which);
    return !cues[which] || SameState(MoverStates(), *cues[which]);
  };
  game.WaitUntil(isTime, "the platforms", kHolePatience);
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
