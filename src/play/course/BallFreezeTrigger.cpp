/*
 * Hands isEnter to a ball that enters the area; anything else that enters is ignored.
 */
#include "play/course/BallFreezeTrigger.h"

#include "play/shot/Ball.h"

REGISTER_COMPONENT(BallFreezeTrigger);

void BallFreezeTrigger::Describe(Fields& fields) { fields.FIELD(isEnter); }

void BallFreezeTrigger::OnTriggerEnter(const Contact& contact) {
  if (Ball* ball = Ball::Of(contact)) ball->FreezeChange(isEnter);
}
