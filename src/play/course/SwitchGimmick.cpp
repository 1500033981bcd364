/*
 * A hit or a remote call presses the button, which swaps its look and colliders and runs the wired
 * gimmicks. A ball's press also records its golfer and the stroke count at which the button may
 * rise. Reset checks that count, restores the look saved on creation and resets the wired pieces.
 */
#include "play/course/SwitchGimmick.h"

#include "engine/render/Mesh.h"
#include "foundation/TweenManager.h"
#include "play/course/Sign.h"
#include "play/course/SwitchConectGimmick.h"
#include "play/director/AIPlayController.h"
#include "play/director/GameManager.h"
#include "play/shot/Ball.h"
#include "play/shot/BasePlayer.h"

REGISTER_COMPONENT(SwitchGimmick);

void SwitchGimmick::Describe(Fields& fields) {
  fields.FIELD(_meshrenderer).FIELD(_label).FIELD(rootCollider).FIELD(btnCollider).FIELD(_gimmicks);
  fields.FIELD(_onColor).FIELD(pressText).FIELD(downY).FIELD(IsTurnResetGimmick);
}

void SwitchGimmick::OnCreate() {
  originText = _label->GetText();
  _originColor = _meshrenderer->tint;
  originPosy = _meshrenderer->node->LocalPosition().y;
}

void SwitchGimmick::OnCollisionEnter(const Contact& contact) {
  if (ison || contact.HasTag("Wall")) return;
  if (Ball* ball = Ball::Of(contact)) return RemoteOn(ball);
  Press();
}

void SwitchGimmick::RemoteOn(Ball* ball) {
  player = ball->basePlayer;
  player->switchGimmick = this;
  // One more stroke makes it due: pressed at a count of 3, it stays down until the count is 4.
  ResetShotCount = player->ShotCount + 1;
  ball->SetOff(Common::GimmickType::SwitchGimmick);
  ball->PlaySound("switch");
  Press();
}

void SwitchGimmick::Press() {
  Show(true);
  for (const auto& wired : _gimmicks) wired->OnAction();
}

void SwitchGimmick::Reset() {
  // Only a ball's press sets the player, so a button that no ball has pressed yet stays as it is.
  if (!player || player->ShotCount < ResetShotCount || !node->IsActiveInScene()) return;
  Show(false);
  for (const auto& wired : _gimmicks) wired->OnReset();
  if (!player->IsPlayer && AIPlayController::Instance && !GameManager::Instance->IsPvP) {
    // The wired pieces are back, so the computer rival's plan goes back one step too.
    AIPlayController::Instance->ShotIndexPrev();
  }
}

void SwitchGimmick::Show(bool pressed) {
  ison = pressed;
  _meshrenderer->tint = pressed ? _onColor : _originColor;
  _label->SetText(pressed ? pressText : originText);
  rootCollider->SetEnabled(!pressed);
  btnCollider->SetEnabled(pressed);
  Vec3 place = _meshrenderer->node->LocalPosition();
  place.y = pressed ? downY : originPosy;
  TweenManager::GetSharedInstance()->PositionEase(_meshrenderer->node, EaseType::Linear, place, 0.3f, true);
}
