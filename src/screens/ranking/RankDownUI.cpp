/*
 * Shows a banner with the number of places lost, growing it in and shrinking it away after about
 * three seconds. Open writes the text and starts the timed routine.
 */
#include "screens/ranking/RankDownUI.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "foundation/TweenManager.h"
#include "foundation/qxJsonTable.h"

REGISTER_COMPONENT(RankDownUI);

void RankDownUI::Describe(Fields& fields) { fields.FIELD(banner).FIELD(rankText); }

void RankDownUI::Open(int num) {
  SetActive(true);
  banner->SetActive(true);
  rankText->SetText(Localized("Ingame_Lang", "RANK_STEP_DOWN", num));
  Start(openstep());
}

Routine RankDownUI::openstep() {
  TweenManager& tweens = *TweenManager::GetSharedInstance();
  banner->SetLocalScale(0);
  banner->SetActive(true);
  tweens.ScaleEase(banner, EaseType::EaseOutBack, Vec3(1), 0.3f);
  co_await Seconds(3);
  tweens.ScaleEase(banner, EaseType::Linear, Vec3(0), 0.3f);
  // Slightly longer than the 0.3 second shrink, so the banner is switched off after it has
  // vanished.
  co_await Seconds(0.4f);
  banner->SetActive(false);
}
