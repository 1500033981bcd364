/*
 * Show picks the strength and grows the node from nothing to the scale it was created with; Hide
 * shrinks it and switches it off at the end. In between, each frame of play pushes the balls
 * within the radius towards the centre.
 */
#include "play/course/MagneticUse.h"

#include "engine/core/Clock.h"
#include "foundation/TweenManager.h"
#include "play/shot/Ball.h"
#include "play/shot/MatchState.h"

REGISTER_COMPONENT(MagneticUse);

namespace {

struct Strength {
  float radius, forceFactor;
};
constexpr Strength kBig{22, 150}, kNormal{14, 120};
constexpr float kBigModel = 1.2f, kBigEffect = 2;  // scales
constexpr float kGrowSeconds = 0.3f;

}  // namespace

void MagneticUse::Describe(Fields& fields) {
  fields.FIELD(radius).FIELD(forceFactor).FIELD(ballmask).FIELD(magneticObj).FIELD(magneticFXObj);
}

// Taken before a tween changes the scale, since Show needs the full size to grow back to.
void MagneticUse::OnCreate() { fullScale = node->LocalScale(); }

void MagneticUse::SetType(int type) {
  Magnetictype = type;
  const bool big = type == kBigMagnet;
  radius = (big ? kBig : kNormal).radius;
  forceFactor = (big ? kBig : kNormal).forceFactor;
  if (!big) return;
  magneticObj->SetLocalScale(magneticObj->LocalScale() * kBigModel);
  magneticFXObj->SetLocalScale(magneticFXObj->LocalScale() * kBigEffect);
}

void MagneticUse::Show(int type) {
  // The exchange sets the flag and returns its old value, so a magnet already on show skips the
  // growing below.
  if (std::exchange(isShow, true)) {
    if (type == kBigMagnet && Magnetictype != kBigMagnet) SetType(type);
    return;
  }
  SetType(type);
  SetActive(true);
  node->SetLocalScale(0);
  // A shrink left running by Hide would work against the growth and switch the magnet off at its
  // end.
  TweenManager::GetSharedInstance()->RemoveEaseStop(node);
  TweenManager::GetSharedInstance()->ScaleEase(node, EaseType::EaseOutBack, fullScale, kGrowSeconds);
}

void MagneticUse::Hide() {
  isShow = false;
  if (!IsActive()) return;
  TweenManager::GetSharedInstance()->ScaleEase(node, EaseType::EaseOutBack, Vec3(0), kGrowSeconds,
                                               Guard([this] { SetActive(false); }));
}

void MagneticUse::OnFrame() {
  if (!MatchState::IsPlaying()) return;
  const Vec3 center = node->Position();
  for (const Collider* inside : PhysicsWorld::Main().OverlapSphere(center, radius, ballmask)) {
    const Ball* ball = inside->node->Get<Ball>();
    // The offset is not normalized, so the pull grows with distance: the normal magnet, 10 units
    // away in a frame of 0.02 seconds, adds 24.
    if (ball) ball->rigidBody->AddForce(Clock::Delta() * forceFactor * (center - ball->node->Position()));
  }
}
