/*
 * One shared trigger handler lets the first ball through, frees the effect and then calls the
 * piece's own reaction. Three of the reactions destroy the node, while the superball ring hides
 * its idle effect and disables itself. Coin and ring also turn while they wait.
 */
#include "play/course/Pickups.h"

#include "engine/core/Clock.h"
#include "play/course/Movers.h"
#include "play/director/GameManager.h"
#include "play/shot/Ball.h"

REGISTER_COMPONENT(Coin);
REGISTER_COMPONENT(BallonItem);
REGISTER_COMPONENT(MagneticItem);
REGISTER_COMPONENT(SuperballGimmick);

void Pickup::OnTriggerEnter(const Contact& contact) {
  Ball* ball = Ball::Of(contact);
  // The null test comes first, so a contact without a ball leaves the flag alone; the exchange
  // then lets one ball in and turns later ones away.
  if (!ball || std::exchange(taken, true)) return;
  // Detached before OnTaken, which may destroy the node and would take an effect still parented to
  // it along.
  effect->SetParent(nullptr);
  effect->SetActive(true);
  OnTaken(*ball);
}

void Coin::Describe(Fields& fields) { fields.Add("_fx", effect).FIELD(Speed).FIELD(rotateDirection).FIELD(x); }

void Coin::OnFrame() {
  x += Clock::kFixedStep * Speed;
  node->SetEuler(SpinEuler(rotateDirection, x));
}

void Coin::OnTaken(Ball& ball) {
  if (ball.IsPlayerBall && GameManager::Instance) ++GameManager::Instance->AddCoinCount;
  ball.PlaySound("coin");
  node->Destroy();
}

void BallonItem::Describe(Fields& fields) { fields.Add("fxobject", effect); }

void BallonItem::OnTaken(Ball& ball) {
  ball.SetOff(Common::GimmickType::Ballon);
  ball.PlaySound("ballon");
  if (!ball.IsBallonIgnore) ball.rigidBody->Halt();
  node->Destroy();
}

void MagneticItem::Describe(Fields& fields) { fields.Add("getfx", effect); }

// The magnet and the ring are only for show: the burst is all there is to them.
void MagneticItem::OnTaken(Ball&) { node->Destroy(); }

void SuperballGimmick::Describe(Fields& fields) {
  fields.Add("_getFX", effect).FIELD(_ringTrasform).FIELD(_idleFx).FIELD(RotateSpeed);
}

void SuperballGimmick::OnFrame() {
  ringrotval += Clock::Delta() * RotateSpeed;
  _ringTrasform->SetEuler({90, ringrotval, 0});
}

void SuperballGimmick::OnTaken(Ball&) {
  _idleFx->SetActive(false);
  SetEnabled(false);
}
