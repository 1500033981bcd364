/*
 * Chains two tweens through their end handlers: a burst to a random point, then the flight to the
 * target, after which the gem is hidden or destroyed. The burst can also run alone, with the
 * flight started later by a separate call.
 */
#include "foundation/effects/RandomGemEffect.h"

#include "engine/core/Random.h"
#include "foundation/TweenManager.h"

REGISTER_COMPONENT(RandomGemEffect);

namespace {

constexpr float kBurstSeconds = 0.6f;
constexpr float kFlightSeconds = 0.55f;

}  // namespace

void RandomGemEffect::Describe(Fields& fields) { fields.FIELD(angle).FIELD(moveradius).FIELD(isDisable); }

// Taken once, so a later burst is also measured from here, wherever the flight has left the node.
void RandomGemEffect::OnCreate() { beginPosition = node->LocalPosition(); }

void RandomGemEffect::Show(Vec3 targetpos) {
  Burst(Guard([this, targetpos] { TargetGo(targetpos); }));
}

void RandomGemEffect::ShowReady() { Burst({}); }

void RandomGemEffect::Burst(Action then) {
  // Direction 0 with a length of 40 ends 40 units along x from beginPosition.
  const float direction = Random::Range(0.f, angle);
  WayPoint_End =
      beginPosition + Vec3(std::cos(direction), std::sin(direction), 0) * Random::Range(moveradius.x, moveradius.y);
  // The `true` makes this leg local, as beginPosition is; the flight passes false because its
  // target is in the world.
  TweenManager::GetSharedInstance()->PositionEase(node, EaseType::EaseOutBack, WayPoint_End, kBurstSeconds, true, false,
                                                  std::move(then));
}

void RandomGemEffect::TargetGo(Vec3 target) {
  TweenManager::GetSharedInstance()->PositionEase(node, EaseType::EaseOutSine, target, kFlightSeconds, false, false,
                                                  Guard(&RandomGemEffect::GemEnd));
}

void RandomGemEffect::GemEnd() { isDisable ? SetActive(false) : node->Destroy(); }
