/*
 * Shoots the wanted holes among the stage prefabs, one picture each, and one more for each further
 * target of a lucky shot hole. Show puts up the zone's backdrop, the hole, and a ball with a
 * golfer on each of two tees, then places the play camera. It fills the current scene, so the set
 * makes a Studio before calling it. The loop runs for a moment before each shot, so that what was
 * just placed or moved can settle.
 */
#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Loop.h"
#include "gallery/Gallery.h"
#include "play/director/PlayerDataController.h"
#include "play/director/ShootOutStage.h"
#include "play/director/Stage.h"
#include "play/director/StageTables.h"
#include "play/shot/BasePlayer.h"
#include "play/shot/CameraController.h"

namespace {

constexpr int kStadiums = 6;
constexpr Vec3 kTees[] = {{0, 0, 0}, {-28, 0, 0}};
constexpr Vec3 kStance{-4.5f, 0, 0};

bool IsLuckyShotMap(const std::string& name) {
  const std::optional<LuckyShotData> table = LuckyShotData::Load();
  return table && std::ranges::count(table->maps, name);
}

// That of the lucky shot, or of the first stadium which plays it.
int ZoneOf(const std::string& hole) {
  // IsLuckyShotMap answers true only when the table could be loaded, which is why its value is
  // read here without a test.
  if (IsLuckyShotMap(hole)) return LuckyShotData::Load()->zoningIndex;
  for (int number = 1; number <= kStadiums; ++number) {
    const std::optional<StageNameData> stadium = StageNameData::Load(number);
    if (stadium && (std::ranges::count(stadium->stagename, hole) || std::ranges::count(stadium->shootoutname, hole))) {
      return stadium->zoningIndex;
    }
  }
  // A hole that no table names is still drawn, with the look of zone 1.
  return 1;
}

Node* Show(const std::string& name) {
  const ZoningData zones = ZoningData::Load();
  const ZoningSet& look = zones.Look(ZoneOf(name));
  look.bgobject.Instantiate();
  Node* hole = LoadStagePrefab(name).Instantiate();
  for (Mesh* mesh : hole->GetAllInChildren<Mesh>(true)) {
    if (mesh->node->tag == "Zoning") mesh->SetMaterial(look.wallMaterial);
  }
  int golfer = 0;
  for (const Vec3& tee : kTees) {
    Template::Load("Ball").Instantiate(tee + kUp, kNoRotation);
    // The count goes up before it is used, so the first tee asks for golfer 1 and the second for
    // golfer 2, both with 1 as the second argument.
    const Node* figure = PlayerDataController::GetSkinPlayerObj(++golfer, 1).Instantiate(tee + kStance, kNoRotation);
    if (BasePlayer* player = figure->Get<BasePlayer>()) player->ReadyPlayer();
  }

  Template::Load("PlayCamera").Instantiate();
  const Stage* stage = hole->Get<Stage>();
  Node* camera = CameraController::Instance->node;
  // The hole must carry a Stage or, failing that, a ShootOutStage. Its camera position is measured
  // from the golfer's stance, 4.5 to the side of the tee, and not from the tee itself.
  camera->SetPosition(kStance + (stage ? stage->cameraPosition : hole->Get<ShootOutStage>()->cameraPosition));
  camera->SetEuler(CameraController::kPlayRotation);
  return hole;
}

}  // namespace

GALLERY_SET(hole) {
  for (const std::string& path : Assets::List("StagePrefabs", ".json")) {
    // Keeps what follows the first slash. A path without one stays whole, because npos + 1 wraps
    // round to 0.
    const std::string name = path.substr(path.find('/') + 1);
    // Asked before the Studio is made, so a hole that is not wanted costs no loading.
    if (!Gallery::IsWanted("hole_" + name)) continue;
    Studio studio;
    Node* hole = Show(name);
    // The lucky shot moves its flag off the first target before the first ball, and after each ball on one.
    ShootOutStage* luckyShot = IsLuckyShotMap(name) ? hole->Get<ShootOutStage>() : nullptr;
    if (luckyShot) luckyShot->ResetLuckyshotTarget();
    Loop::Run(0.5f);
    Gallery::Shoot("hole_" + name);
    // Target 1 is in the picture above, so three goal transforms give the suffixes _2 and _3. For
    // other holes the null test ends the loop before the transforms are read.
    for (int target = 2; luckyShot && target <= std::ssize(luckyShot->goaltransforms); ++target) {
      luckyShot->ResetLuckyshotTarget();
      Loop::Run(0.1f);
      Gallery::Shoot(fmt::format("hole_{}_{}", name, target));
    }
  }
}
