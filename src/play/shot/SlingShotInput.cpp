/*
 * Turns a drag on the sling and a later tap into a stroke. After TouchDown, OnFrame runs
 * SlingUpdate while the finger is held and Release once it lifts; DelayAcc then opens the accuracy
 * gauge, and the tap that AccStepUpdate reads leads through Fire to DelayShot, which times the
 * swing. The flags isTouch, releasing and IsStep mark these phases, and TouchDown refuses a new
 * pull during each of them. Fire disables the component, so it must be enabled again before the
 * next pull.
 */
#include "play/shot/SlingShotInput.h"

#include "engine/core/Clock.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Line.h"
#include "engine/ui/Pointer.h"
#include "foundation/GameSoundController.h"
#include "net/match/NetworkManager.h"
#include "net/match/PVPManager.h"
#include "play/course/MoveGimmick.h"
#include "play/course/WindArea.h"
#include "play/director/GameManager.h"
#include "play/director/PlayerDataController.h"
#include "play/director/Stage.h"
#include "play/shot/AccuracyController.h"
#include "play/shot/BasePlayer.h"
#include "play/shot/MatchState.h"
#include "play/shot/PredictionManager.h"
#include "play/ui/UIManager.h"

REGISTER_COMPONENT(SlingShotInput);

namespace {

constexpr float kColorFade = 0.1f;  // seconds
constexpr float kGaugeDelay = 0.3f;
constexpr float kBackswing = 0.53f, kDownswing = 0.2f, kFollowThrough = 0.2f;
constexpr float kArrowsPerLevel = 1.2f;   // that pass in a second
constexpr float kPullHintSeconds = 2.5f;  // after a release that does not shoot

Vec2 Finger() { return Canvas::FromScreen(Input::Pointer()); }

bool IsFirstTutorial() { return GameManager::Instance->IsTutorial && GameManager::Instance->TutorialType == 0; }

std::vector<std::string> PlatformStates() {
  std::vector<std::string> states;
  // In a shoot-out the list stays empty and the stage's platforms are not read.
  if (MatchState::IsShootOut()) return states;
  for (const auto& platform : GameManager::Instance->_Stage->playerMoveGimmicks) {
    states.push_back(platform->GetPvPMoveData());
  }
  return states;
}

}  // namespace

void SlingShotInput::Describe(Fields& fields) {
  fields.FIELD(_lineRenderer).FIELD(arrows).FIELD(devControllerType).ACTION(TouchDown);
}

void SlingShotInput::OnStart() {
  if (!UIManager::Instance) return;
  UIManager::Instance->_slingShotBoard->Add<PointerEvents>()->onPress.Connect(this, [this] { TouchDown(); });
}

void SlingShotInput::TouchDown() {
  if (!IsEnabled() || IsStep || releasing || isTouch || !MatchState::IsPlaying()) return;
  UIManager& ui = *UIManager::Instance;
  // The pull is measured from the board's position, not from where the finger landed, so an
  // off-centre press already counts as a short pull.
  beginTouchPosition = Vec2(ui._slingShotBoard->Position());
  if (glm::distance(Finger(), beginTouchPosition) > kGrabRadius) return;
  isTouch = true;
  isFireReady = false;
  power = 0;
  pull = Vec2(0);
  ShowDrag(true);
  ui.ShowPullHint(UIManager::PullHint::None);
  ui.TouchIconBegin();
  _lineRenderer->points = arrows->points = {};
}

void SlingShotInput::OnFrame() {
  if (!MatchState::IsPlaying()) return;
  if (IsStep) {
    AccStepUpdate();
  } else if (isTouch && Input::IsHeld()) {
    SlingUpdate();
  } else if (isTouch) {
    Release();
  }
}

void SlingShotInput::SlingUpdate() {
  // With another controller type the reach stays 0, and isFireReady keeps the false that TouchDown
  // gave it, so a release never shoots.
  const float reach = devControllerType == 0 ? Aim() : 0;
  // Only the way is told while the finger is down: every pull passes through the short ones.
  const bool wrongWay = devControllerType == 0 && MissedHint() == UIManager::PullHint::WrongWay;
  UIManager::Instance->ShowPullHint(wrongWay ? UIManager::PullHint::WrongWay : UIManager::PullHint::None);
  UIManager::Instance->TouchIconUpdate(static_cast<int>(reach));
  _lineRenderer->points =
      arrows->points = {Vec2(UIManager::Instance->_touchBallCont->node->Position()), beginTouchPosition};

  const float level = std::min(reach, static_cast<float>(GameManager::Instance->_powerMaxLevel));
  // Sounds only when a whole level is gained: 2.9 to 3.1 does, 3.1 to 3.8 does not. It compares
  // with the last frame's power, which is why power is assigned further down.
  if (isFireReady && static_cast<int>(level) > static_cast<int>(power)) GameSoundController::PlayEffect("pull", 0.6f);
  UIManager::Instance->ShowPowerLevel(isFireReady ? static_cast<int>(level) : 0);
  // Aim has to come before this, since it shows the line, and predict does nothing while the line
  // is hidden.
  LevelLabelUpdate(level);
  power = level;
  // Within the slack the level is negative, which would make the arrows run backwards.
  arrows->flow = std::max(level, 0.f) * kArrowsPerLevel;
}

// Turns the sling away from the finger, and gives the pull's level.
float SlingShotInput::Aim() {
  pull = Finger() - beginTouchPosition;
  // The slack is taken off first, so a pull of the slack plus two level lengths gives 2, and a
  // shorter pull than the slack gives less than 0.
  const float level = (glm::length(pull) - kSlack) / kPullPerLevel;
  // The angle is opposite to the pull, in the form ShotData uses: a pull of (0, -1) gives 270,
  // straight up, and (-1, -1) gives 315.
  aim = Repeat(glm::degrees(std::atan2(pull.y, -pull.x)), 360);
  node->SetEuler({aim, 0, 0});

  isFireReady = IsReadyWay(pull) && level >= 1;
  // Once shown, the line stays for the rest of the pull, even if the finger comes back below level
  // 1.
  if (isFireReady) PredictionManager::instance()->ShowLine(true);
  SetLineColor(isFireReady ? static_cast<int>(level) : 0);
  return level;
}

void SlingShotInput::Release() {
  UIManager& ui = *UIManager::Instance;
  isTouch = false;
  const bool fires = isFireReady && power >= 1;
  ui.TutoTouchIconUp(fires);
  if (!fires) {
    // A pull that does nothing would leave a new player guessing: it says where, or how far, to pull.
    ArrowReset();
    if (devControllerType != 0) return;
    GameSoundController::PlayEffect("sling_no");
    return ui.ShowPullHint(MissedHint(), kPullHintSeconds);
  }
  ui.ShowItemButtons(false);
  SlingEnd(power);
  ui.ShowWorldCharacterChagneBTN(false);
}

void SlingShotInput::LevelLabelUpdate(float level) {
  const PlayerDataController& stats = *PlayerDataController::instance();
  // From level 1 on, the stat is read one lower, so level 3.5 asks GetPower for 2.5.
  Power = stats.GetPower(level >= 1 ? level - 1 : level) + Common::kBasePower;
  PredictionManager::instance()->predict(node->Position(), node->Forward() * kForcePerPower, Power);
  AccuracyController::instance->time = stats.GetAccSpeed(static_cast<int>(level));
}

// Accepts pulls down and to the left, which Aim turns into 270 up to just under 360. Straight down
// counts, straight left does not.
bool SlingShotInput::IsReadyWay(Vec2 pull) { return pull.y < 0 && pull.x <= 0; }

UIManager::PullHint SlingShotInput::HintFor(Vec2 pull, bool fireReady) {
  if (fireReady) return UIManager::PullHint::None;
  // Inside the slack the direction is not judged, so a tiny pull the wrong way still reads as too
  // short.
  return glm::length(pull) >= kSlack && !IsReadyWay(pull) ? UIManager::PullHint::WrongWay
                                                          : UIManager::PullHint::TooShort;
}

Color SlingShotInput::ColorOfLevel(int level) {
  if (level == 0) return {0.5f, 0.5f, 0.5f};
  if (level <= 2) return {0, 1, 0};
  if (level <= 5) return {1, 0.92f, 0.016f};
  return level <= 7 ? Color{1, 0.4f, 0} : Color{1, 0, 0};
}

// A fade keeps its target to its end, even if the level changes.
void SlingShotInput::SetLineColor(int level) {
  // SetLineColor has to be called every frame to move the fade on. A new one starts from the
  // colour now on the line, so there is no jump.
  if (changeValue <= 0) {
    origincolor = _lineRenderer->color;
    chcolor = ColorOfLevel(level);
    changeValue = kColorFade;
  }
  // With 0.025 s left of 0.1 the line is three quarters of the way to its target.
  const Color color = Lerp(origincolor, chcolor, 1 - changeValue / kColorFade);
  _lineRenderer->color = UIManager::Instance->_touchBallCont->color = color;
  PredictionManager::instance()->SetColor(color);
  changeValue -= Clock::Delta();
}

void SlingShotInput::ShowDrag(bool show) {
  _lineRenderer->SetActive(show);
  UIManager::Instance->ShowTouchIcon(show);
  if (!show) UIManager::Instance->ShowPowerLevel(0);
}

bool SlingShotInput::SlingEnd(float level) {
  if (static_cast<int>(level) == 0) return false;
  Start(DelayAcc());
  return true;
}

Routine SlingShotInput::DelayAcc() {
  ShowDrag(false);
  // Covers the gap in which isTouch is already false and IsStep not yet true; without it a second
  // pull could begin during the wait.
  releasing = true;
  co_await Seconds(kGaugeDelay);
  // Cleared before the early exit below, or that exit would leave TouchDown refusing every later
  // pull.
  releasing = false;
  // Play may have stopped or the sling been disabled during the wait, and then no gauge may open.
  if (!MatchState::IsPlaying() || !IsEnabled()) co_return;
  IsStep = true;
  AccuracyController::instance->ShowGuage();
  UIManager::Instance->SlingReady(false);
  if (IsFirstTutorial()) UIManager::Instance->ShowTutoTextGuide(true);
}

void SlingShotInput::AccStepUpdate() {
  if (!Input::WasPressed()) return;
  if (IsFirstTutorial()) UIManager::Instance->ShowTutoTextGuide(false);
  IsStep = false;
  GameManager::Instance->PlayVibration(GameManager::Vibration::Light);
  Fire(false);
}

// Repeats a stroke without a pull or a gauge; the true flag makes DelayShot send prevShotData to
// the opponent.
void SlingShotInput::ReShotPlayer() {
  UIManager::Instance->ShowItemButtons(false);
  Fire(true);
}

void SlingShotInput::Fire(bool isPrevShot) {
  AccuracyController::instance->StopGuage();
  _controllPlayer->ReadyPlayer();
  Start(DelayShot(isPrevShot));
  // Keeps TouchDown from starting a pull while the swing runs.
  SetEnabled(false);
}

Routine SlingShotInput::DelayShot(bool isPrevShot) {
  // Held for the whole routine, so a change of _controllPlayer during the waits does not hand the
  // stroke to another golfer.
  const Handle<BasePlayer> golfer = _controllPlayer;
  const GameManager& match = *GameManager::Instance;
  GameSoundController::PlayEffect("controllerstop");
  golfer->ShotPlayer();
  if (golfer->IsMediation) AccuracyController::instance->ShowMediation();
  // The bonus must be in Power before FinalPower copies it, since the message to the opponent and
  // BallShot both use FinalPower.
  if (golfer->IsPowerShot) Power += BasePlayer::AddPower;
  golfer->FinalPower = Power;
  golfer->AngleCalculation(this);
  // Once the computer has taken over a declined surrender, the remote player hears nothing more.
  if (match.IsPvP && NetworkManager::IsMatchStart()) {
    const ShotData sent = isPrevShot ? golfer->prevShotData : ShotData{golfer->FinalShotAngle, golfer->FinalPower};
    PVPManager::Instance()->BattleShot(sent.angle, sent.power, !isPrevShot && golfer->IsSuperBall, PlatformStates());
  }
  co_await Seconds(kBackswing);

  GameSoundController::PlayEffect("swing");
  co_await Seconds(kDownswing);

  if (match.IsWindStage) {
    UIManager::Instance->ShowWindPowerAlert(match._Stage->windArea->direction, match.windData.power,
                                            match.windData.angle);
  }
  // The ball leaves 0.73 s after the routine starts, when backswing and downswing are over.
  golfer->BallShot(this, golfer->FinalPower, isPrevShot);
  co_await Seconds(kFollowThrough);

  // The exchange clears the flag, so a longer line lasts for one stroke and the usual length
  // returns.
  if (std::exchange(golfer->IsLongLine, false)) {
    PredictionManager::instance()->maxIterations = PlayerDataController::instance()->GetGuideLine();
  }
  PredictionManager::instance()->ShowLine(false);
  // A ball called back by "Next ball", or one that ended within the follow-through, has already brought the sling
  // back for the next stroke: hiding it now would leave the golfer with nothing to pull.
  if (golfer->IsShot) UIManager::Instance->SlingReady(false);
  UIManager::Instance->ShowSuperBallIcon(false);
}

void SlingShotInput::ArrowReset() {
  // Level 0 also resets Power and the gauge's time, so nothing of the dropped pull stays in them.
  LevelLabelUpdate(0);
  ShowDrag(false);
  aim = 0;
  node->SetRotation(kNoRotation);
  PredictionManager::instance()->ShowLine(false);
}

// Leaves releasing to DelayAcc, which clears it after its wait and opens no gauge if the component
// is still disabled then.
void SlingShotInput::Reset() {
  isTouch = IsStep = false;
  UIManager::Instance->ShowPullHint(UIManager::PullHint::None);
  AccuracyController::instance->HideGuage();
  ArrowReset();
  SetEnabled(false);
}
