/*
 * A ball's first hit takes the wall apart: Loosen moves each brick out from under it, makes it a
 * free body and throws it. The wall's own node follows a second later, while a WallItem on each
 * brick decides later whether that brick goes too.
 */
#include "play/course/GimmickWall.h"

#include "play/course/Layers.h"
#include "play/shot/Ball.h"

REGISTER_COMPONENT(GimmickWall);
REGISTER_COMPONENT(WallItem);
REGISTER_COMPONENT(DestoryObject);

namespace {

constexpr float kShareOfBallSpeed = 0.25f;
constexpr float kBurstPerUnit = 7, kBurstUp = 9;  // speeds; the first grows with the distance from the middle
constexpr float kBrickLife = 5, kFallingSpeed = 3;

}  // namespace

void GimmickWall::OnCollisionEnter(const Contact& contact) {
  Ball* ball = Ball::Of(contact);
  // The layer doubles as the mark of a broken wall. It is set before anything else, so a later
  // contact cannot burst the wall twice.
  if (!ball || node->layer == Layers::kBrokenWall) return;
  node->layer = Layers::kBrokenWall;
  for (Body* brick : node->GetAllInChildren<Body>()) Loosen(*brick, contact.relativeVelocity);
  node->Destroy(1);
  ball->SetOff(Common::GimmickType::Wall);
  ball->PlaySound("wall_break");
}

void GimmickWall::Loosen(Body& brick, Vec3 ballVelocity) {
  const float aside = brick.node->Position().x - node->Position().x;
  brick.node->layer = Layers::kRubble;
  // The brick must leave the wall's subtree, or it would go with the wall.
  brick.node->SetParent(node->Parent());
  brick.node->Get<Collider>()->trigger = false;
  brick.node->Add<WallItem>();
  brick.kinematic = false;
  brick.useGravity = true;
  // A brick 2 units to the right of the middle, hit at 20 along z, gets 14 sideways, 9 up and 5
  // along z.
  brick.velocity = ballVelocity * kShareOfBallSpeed + Vec3(aside * kBurstPerUnit, kBurstUp, 0);
  brick.angularVelocity = {brick.node->Position().y - node->Position().y, aside, -aside};
  brick.angularVelocity *= 0.5f;
}

void WallItem::OnStart() {
  After(kBrickLife, [this] {
    // Checked once: a brick at 3 or slower by then stays.
    if (node->Get<Body>()->Speed() > kFallingSpeed) node->Destroy();
  });
}

void DestoryObject::Describe(Fields& fields) { fields.FIELD(destoryTime); }

void DestoryObject::OnStart() { node->Destroy(destoryTime); }
