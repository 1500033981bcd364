/*
 * Each frame scans the radius for fired balls, brakes the slow ones and triggers on the first that
 * has nearly stopped. Triggering halts that ball, runs the wired gimmicks, shows the ON state and
 * disables the component, which ends the scan. Until then the pad's animation plays while a fired
 * ball is inside.
 */
#include "play/course/SencerItem.h"

#include "engine/animation/Animator.h"
#include "engine/render/Mesh.h"
#include "foundation/TweenManager.h"
#include "play/course/Sign.h"
#include "play/course/SwitchConectGimmick.h"
#include "play/shot/Ball.h"

REGISTER_COMPONENT(SencerItem);

namespace {

constexpr float kBrakingSpeed = 2, kStoppedSpeed = 0.5f;
constexpr float kBrake = 0.7f;  // what a frame leaves of the speed

}  // namespace

void SencerItem::Describe(Fields& fields) {
  fields.Add("Gimmick_Sencer", pad).FIELD(_label).OPTIONAL_FIELD(aniMation).FIELD(_gimmicks);
  fields.FIELD(_onColor).FIELD(ballmask).FIELD(radius);
}

void SencerItem::OnFrame() {
  bool occupied = false;
  for (const Collider* inside : PhysicsWorld::Main().OverlapSphere(node->Position(), radius, ballmask)) {
    Ball* ball = inside->node->Get<Ball>();
    if (!ball || !ball->isFire) continue;
    Body& body = *ball->rigidBody;
    // Speed is read again after braking: a ball at 2 falls to 1.4, 0.98, 0.69 and 0.48 over four
    // frames, and the fourth triggers.
    if (body.Speed() <= kBrakingSpeed) body.velocity *= kBrake;
    if (body.Speed() <= kStoppedSpeed) return Trigger(*ball);
    occupied = true;
  }
  Pulse(occupied);
}

void SencerItem::Pulse(bool on) {
  if (!aniMation || aniMation->IsPlaying() == on) return;
  on ? aniMation->Play() : aniMation->Stop();
}

void SencerItem::Trigger(Ball& ball) {
  ison = true;
  ball.SetOff(Common::GimmickType::Senser);
  ball.PlaySound("sensor");
  ball.rigidBody->Halt();
  for (const auto& wired : _gimmicks) wired->OnAction();

  Pulse(false);
  pad->tint = _onColor;
  _label->SetText("ON");
  TweenManager::GetSharedInstance()->ScaleEase(_label->node, EaseType::EaseOutBack, Vec3(1.1f), 0.3f);
  SetEnabled(false);
}
