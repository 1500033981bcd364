/*
 * Chooses and places the target of a shoot-out or lucky-shot map. In a shoot-out MapClientSetting
 * draws a target, applies it locally and describes it in a message, and SetPvPShotOut checks such
 * a message and applies the same target. Both go through ShowVariant or MoveTarget, which keep
 * maptype in step with the choice. Lucky shots draw from the same list of variants through
 * ResetLuckyshotTarget.
 */
#include "play/director/ShootOutStage.h"

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "play/shot/GoalChecker.h"

REGISTER_COMPONENT(ShootOutStage);

std::span<const char* const> EnumNames(ShootOutStage::ShootOutType) {
  // The names follow the order of the enumerators. The array is static because the returned span
  // only points at it.
  static constexpr const char* kNames[] = {"Random", "Custom"};
  return kNames;
}

void ShootOutStage::Describe(Fields& fields) {
  fields.FIELD(playerPosition).FIELD(playerBallCup).OPTIONAL_FIELD(rivalPosition).OPTIONAL_FIELD(rivalBallCup);
  fields.OPTIONAL_FIELD(Goaltransform).OPTIONAL_FIELD(Stair).FIELD(goaltransforms);
  fields.FIELD(cameraPosition).FIELD(shootOutType).FIELD(AIDataValue);
}

std::string ShootOutStage::ShootTypeClientSetting(const std::string& mapName) {
  return nlohmann::json{{"mapname", mapName}}.dump();
}

std::string ShootOutStage::MapClientSetting(const std::string& mapName) {
  nlohmann::ordered_json message{{"mapname", mapName}};
  if (Random::Range(0, 2) == 1 && !goaltransforms.empty()) {
    const int index = Random::Range(0, static_cast<int>(goaltransforms.size()));
    ShowVariant(index);
    message["index"] = std::to_string(index);
  } else {
    // Range(0, 4) draws 0 to 3, so z is 40, 64, 88 or 112.
    const float z = kNearestTarget + kTargetStep * Random::Range(0, kTargetPlaces);
    MoveTarget(z);
    message["lpos"] = fmt::format("{}", z);
  }
  // maptype is set by the branch taken above, so it must be read after it.
  message["maptype"] = std::to_string(maptype);
  return message.dump();
}

bool ShootOutStage::SetPvPShotOut(const OV::Data::Reply& message) {
  if (message.Int("maptype") != 0) {
    const int index = message.Int("index");
    if (index < 0 || index >= std::ssize(goaltransforms)) return false;
    ShowVariant(index);
    return true;
  }
  const double z = message["lpos"].Number();
  // The negated test also turns away NaN. Any z from 40 to 112 passes, not just the four drawn
  // places.
  if (!(z >= kNearestTarget && z <= kNearestTarget + kTargetStep * (kTargetPlaces - 1))) return false;
  MoveTarget(static_cast<float>(z));
  return true;
}

// The index is not checked here; callers must keep it inside goaltransforms. Hiding the old target
// before showing the new one leaves the target visible even when both are the same.
void ShootOutStage::ShowVariant(int index) {
  Goaltransform->SetActive(false);
  if (Stair) Stair->SetActive(true);
  Goaltransform = goaltransforms[index];
  Goaltransform->SetActive(true);
  maptype = 1;
}

void ShootOutStage::MoveTarget(float localZ) {
  const Vec3 position = Goaltransform->LocalPosition();
  Goaltransform->SetLocalPosition({position.x, position.y, localZ});
  maptype = 0;
}

void ShootOutStage::ResetLuckyshotTarget() {
  std::vector<Node*> others;
  for (Node* target : goaltransforms) {
    // Leaving out the current target prevents the same one twice in a row. If it is the only one,
    // it stays.
    if (target != Goaltransform) others.push_back(target);
  }
  if (!others.empty()) {
    if (Goaltransform) Goaltransform->SetActive(false);
    for (Node* target : others) target->SetActive(false);
    Goaltransform = others[Random::Range(0, static_cast<int>(others.size()))];
    Goaltransform->SetActive(true);
  }
  if (const GoalChecker* cup = Goaltransform->GetInChildren<GoalChecker>(true)) {
    luckyShotTrackItems = cup->luckyShotTrackItems;
  }
}
