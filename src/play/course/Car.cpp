/*
 * A square hit by a ball starts a tween that carries the car forward. isMove stays set until the
 * tween ends or a ray meets something ahead; meanwhile the wheels turn and further hits are
 * ignored.
 */
#include "play/course/Car.h"

#include "engine/core/Clock.h"
#include "engine/physics/PhysicsWorld.h"
#include "foundation/TweenManager.h"
#include "play/shot/Ball.h"

REGISTER_COMPONENT(Car);

namespace {

constexpr float kSquareHit = 0.95f;                   // of the contact normal's z
constexpr float kWheelTurn = 36 * Clock::kFixedStep;  // degrees a frame
constexpr Vec3 kLookOut{0, 5, 0};
constexpr float kLookAhead = 6;

}  // namespace

void Car::Describe(Fields& fields) { fields.FIELD(wheels).FIELD(ftime).FIELD(power); }

void Car::OnCollisionEnter(const Contact& contact) {
  Ball* ball = Ball::Of(contact);
  // The sign of z counts as well as its size: 0.95 lets the normal lean about 18 degrees from the
  // positive z axis, and a hit from the opposite side fails.
  if (!ball || isMove || Normalized(contact.normal).z < kSquareHit) return;
  ball->SetOff(Common::GimmickType::Car);
  ball->PlaySound("car");
  isMove = true;
  // At a relative speed of 20 and a power of 0.5 the car goes 10 units, in the same ftime as any
  // other push.
  const Vec3 end = node->Position() + node->Forward() * glm::length(contact.relativeVelocity) * power;
  TweenManager::GetSharedInstance()->PositionEase(node, EaseType::EaseOutExpo, end, ftime, false, true,
                                                  Guard([this] { isMove = false; }));
}

void Car::OnFrame() {
  if (!isMove) return;
  for (Node* wheel : wheels) wheel->Rotate({kWheelTurn, 0, 0});
  if (!PhysicsWorld::Main().Raycast(node->Position() + kLookOut, node->Forward(), kLookAhead)) return;
  isMove = false;
  TweenManager::GetSharedInstance()->PositionEaseStop(node);
}
