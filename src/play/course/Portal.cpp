/*
 * The entrance's trigger reports the portal to the ball, then hands it to the wired exit, which
 * moves and launches it within the same call.
 */
#include "play/course/Portal.h"

#include "engine/animation/Animator.h"
#include "play/shot/Ball.h"

REGISTER_COMPONENT(PortalInObject);
REGISTER_COMPONENT(PortalOutObject);

void PortalInObject::Describe(Fields& fields) { fields.FIELD(portalroutobject); }

void PortalInObject::OnTriggerEnter(const Contact& contact) {
  Ball* ball = Ball::Of(contact);
  if (!ball) return;
  ball->SetOff(Common::GimmickType::Portal);
  ball->PlaySound("portal");
  if (Animator* gulp = node->Get<Animator>()) gulp->Play();
  portalroutobject->PortalOutFire(ball);
}

void PortalOutObject::Describe(Fields& fields) { fields.FIELD(power); }

void PortalOutObject::PortalOutFire(Ball* ball) {
  ball->IsWindIgnore = true;
  ball->node->SetPosition(node->Position());
  ball->node->SetRotation(node->Rotation());
  ball->ClearTrail();
  ball->rigidBody->Halt();
  // Set after Halt, which would otherwise cancel the launch; an unrotated exit with power 5 gives
  // (0, 5, 0).
  ball->rigidBody->velocity = node->Up() * power;
  if (Animator* recoil = node->Get<Animator>()) recoil->Play();
}
