/*
 * Moves the match camera either by timed tweens to fixed views or by a follow that OnLateFrame
 * eases toward _target every frame. IsFollow and isSuperballFollower pick the branch that
 * OnLateFrame takes, so StartCamera and OriginSetting clear both before their tween, which the
 * follow would otherwise pull against. OnLateFrame moves nothing until a target is set and play is
 * on, while the tweens start regardless of either.
 */
#include "play/shot/CameraController.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "foundation/TweenManager.h"
#include "play/director/GameManager.h"
#include "play/shot/BasePlayer.h"
#include "play/shot/GoalChecker.h"
#include "play/shot/MatchState.h"
#include "play/ui/UIManager.h"

REGISTER_COMPONENT(CameraController);

namespace {

constexpr float kIntroSeconds = 3, kMoveSeconds = 0.5f, kCupVisitSeconds = 1;
constexpr Vec3 kZoom{0.4f, 0.5f, 0.5f};  // of the following distance
constexpr Vec3 kClearRotation{5.5f, -90, 0};
constexpr float kClearDistance = 30;
constexpr float kLowestWatchedY = -20;  // in the super-ball view

Node* Player() { return GameManager::Instance->_player->node; }

}  // namespace

void CameraController::Describe(Fields& fields) {
  fields.FIELD(_distance).FIELD(_originPos).FIELD(_movespeed).FIELD(_playerClearY).FIELD(_drawPos);
  fields.FIELD(IsFollowCamera).FIELD(_bonusStageColor);
}

void CameraController::OnCreate() {
  Instance = this;
  _camera = node->Get<Camera>();
  _firstPos = node->Position();
  // Keeps the placed camera's tilt about x alone, without its turn about y or z.
  _followrotation = FromEuler({node->Euler().x, 0, 0});
}

void CameraController::MoveTo(Vec3 position, Vec3 euler, float seconds, Action arrived) {
  TweenManager* tweens = TweenManager::GetSharedInstance();
  // The callback goes with the position tween only, so one arrival is reported for the pair.
  tweens->PositionEase(node, EaseType::Linear, position, seconds, false, false, std::move(arrived));
  tweens->RotationEase(node, EaseType::Linear, FromEuler(euler), seconds, false);
}

void CameraController::StartCamera() {
  node->SetPosition(_firstPos);
  IsFollow = isSuperballFollower = false;
  MoveTo(Player()->Position() + _originPos, kPlayRotation, kIntroSeconds,
         Guard([] { UIManager::Instance->StageReady(); }));
}

void CameraController::CameraFollow(Node* target) {
  _target = target;
  IsFollow = true;
  IsZoom = false;
}

void CameraController::RivalCameraIn(Node* target) {
  // Repeated calls for the same target must not reach CameraFollow, which would clear IsZoom each
  // time.
  if (_target != target) CameraFollow(target);
}

void CameraController::PlayerZoom() { _target = Player(); }

void CameraController::RivalZoom() { _target = GameManager::Instance->_rivalplayer->node; }

void CameraController::OnLateFrame() {
  if (!_target || !MatchState::IsPlaying()) return;
  const Vec3 target = _target->Position();
  if (IsFollow) {
    // The part of the remaining way covered in this frame: speed 5 and a 0.02 s frame give 0.1.
    // The clamp keeps a long frame from carrying the camera past its goal.
    const float share = Clamp01(_movespeed * Clock::Delta());
    node->SetPosition(Lerp(node->Position(), target + (IsZoom ? _distance * kZoom : _distance), share));
    node->SetRotation(glm::slerp(node->Rotation(), IsFollowCamera ? _followrotation : FromEuler(kPlayRotation), share));
  } else if (isSuperballFollower && target.y > kLowestWatchedY) {
    node->LookAt(target);
  }
}

void CameraController::OriginSetting() {
  IsFollow = isSuperballFollower = false;
  UIManager::Instance->ShowLookIcon(false);
  MoveTo(Player()->Position() + _originPos, kPlayRotation, kMoveSeconds);
}

void CameraController::PlayerClearZone() {
  MoveTo(Player()->Position() + Vec3(kClearDistance, _playerClearY, 0), kClearRotation, kMoveSeconds);
  UIManager::Instance->ShowLookIcon(false);
}

void CameraController::SuperBallCamera() {
  // OnLateFrame asks for IsFollow first, so this look-at works only while IsFollow is off.
  isSuperballFollower = true;
  MoveTo({_originPos.x, _originPos.y, _drawPos->Position().z}, kPlayRotation, kMoveSeconds);
}

void CameraController::MagneticZoomCamera() { Start(VisitCup()); }

Routine CameraController::VisitCup() {
  MoveTo(GameManager::Instance->_player->goalChecker->node->Position() + _distance, kPlayRotation, kMoveSeconds);
  // The tween takes 0.5 s of these 1.5 s, which leaves one second at the cup.
  co_await Seconds(kMoveSeconds + kCupVisitSeconds);
  MoveTo(_originPos, kPlayRotation, kMoveSeconds);
}

void CameraController::SetBonusStageColor() { _camera->background = _bonusStageColor; }

void CameraController::CameraShake() { Start(Shake(0.5f, 0.2f)); }

Routine CameraController::Shake(float amount, float seconds) {
  const Vec3 rest = node->Position();
  for (float time = 0; time <= seconds; time += Clock::Delta()) {
    const float turn = glm::radians(Random::Range(0.f, 360.f));
    // The square root spreads the points evenly over the disc, where a plain random radius would
    // crowd them at the middle. Each offset starts from rest, so the steps do not add up to a
    // drift.
    node->SetPosition(rest + Vec3(std::cos(turn), std::sin(turn), 0) * std::sqrt(Random::Value()) * amount);
    co_await NextFrame();
  }
  node->SetPosition(rest);
}

void CameraController::DelayFollow(float seconds) {
  After(seconds, [this] {
    IsFollow = true;
    Clock::SetScale(1);
  });
}
