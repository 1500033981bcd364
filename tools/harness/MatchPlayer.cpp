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
#include "play/course/Rhythm.h"
#include "play/course/WindArea.h"
#include "play/director/Director.h"
#include "play/shot/AccuracyController.h"
#include "services/Settings.h"

namespace {

using State = GameManager::GameState;

constexpr float kHolePatience = 90;     // seconds: a whole shot clock, and the way to the next hole
constexpr float kPowerPerUnit = 12.5f;  // on a shoot-out map

constexpr Vec2 kBottomOfScreen{0, -800};

// A shot leaves this long after the sling is let go: the gauge shows 0.3 s later, its needle reaches the middle a
// third of its eased sweep after that, and the golfer then swings.
constexpr float kNeedleToMiddle = 0.3f + 0.5f, kLead = kNeedleToMiddle + Rhythm::kSwing;
constexpr float kClockMargin = 1;  // second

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

void MatchPlayer::StopNeedle() {
  game.WaitUntil([] { return std::abs(AccuracyController::instance->Accvalue - 0.5f) < 0.01f; }, "the needle");
  TapNeedle();
}

void MatchPlayer::StopNeedleIn(AccuracyController::AccZone zone) {
  game.WaitUntil([zone] { return AccuracyController::instance->GetZone() == zone; }, "the needle");
  TapNeedle();
}

// The tap gets a frame that takes no time, or the needle would have moved on.
void MatchPlayer::TapNeedle() {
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
    if (!Rhythm(*Director()._Stage->playerZones->node).IsTimed()) {
      Shoot(PlannedShot(step));
    } else {
      ShootInStep(PlannedShot(step));
    }
  }
}

// On a hole whose pieces move by themselves, a shot is let go so that it leaves when they stand as they stood when
// the course tool proved the plan, as the rival's shots do, on whichever hole of the match it is.
void MatchPlayer::ShootInStep(AIDataValue shot) {
  WaitForTurn();
  const Rhythm rhythm(*Director()._Stage->playerZones->node);
  Pull(shot);
  const auto isOver = [] { return Director()._GameStats != State::Play || Director().isPlayerFinish; };
  // A hole on the clock is not lost waiting: the ball leaves while there is time for it.
  const auto isLate = [] {
    const GameManager& director = Director();
    return director._TimeLimitDuration > 0 && director._GameTime - director._TimeLimitDuration < kLead + kClockMargin;
  };
  const float letGo = shot.swing + Rhythm::kSwing - kLead;
  if (shot.swing > 0) {
    game.WaitUntil([&] { return isOver() || isLate() || rhythm.IsAt(letGo); }, "the pieces", kHolePatience);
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
