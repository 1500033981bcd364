/*
 * Collects the moving parts of a hole from its player and rival zones and sets the hole's wind.
 * The wind area is found on creation, and the gimmicks are gathered at start into lists that other
 * match code reads.
 */
#include "play/director/Stage.h"

#include "engine/scene/Fields.h"
#include "play/course/MoveGimmick.h"
#include "play/course/SwitchGimmick.h"
#include "play/course/WindArea.h"
#include "play/director/GameManager.h"
#include "play/shot/GoalChecker.h"

REGISTER_COMPONENT(StageZone);
REGISTER_COMPONENT(Stage);

namespace {

template <class Piece>
std::vector<Handle<Piece>> PiecesOf(const StageZone& zone) {
  const std::vector<Piece*> pieces = zone.node->GetAllInChildren<Piece>(true);
  return {pieces.begin(), pieces.end()};
}

}  // namespace

void StageZone::Describe(Fields& fields) { fields.OPTIONAL_FIELD(goalChecker); }

void StageZone::OnCreate() {
  // A goal checker named in the stage file wins; the search only fills a gap.
  if (!goalChecker) goalChecker = node->GetInChildren<GoalChecker>(true);
}

void Stage::Describe(Fields& fields) {
  fields.FIELD(playerZones).FIELD(rivalZones).FIELD(stageLife).FIELD(cameraPosition).FIELD(AIDataValue);
  fields.FIELD(windType).FIELD(windDirection).FIELD(windPower);
  fields.FIELD(worldwindType).FIELD(WorldwindDirection).FIELD(WorldwindPower);
}

void Stage::OnCreate() { windArea = node->GetInChildren<WindArea>(true); }

void Stage::OnStart() {
  playerMoveGimmicks = PiecesOf<MoveGimmick>(*playerZones);
  // The order matters: RivalEvents::ReplayShot matches the numbered platform states of a shot to
  // this list by index.
  rivalMoveGimmicks = PiecesOf<MoveGimmick>(*rivalZones);
  playerSwitchGimmicks = PiecesOf<SwitchGimmick>(*playerZones);
  rivalSwitchGimmicks = PiecesOf<SwitchGimmick>(*rivalZones);
}

void Stage::WindSetting() {
  if (!windArea) return;
  const bool isTour = GameManager::Instance->IsWorldShipStage;
  // The tour has its own set of wind values. If the set in use says Random, its direction and
  // power are ignored.
  if ((isTour ? worldwindType : windType) == Common::WindType::Random) {
    windArea->WindInit();
  } else if (isTour) {
    windArea->WindCustomSetting(WorldwindDirection, WorldwindPower);
  } else {
    windArea->WindCustomSetting(windDirection, windPower);
  }
}
