/*
 * Loads the hole and zone tables and makes the weighted draws from them. The hole tables pass
 * through one gate, which logs and yields nothing when a file is missing or fails its check, so
 * the draws can index a loaded table without checking it again. The zone table and the prefabs
 * have no such soft failure and throw instead. Draws leave the table unchanged, so one loaded
 * table can serve many matches.
 */
#include "play/director/StageTables.h"

#include <numeric>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "play/Common.h"

namespace {

template <class Table, class Check>
std::optional<Table> LoadPlayable(const std::string& name, Check isPlayable) {
  // An empty optional means that no table could be read, while a table that is present but refused
  // by the check keeps its value. The warning below tells the two cases apart by this.
  std::optional<Table> table = LoadData<Table>("StageData/" + name);
  if (table && isPlayable(*table)) return table;
  Log::Warning("StageData/{} {}", name, table ? "has too few holes, or weights that do not match them" : "is missing");
  return std::nullopt;
}

std::optional<WorldShipStageData> LoadGroups(const std::string& name) {
  return LoadPlayable<WorldShipStageData>(name, [](const WorldShipStageData& table) {
    const auto isEmpty = [](const StageList& group) { return group.stageList.empty(); };
    // none_of is true for an empty range, so a table without any groups has to be refused by the
    // first test.
    return !table.stages.empty() && std::none_of(table.stages.begin(), table.stages.end(), isEmpty);
  });
}

// The roll spans the sum of the weights, so they need not add up to 1 or 100. With weights 1 and 3
// the second entry comes up three times in four.
int Draw(const std::vector<float>& weights, WeightEdge edge) {
  return PickByWeight(weights, Random::Range(0.f, std::accumulate(weights.begin(), weights.end(), 0.f)), edge);
}

}  // namespace

// The edge matters only when the roll equals a running sum. With weights 2, 3, 5 and a roll of 2,
// Above goes on to index 1, while Reaches stops at index 0. With weights 0 and 1 and a roll of 0,
// Reaches can pick the entry of weight zero and Above cannot.
int PickByWeight(const std::vector<float>& weights, float roll, WeightEdge edge) {
  float sum = 0;
  for (int i = 0; i < std::ssize(weights); ++i) {
    sum += weights[i];
    if (roll < sum || (edge == WeightEdge::Reaches && roll == sum)) return i;
  }
  // Reached when the roll lies past the total, or on it with Above. An empty list ends here too,
  // and then 0 is no valid index.
  return 0;
}

Template LoadStagePrefab(const std::string& name) {
  Template prefab = Template::Load("StagePrefabs/" + name);
  if (!prefab) throw AssetError("StagePrefabs/" + name + " is missing");
  return prefab;
}

bool Lists(const std::vector<std::string>& table, const std::string& name) {
  return std::find(table.begin(), table.end(), name) != table.end();
}

std::optional<StageNameData> StageNameData::Load(int chapter) {
  return LoadPlayable<StageNameData>(fmt::format("newStageData_{}", chapter), [](const StageNameData& table) {
    // DrawHoles takes names out as it goes, so it needs at least as many as a match has holes.
    // Equal lengths keep each drawn index valid in the list of names.
    return std::ssize(table.stagename) >= Common::kMatchHoles && table.stagepercent.size() == table.stagename.size() &&
           !table.shootoutname.empty() && table.shootoutpercent.size() == table.shootoutname.size();
  });
}

void StageNameData::Describe(Fields& fields) {
  fields.FIELD(stagename).FIELD(stagepercent).FIELD(shootoutname).FIELD(shootoutpercent).FIELD(zoningIndex);
}

std::vector<std::string> StageNameData::DrawHoles() const {
  // Works on copies, because each drawn hole is removed to rule out repeats. Name and weight leave
  // together so that the lists stay parallel, and the next roll spans only what is left: of
  // weights 1, 1, 2, once the last is drawn, the others rise from a quarter to a half each.
  std::vector<std::string> names = stagename, drawn;
  std::vector<float> weights = stagepercent;
  while (std::ssize(drawn) < Common::kMatchHoles) {
    const int index = Draw(weights, WeightEdge::Above);
    drawn.push_back(names.at(index));
    names.erase(names.begin() + index);
    weights.erase(weights.begin() + index);
  }
  return drawn;
}

const std::string& StageNameData::DrawShootOut() const {
  // With Reaches, a roll equal to the full total still picks an entry by its weight and does not
  // fall back to the first. The result refers into this table and lives no longer than it.
  return shootoutname.at(Draw(shootoutpercent, WeightEdge::Reaches));
}

void StageList::Describe(Fields& fields) { fields.FIELD(stageList).FIELD(MaxLife); }

std::optional<WorldShipStageData> WorldShipStageData::LoadTour(int chapter) {
  return LoadGroups(fmt::format("TourStageData_{}", chapter));
}

std::optional<WorldShipStageData> WorldShipStageData::LoadChampionship() { return LoadGroups("WorldShipStageData_1"); }

void WorldShipStageData::Describe(Fields& fields) { fields.FIELD(stages).FIELD(zoningIndex); }

std::optional<LuckyShotData> LuckyShotData::Load() {
  return LoadPlayable<LuckyShotData>("LuckyShotData", [](const LuckyShotData& table) { return !table.maps.empty(); });
}

void LuckyShotData::Describe(Fields& fields) { fields.FIELD(maps).FIELD(zoningIndex).FIELD(luckyshotDistance); }

// A distance on a limit belongs to the next zone out. With limits 1, 2, 4, 8, a distance of 1
// gives zone 2 and a distance of 8 gives 0. The first match wins, so the limits have to rise.
int LuckyShotData::ZoneAt(float distance) const {
  for (int i = 0; i < std::ssize(luckyshotDistance); ++i) {
    if (distance < luckyshotDistance[i]) return i + 1;
  }
  return 0;
}

void ZoningSet::Describe(Fields& fields) {
  fields.FIELD(bgobject).FIELD(wallMaterial).FIELD(stairMat).FIELD(galleryMat).FIELD(cameraColor);
}

ZoningData ZoningData::Load() {
  std::optional<ZoningData> table = LoadData<ZoningData>("StageData/ZoningData");
  if (!table || table->ZoningList.empty()) throw AssetError("StageData/ZoningData lists no zone");
  return *table;
}

void ZoningData::Describe(Fields& fields) { fields.FIELD(ZoningList).FIELD(bgGalleryObject); }

const ZoningSet& ZoningData::Look(int index) const {
  // Falling back to entry 0 relies on Load having refused an empty list; on an empty one at()
  // throws.
  return ZoningList.at(index >= 0 && index < std::ssize(ZoningList) ? index : 0);
}
