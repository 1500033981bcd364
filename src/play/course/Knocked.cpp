/*
 * All three pieces answer only to a ball and play a sound as loud as the impact. SteelBall and
 * Domino also report their kind through SetOff, while Springy starts its animator.
 */
#include "play/course/Knocked.h"

#include "engine/animation/Animator.h"
#include "play/shot/Ball.h"
#include "play/shot/CameraController.h"

REGISTER_COMPONENT(SteelBall);
REGISTER_COMPONENT(Domino);
REGISTER_COMPONENT(Springy);

namespace {

constexpr float kLostY = -100;
constexpr float kFullVolumeSpeed = 25;

// Only the speed along the normal counts, so a graze is nearly silent: 10 gives a volume of 0.4,
// and 25 or more gives 1.
float VolumeOf(const Contact& contact) {
  return Clamp01(std::abs(glm::dot(contact.relativeVelocity, contact.normal)) / kFullVolumeSpeed);
}

}  // namespace

void SteelBall::OnFrame() {
  if (node->Position().y <= kLostY) node->Destroy();
}

void SteelBall::OnCollisionEnter(const Contact& contact) {
  Ball* ball = Ball::Of(contact);
  if (!ball) return;
  ball->SetOff(Common::GimmickType::SteelBall);
  ball->PlaySound("steel_ball", VolumeOf(contact));
}

void Domino::OnCollisionEnter(const Contact& contact) {
  Ball* ball = Ball::Of(contact);
  if (!ball) return;
  // A rival's ball leaves the camera alone, and there may be no camera controller at all.
  if (ball->IsPlayerBall && CameraController::Instance) CameraController::Instance->OriginSetting();
  ball->SetOff(Common::GimmickType::Domino);
  ball->PlaySound("domino", VolumeOf(contact));
}

void Springy::OnCollisionEnter(const Contact& contact) {
  const Ball* ball = Ball::Of(contact);
  if (!ball) return;
  ball->PlaySound("bounce", VolumeOf(contact));
  node->Get<Animator>()->Play();
}
