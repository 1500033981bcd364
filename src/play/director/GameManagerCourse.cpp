// Loading each mode's holes, and dressing them in the zone's look.
#include "data/Chapter.h"
#include "data/Tour.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "play/director/Director.h"
#include "services/Settings.h"

using namespace Director;

namespace {

constexpr int kDeveloperChapter = 0;
constexpr Vec3 kSingleLaneGallery{50, 0, 0};  // without a rival's lane the stand moves up to the player's

// The search takes in inactive meshes, which it must, since holes and maps are painted while still
// inactive.
void PaintTagged(Node& root, std::string_view tag, const MaterialRef& material) {
  for (Mesh* mesh : root.GetAllInChildren<Mesh>(true)) {
    if (mesh->node->tag == tag) mesh->SetMaterial(material);
  }
}

std::string CourseMissing() { return Localized("Ingame_Lang", "COURSE_MISSING"); }

}  // namespace

// The tutorial keeps the StageNumber that DecodeMode gave it. It also plays the table's holes in
// their listed order, where other matches take what DrawHoles returns.
bool GameManager::InitStageAI() {
  if (!IsTutorial) StageNumber = isDebug ? kDeveloperChapter : Settings::GetInt("StageNumber", 1);
  const std::optional<StageNameData> table = StageNameData::Load(StageNumber);
  if (!table) {
    // The first stadium is always there, so the next chapter match from the lobby can be played.
    Settings::SetInt("StageNumber", 1);
    Abandon(CourseMissing());
    return false;
  }
  _stageData = std::make_shared<StageNameData>(*table);
  MakeHoles(IsTutorial ? table->stagename : table->DrawHoles());
  return true;
}

bool GameManager::InitStagePvP() {
  const OV::Data::ChapterInfo* chapter = OV::Data::Chapter::currentChapter;
  // A host with a chosen chapter plays its own; a guest, or a host without one, takes the number
  // from the rival's card.
  StageNumber = Link().IsHost && chapter ? chapter->chapter : Link().rivalData.StageNumber;
  const std::optional<StageNameData> table = StageNameData::Load(StageNumber);
  const std::vector<std::string>& names = Link().bgObject;
  // Dereferences table, so it may run only after the !table test below has let it through.
  const auto isOurs = [&](const std::string& name) { return Lists(table->stagename, name); };
  if (!table || std::ssize(names) < Common::kMatchHoles ||
      !std::all_of(names.begin(), names.begin() + Common::kMatchHoles, isOurs)) {
    // Reached without a table, with fewer than kMatchHoles names, or when one of the first
    // kMatchHoles is not in the stadium's list. Names beyond those are not looked at.
    Log::Warning("The host's holes are not those of stadium {}", StageNumber);
    Abandon(CourseMissing());
    return false;
  }
  _stageData = std::make_shared<StageNameData>(*table);
  MakeHoles(names);
  Link().rivalLostAction = Guard(&GameManager::GamePlayerLost);
  return true;
}

// Makes all the holes up front and leaves only the first active, so it belongs at the match's
// start, while CurrentRoundIndex is 0. names must hold at least kMatchHoles entries, and the
// mode's table must already be stored, because Dress asks it for the zone.
void GameManager::MakeHoles(const std::vector<std::string>& names) {
  for (int i = 0; i < Common::kMatchHoles; ++i) {
    Node* hole = LoadStagePrefab(names[i]).InstantiateInactive();
    hole->name = names[i];
    Dress(*hole);
    hole->SetActive(i == 0);
    bgObject.push_back(hole);
  }
  _Stage = bgObject[CurrentRoundIndex]->Get<Stage>();
  ZoningInit();
}

bool GameManager::InitWorldShip() {
  // The table is loaded once; a later call keeps it and draws a hole for the current index.
  if (!_worldShipData) {
    const bool isTour = _GameType == GameType::Stage;
    if (isTour && OV::Data::Tour::currentTour) StageNumber = OV::Data::Tour::currentTour->chapter;
    const auto table = isTour ? WorldShipStageData::LoadTour(StageNumber) : WorldShipStageData::LoadChampionship();
    if (!table) {
      Abandon(CourseMissing());
      return false;
    }
    _worldShipData = std::make_shared<WorldShipStageData>(*table);
    StageMAX = std::ssize(table->stages);
  }

  // at() throws past the last stage, so worldShipStageIndex must stay below StageMAX.
  const std::vector<std::string>& group = _worldShipData->stages.at(worldShipStageIndex).stageList;
  // The upper bound is taken as exclusive: a group of three names gives index 0, 1 or 2. The group
  // must not be empty.
  const std::string& name = group[Random::Range(0, static_cast<int>(group.size()))];
  _Stage = LoadStagePrefab(name).Instantiate<Stage>();
  _Stage->node->name = name;
  _Stage->rivalZones->SetActive(false);
  Dress(*_Stage->node);
  ZoningInit();
  Hud().WorldStageLabel(worldShipStageIndex + 1, StageMAX);
  _rivalBall->SetActive(false);
  rivalBallCupPosition->SetActive(false);
  return true;
}

void GameManager::ZoningInit() {
  View()._originPos = _Stage->cameraPosition;
  MakeLandscape();
}

// Whichever table is loaded names the zone. _stageData is the last resort and is dereferenced
// untested, so one of the three has to be set before anything is dressed.
int GameManager::ZoningIndex() const {
  if (_worldShipData) return _worldShipData->zoningIndex;
  return _luckyShotData ? _luckyShotData->zoningIndex : _stageData->zoningIndex;
}

void GameManager::Dress(Node& hole) const {
  PaintTagged(hole, "Zoning", _zoningData->Look(ZoningIndex()).wallMaterial);
}

void GameManager::MakeLandscape() {
  // The landscape is made once and kept: for later holes this returns before the background or the
  // gallery is touched.
  if (_zoningBGObj) return;
  const ZoningSet& look = _zoningData->Look(ZoningIndex());
  _zoningBGObj = look.bgobject.Instantiate();
  View()._camera->background = look.cameraColor;

  Node* gallery = _zoningData->bgGalleryObject.Instantiate();
  if (const Handle<Mesh> stair = gallery->At<Mesh>("BG_Gallery/BG_Stair")) stair->SetMaterial(look.stairMat);
  PaintTagged(*gallery, "Crowd", look.galleryMat);
  // Of the set-ups here, those for chapter and real-time matches fill _stageData, so its absence
  // stands for a course without a rival's lane.
  if (!_stageData) gallery->SetPosition(kSingleLaneGallery);
}

// The map stays inactive until PlaceOnMap shows it and moves the golfers there.
void GameManager::MakeMap(const std::string& name) {
  mapName = name;
  shootOutStage = LoadStagePrefab(name).InstantiateInactive()->Get<ShootOutStage>();
  Dress(*shootOutStage->node);
}
