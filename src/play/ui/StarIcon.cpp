/*
 * Pops a star and its coin from nothing, the coin also rising 50 units. OnCreate notes the coin's
 * place before a pop can move it, and ShowStar can then be repeated.
 */
#include "play/ui/StarIcon.h"

#include "play/ui/Display.h"

using namespace Display;

REGISTER_COMPONENT(StarIcon);

void StarIcon::Describe(Fields& fields) {
  fields.FIELD(starfrobj).FIELD(coinpopupObj).Carry(coinRest).ACTION(ShowStar);
}

void StarIcon::OnCreate() { coinRest = coinpopupObj->LocalPosition(); }

void StarIcon::ShowStar() {
  constexpr float kCoinRise = 50;
  TweenManager* tweens = TweenManager::GetSharedInstance();
  for (const auto& [part, scale] : {std::pair{starfrobj, 1.2f}, {coinpopupObj, 2.f}}) {
    // A tween left from an earlier pop would otherwise go on scaling the part against the new one.
    tweens->RemoveEaseStop(part);
    part->SetLocalScale(0);
    part->SetActive(true);
    tweens->ScaleEase(part, EaseType::EaseOutBack, Vec3(scale), 0.3f);
  }
  // Each pop rises from where the coin rests, not from where the last one left it.
  coinpopupObj->SetLocalPosition(coinRest);
  tweens->PositionEase(coinpopupObj, EaseType::Linear, coinRest + kUp * kCoinRise, 0.5f, true);
}
