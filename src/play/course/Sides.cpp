/*
 * Both components work once, on creation: one tints meshes by the side it stands on, the other
 * loads the plan named after its node into the stage there.
 */
#include "play/course/Sides.h"

#include "engine/render/Mesh.h"
#include "play/director/ShootOutStage.h"
#include "play/director/Stage.h"

REGISTER_COMPONENT(SideColor);
REGISTER_COMPONENT(RivalPlan);

bool IsOnRivalSide(const Node& piece) {
  // Climbs from the piece through its ancestors; reaching the root without a match gives false,
  // which SideColor treats as the player's.
  return piece.name == "Rival" || (piece.Parent() && IsOnRivalSide(*piece.Parent()));
}

void SideColor::Describe(Fields& fields) { fields.FIELD(player).FIELD(rival); }

void SideColor::OnCreate() {
  for (Mesh* mesh : node->GetAllInChildren<Mesh>(true)) mesh->tint = IsOnRivalSide(*node) ? rival : player;
}

void RivalPlan::Describe(Fields& fields) { fields.FIELD(first); }

std::vector<AIDataValue> RivalPlan::Load(const std::string& hole) {
  return LoadData<std::vector<AIDataValue>>(PathOf(hole)).value_or(std::vector<AIDataValue>());
}

void RivalPlan::OnCreate() {
  if (Stage* hole = node->Get<Stage>()) hole->AIDataValue = Load(node->name);
  if (ShootOutStage* map = node->Get<ShootOutStage>()) map->AIDataValue = Load(node->name);
}
