// A golfer's poses, launches and items. What follows a shot is in BasePlayerShotEnd.cpp.
#include "play/shot/BasePlayer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "foundation/TweenManager.h"
#include "net/match/PVPManager.h"
#include "play/course/MagneticUse.h"
#include "play/course/WindArea.h"
#include "play/director/GameManager.h"
#include "play/director/PlayerDataController.h"
#include "play/director/Stage.h"
#include "play/shot/AccuracyController.h"
#include "play/shot/Ball.h"
#include "play/shot/GoalChecker.h"
#include "play/shot/GolfBar.h"
#include "play/shot/MatchState.h"
#include "play/shot/SlingShotInput.h"
#include "play/ui/UIManager.h"

REGISTER_COMPONENT(BasePlayer);

namespace {

constexpr float kPoseFade = 0.1f;  // seconds
constexpr Vec3 kFacingCamera{0, 90, 0}, kFacingIntro{0, 130, 0};
constexpr float kFocusedError = 0.7f;  // the share that is left
constexpr float kReplayButtonDelay = 0.5f;
constexpr float kExtraBallForcePerPower = 1.5f, kExtraBallPowerStep = 50;

void Show(Node* part, bool show) {
  if (part) part->SetActive(show);
}

}  // namespace

void BasePlayer::Describe(Fields& fields) { fields.OPTIONAL_FIELD(otherParts).OPTIONAL_FIELD(standParts); }

void BasePlayer::OnCreate() {
  _animator = node->Get<Animator>();
  golfsticks = node->GetInChildren<GolfBar>(true);
}

void BasePlayer::OnStart() {
  // Without a zone the cup stays as it was, possibly null, so the methods that use it for items
  // and for clearing the tee test it first.
  if (stageZones) goalChecker = stageZones->goalChecker;
}

void BasePlayer::ShotPlayer() { _animator->SetTrigger("Shot"); }

void BasePlayer::IdlePlayer(bool) { _animator->SetTrigger("Idle"); }

// Gets the golfer ready for the next stroke. The holed flags are cleared here, which lets
// BallMoveEnd accept reports again, and the turn undoes the rotation left by the other poses.
void BasePlayer::ReadyPlayer() {
  IsBallClear = IsAIBallClear = false;
  if (_animator) _animator->CrossFade("Wait", kPoseFade);
  if (golfsticks) golfsticks->SetActive(true);
  if (_ballscript) _ballscript->BallReset();
  TweenManager::GetSharedInstance()->RotationEase(node, EaseType::Linear, kNoRotation, 0.3f, false);
  Show(otherParts, false);
}

void BasePlayer::WavePlayer() {
  // A turn begun by ReadyPlayer may still be running and would pull the golfer out of this angle.
  TweenManager::GetSharedInstance()->RotateEaseStop(node);
  node->SetEuler(kFacingIntro);
  if (_animator) _animator->Play("Wave");
}

void BasePlayer::StandPlayer(bool isRo) {
  if (isRo) node->SetEuler(kFacingCamera);
  if (_animator) _animator->Play("Stand");
  Show(otherParts, false);
  Show(standParts, true);
}

void BasePlayer::JoyPlayer(bool isgolfbar) {
  FacePose("Joy", isgolfbar);
  Show(otherParts, true);
}

void BasePlayer::DefeatPlayer(bool isgolfbar) { FacePose("Defeat", isgolfbar); }

void BasePlayer::FacePose(const char* state, bool isgolfbar) {
  if (golfsticks) golfsticks->SetActive(isgolfbar);
  node->SetEuler(kFacingCamera);
  if (_animator) _animator->CrossFade(state, kPoseFade);
  Show(standParts, false);
}

void BasePlayer::SetGolfStick(int index) {
  if (GolfBar* holder = node->GetInChildren<GolfBar>(true)) holder->Show(index);
}

// Turns the aim and the stopped gauge into the final angle and power, so it has to run after the
// gauge stops and before BallShot. Mediation counts as Perfect whatever the zone and leaves focus
// without effect, yet both are used up.
void BasePlayer::AngleCalculation(SlingShotInput* sling) {
  const auto zone = IsMediation ? AccuracyController::AccZone::Perfect : AccuracyController::instance->CurrentZone;
  float error = PlayerDataController::instance()->GetAngleCorrect(static_cast<int>(zone));
  if (IsFocus && !IsMediation) error *= kFocusedError;
  IsFocus = IsMediation = false;

  // The error goes to either side with even odds. An aim of 40 with an error of 2 gives 42 or 38;
  // with focus the error is 1.4, giving 41.4 or 38.6.
  ShotData shot{sling->AimAngle() + (Random::Value() <= 0.5f ? error : -error), FinalPower};
  const GameManager& match = *GameManager::Instance;
  if (match.IsWindStage && !_ballscript->IsWindIgnore) {
    shot = WithWind(shot, match._Stage->windArea->direction, match.windData);
  }
  FinalShotAngle = shot.angle;
  FinalPower = shot.power;
}

// Launches from the sling, or with a null sling does only the part after the launch. A repeat
// fires prevShotData as stored, without a new error or wind.
void BasePlayer::BallShot(SlingShotInput* sling, float power, bool isPrevShot) {
  GameManager& match = *GameManager::Instance;
  if (sling) {
    const ShotData shot = isPrevShot ? prevShotData : ShotData{FinalShotAngle, power};
    _ballscript->Ready();
    _ballscript->Shot({shot.angle, 0, 0}, shot.power * kForcePerPower);
    // A power shot is remembered without its bonus: one fired at 350 is kept as 250, so repeating
    // it does not carry the extra 100 along. The exchange also uses the item up.
    prevShotData = {FinalShotAngle, std::exchange(IsPowerShot, false) ? power - AddPower : power};
    if (Text* readOut = UIManager::Instance->m_DevAngleText) {
      readOut->SetText(Format("P:{0:F2} Angle:{1:F2} Zone:{2}", prevShotData.power, _ballscript->node->Euler().x,
                              AccuracyController::NameOf(AccuracyController::instance->CurrentZone)));
    }
    if (IsSuperBall) StartSuperShot({FinalShotAngle, 0, 0}, power);
    AccuracyController::instance->HideGuage();
    match.CameraFollow(false, IsPlayer);
    // The cap keeps the lives left, MaxLife less ShotCount, from going below zero. Tutorial type 0
    // counts on without it.
    ShotCount = match.IsTutorial && match.TutorialType == 0 ? ShotCount + 1 : std::min(ShotCount + 1, MaxLife);
    sling->SetEnabled(false);
    IsShot = true;
  }
  if (match.IsShootOut) return UIManager::Instance->ShowShootOutLabel(IsPlayer, true);
  // The shot or the hole may end during the delay, so both are tested when the timer fires and not
  // when it is set.
  After(kReplayButtonDelay, [this] {
    const auto state = GameManager::Instance->_GameStats;
    const bool holeGoesOn = state == GameManager::GameState::Play || state == GameManager::GameState::Pause;
    if (IsShot && holeGoesOn) UIManager::Instance->ShowReplayBTN(true);
  });
}

// Launches with an angle and power that are already final: no gauge error, wind or power bonus is
// added here.
void BasePlayer::AIBallShot(Vec3 angle, float power) {
  _ballscript->Ready();
  _ballscript->Shot(angle, power * kForcePerPower);
  GameManager::Instance->CameraFollow(IsSuperBall, IsPlayer);
  if (IsSuperBall) {
    const int ability = PVPManager::Instance() ? PVPManager::Instance()->rivalData.Ability : 0;
    // Ability 1 adds two extra balls and ability 2 adds three. This has to come before
    // StartSuperShot, whose routine launches as many as the count says.
    if (ability == 1 || ability == 2) SuperBallCount += ability + 1;
    StartSuperShot(angle, power);
  }
  IsShot = true;
  ShotCount = std::min(ShotCount + 1, MaxLife);
  if (MatchState::IsShootOut()) UIManager::Instance->ShowShootOutLabel(IsPlayer, true);
}

void BasePlayer::StartSuperShot(Vec3 angle, float power) {
  _ballscript->ShowSuperBallFX();
  // Set at once and not inside the routine, which waits first. If the golfer's own ball died
  // during that wait, OnBallDeath would otherwise end the shot early.
  superShot = SuperShotState::Launching;
  superShotRoutine = Start(SuperShot(angle, power));
}

Routine BasePlayer::SuperShot(Vec3 angle, float power) {
  co_await Seconds(0.1f);
  for (int i = 0; i < SuperBallCount; ++i) {
    Ball* extra = _ballscript->node->Clone(_ballscript->_resetPosition, FromEuler(angle))->Get<Ball>();
    // Marks the clone as an extra before it flies, so that its end does not call OnBallDeath and
    // it cannot make the camera zoom.
    extra->IsSuperBall = true;
    extra->Ready();
    // The clone has not been through BallReset, so its x axis is locked here.
    extra->FreezeChange(false);
    // Each extra ball is weaker than the one before. At power 300 the first gets 350, the second
    // 300 and the third 250, each times 1.5.
    extra->Shot(angle, (power + kExtraBallPowerStep * static_cast<float>(1 - i)) * kExtraBallForcePerPower);
    SuperballList.push_back(extra);
    co_await Seconds(0.15f);
  }
  SuperBallCount = 0;
  if (IsPlayer) UIManager::Instance->ShowSuperBallIcon(false);
  // From here on OnFrame may end the shot. Before this, an empty list could just mean that the
  // next ball has not been launched yet.
  superShot = SuperShotState::Launched;
}

// Ends a super shot once the extra balls and the golfer's own ball are all done. Balls that have
// stopped are destroyed and leave the list, as do handles whose ball is already gone.
void BasePlayer::OnFrame() {
  if (superShot != SuperShotState::Launched || !MatchState::IsPlaying()) return;
  std::erase_if(SuperballList, [](Ball* extra) {
    if (extra && extra->IsBallDeath) extra->node->Destroy();
    return !extra || extra->IsBallDeath;
  });
  if (SuperballList.empty() && _ballscript->IsBallDeath) BallMoveEnd(false);
}

void BasePlayer::OnBallDeath() {
  // During a super shot the golfer's own ball may stop while extras still fly, so OnFrame decides
  // the end instead.
  if (superShot == SuperShotState::None) BallMoveEnd(false);
}

// An item that is armed but not yet fired stays armed.
void BasePlayer::SuperBallReset() {
  // Takes the state and clears it in one step, so a second call finds None and does nothing.
  if (std::exchange(superShot, SuperShotState::None) == SuperShotState::None) return;
  // Stopped before the list is emptied, or the routine could launch further balls after the
  // clean-up.
  Stop(superShotRoutine);
  IsSuperBall = false;
  SuperBallCount = 0;
  for (Ball* extra : std::exchange(SuperballList, {})) {
    if (!extra) continue;
    extra->SetActive(false);
    extra->node->Destroy();
  }
}

void BasePlayer::OnMagnetic(int type) {
  IsMagnetic = true;
  if (goalChecker && goalChecker->magneticObject) goalChecker->magneticObject->Show(type);
}

void BasePlayer::OffMagnetic() {
  IsMagnetic = false;
  if (goalChecker && goalChecker->magneticObject) goalChecker->magneticObject->Hide();
}

void BasePlayer::Reset() {
  OffMagnetic();
  SuperBallReset();
  // SuperBallReset leaves an armed item alone, so a full reset has to clear its flag and count as
  // well.
  IsSuperBall = IsMediation = IsPowerShot = IsLongLine = IsFocus = false;
  SuperBallCount = 0;
  UIManager::Instance->ShowSuperBallIcon(false);
}
