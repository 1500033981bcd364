#include "screens/ranking/RankChange.h"

#include "data/MatchResults.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "foundation/qxJsonTable.h"
#include "shell/popup/PopUpController.h"

REGISTER_COMPONENT(RankChange);

using namespace OV::Data;

void RankChange::Describe(Fields& fields) { fields.FIELD(lightObj).FIELD(rankUpTxt); }

void RankChange::SetInfo() {
  rankUpTxt->SetText("");
  Start(Show(BattleResult::rank_from - BattleResult::rank_to));
}

Routine RankChange::Show(int places) {
  co_await Seconds(3.5f);
  lightObj->SetActive(true);
  SetFx(places);
  Tween::Spin(lightObj, Vec3(0, 0, -360), 2);
  co_await Seconds(2);
  lightObj->SetActive(false);
  rankUpTxt->SetText("");
  if (Handle<PopUpController> popup = PopUpController::Of(this))
    popup->ClosePopup();
  else
    SetActive(false);
}

void RankChange::SetFx(int num) {
  rankUpTxt->node->SetLocalScale(Vec3(0, 0, 1));
  rankUpTxt->SetText(Localized("Ingame_Lang", "RANK_STEP_UP", num));
  Tween::Sequence(this).Wait(0.2f).Append(Tween::Scale(rankUpTxt, 1.2f, 0.2f)).Append(Tween::Scale(rankUpTxt, 1, 0.1f));
}
