/*
 * Carries a ball through one shot and detects its end. Ready frees the body, Shot launches it, and
 * OnFrame then watches for a fall out of bounds or for rest. Either one leads to Die, which marks
 * the shot as over and tells the golfer. BallReset and BallStop both hold the body still, the
 * first ready for a new shot on the tee and the second with the shot closed.
 */
#include "play/shot/Ball.h"

#include "engine/render/Mesh.h"
#include "engine/render/WorldLine.h"
#include "foundation/GameSoundController.h"
#include "play/course/Layers.h"
#include "play/director/AIPlayController.h"
#include "play/shot/BasePlayer.h"
#include "play/shot/CameraController.h"
#include "play/shot/GoalChecker.h"
#include "play/shot/MatchState.h"

REGISTER_COMPONENT(Ball);

namespace {

constexpr float kRestSpeed = 1, kRestDelay = 2;
constexpr float kZoomSpeed = 2, kZoomDistance = 15;  // on the floor; from the cup
constexpr float kQuietestHit = 5, kFullVolumeSpeed = 20, kLoudestHit = 0.8f;

void Replay(Node* effect) {
  if (!effect) return;
  // Switched off first, so that an effect still on from the last shot starts over.
  effect->SetActive(false);
  effect->SetActive(true);
}

}  // namespace

void Ball::Describe(Fields& fields) {
  fields.FIELD(_floorLayerMask).OPTIONAL_FIELD(_fxShotObject).OPTIONAL_FIELD(_fxSuperShotObject);
  fields.OPTIONAL_FIELD(basePlayer).Carry(_resetPosition, IsPlayerBall, IsBallonIgnore, IsWindIgnore);
}

void Ball::OnCreate() {
  rigidBody = node->Get<Body>();
  Layers::SetUp();
}

// Undoes Hold, which leaves the body kinematic and without gravity, so it has to come before Shot.
void Ball::Ready() {
  rigidBody->Halt();
  rigidBody->kinematic = false;
  rigidBody->useGravity = true;
}

void Ball::Shot(Vec3 euler, float force) {
  // The turn comes first because the force follows the node's new forward direction.
  node->SetEuler(euler);
  rigidBody->AddForce(node->Forward() * force);
  Replay(_fxShotObject);
  ClearTrail();
  isFire = true;
}

void Ball::OnFrame() {
  if (!isFire || IsBallDeath || !MatchState::IsPlaying()) return;
  if (node->Position().y < kOutOfBoundsY) return Die();
  // isEndCheck keeps a slow ball from starting another check each frame. While one is pending, the
  // zoom test below still runs.
  if (rigidBody->Speed() <= kRestSpeed && !isEndCheck) {
    restCheck = Start(ConfirmRest());
  } else if (CameraController::Instance && WantsZoom()) {
    CameraController::Instance->IsZoom = true;
  }
}

bool Ball::IsOnFloor() const {
  return !PhysicsWorld::Main().OverlapSphere(node->Position(), node->Get<Collider>()->radius, _floorLayerMask).empty();
}

// On the floor only a low speed counts, even right beside the cup; in the air only the distance to
// the cup does.
bool Ball::WantsZoom() const {
  if (!IsPlayerBall || IsSuperBall || MatchState::IsShootOut()) return false;
  if (IsOnFloor()) return rigidBody->Speed() <= kZoomSpeed;
  const GoalChecker* cup = basePlayer->goalChecker;
  return cup && glm::distance(node->Position(), cup->node->Position()) <= kZoomDistance;
}

// A ball at the top of a lob is slow too, so it has to be slow twice.
Routine Ball::ConfirmRest() {
  isEndCheck = true;
  co_await Seconds(kRestDelay);
  // Cleared before the verdict, so a ball that has picked up speed again can be checked anew when
  // it next slows down.
  isEndCheck = false;
  if (rigidBody->Speed() <= kRestSpeed && MatchState::IsPlaying() && !IsBallDeath) Die();
}

void Ball::Die() {
  // Set before the call, because the golfer may tee the ball up again within it, and BallReset
  // clears this flag. An extra ball does not report; its golfer looks at the flag each frame.
  IsBallDeath = true;
  if (basePlayer && !IsSuperBall) basePlayer->OnBallDeath();
}

void Ball::Hold() {
  // A check left over from this shot could otherwise end the next one. A stopped routine does not
  // get to clear isEndCheck itself, so that is done here.
  Stop(restCheck);
  isEndCheck = false;
  if (!rigidBody) rigidBody = node->Get<Body>();  // a hidden ball may not have been created yet
  rigidBody->Halt();
  rigidBody->kinematic = true;
  rigidBody->useGravity = false;
  if (_fxSuperShotObject) _fxSuperShotObject->SetActive(false);
}

void Ball::BallReset() {
  Hold();
  node->SetPosition(_resetPosition);
  node->SetRotation(kNoRotation);
  ClearTrail();
  FreezeChange(false);
  IsBallDeath = isFire = false;
  SetEnabled(true);
}

void Ball::BallStop() {
  Hold();
  IsBallDeath = true;
  // These exemptions last for one shot. They end here and not in BallReset, so one granted on the
  // tee survives another reset.
  IsBallonIgnore = IsWindIgnore = false;
  SetEnabled(false);
}

// True frees movement along x and false locks it, which keeps the ball in its plane.
void Ball::FreezeChange(bool isFreezeNone) { rigidBody->lockPosition = {.x = !isFreezeNone}; }

void Ball::SetMaterial(MaterialRef material) { node->Get<Mesh>()->SetMaterial(std::move(material)); }

void Ball::ShowSuperBallFX() { Replay(_fxSuperShotObject); }

void Ball::ClearTrail() {
  if (Trail* trail = node->Get<Trail>()) trail->Clear();
}

Ball* Ball::Of(const Contact& contact) { return contact.HasTag("Ball") ? contact.node->Get<Ball>() : nullptr; }

void Ball::SetOff(Common::GimmickType piece) {
  if (!IsPlayerBall && AIPlayController::Instance) AIPlayController::Instance->AIShotIndexPlus(piece);
  setOff.Emit(piece);
}

void Ball::PlaySound(const char* key, float volume) const {
  if (IsPlayerBall || MatchState::IsPlayerFinished()) GameSoundController::PlayEffect(key, volume);
}

void Ball::OnCollisionEnter(const Contact& contact) {
  const float speed = rigidBody->Speed();
  if (contact.HasTag("Floor") && speed >= kQuietestHit) {
    // Volume grows with speed up to a cap: 5 gives 0.25, 10 gives 0.5, and 16 or more gives 0.8.
    // Slower hits make no sound.
    PlaySound("ballfloor", std::min(speed / kFullVolumeSpeed, kLoudestHit));
  }
}
