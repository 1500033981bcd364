#pragma once
// The tables under assets/StageData/: which holes each mode plays, and how each zone looks. They name holes and maps
// by their file under assets/StagePrefabs/. A Load gives nothing for a table that is missing or too short to play.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Template.h"

// A stadium.
struct StageNameData {
  static constexpr int kTutorial = 99;

  std::vector<std::string> stagename;
  std::vector<float> stagepercent;  // weights, parallel
  std::vector<std::string> shootoutname;
  std::vector<float> shootoutpercent;
  int zoningIndex = 0;

  static std::optional<StageNameData> Load(int chapter);
  void Describe(Fields& fields);

  std::vector<std::string> DrawHoles() const;  // a match's four, without repeats
  const std::string& DrawShootOut() const;
};

// The holes from which one hole of a tour or the championship is drawn.
struct StageList {
  std::vector<std::string> stageList;
  int MaxLife = 5;

  void Describe(Fields& fields);
};

struct WorldShipStageData {
  std::vector<StageList> stages;  // in play order
  int zoningIndex = 0;

  static std::optional<WorldShipStageData> LoadTour(int chapter);
  static std::optional<WorldShipStageData> LoadChampionship();
  void Describe(Fields& fields);
};

struct LuckyShotData {
  std::vector<std::string> maps;
  int zoningIndex = 0;
  std::array<float, 4> luckyshotDistance{};  // each zone's limit, rising

  static std::optional<LuckyShotData> Load();
  void Describe(Fields& fields);

  int ZoneAt(float distance) const;  // 1 to 4, or 0 for none
};

// A zone's look.
struct ZoningSet {
  Template bgobject;         // landscape, sky and light
  MaterialRef wallMaterial;  // for the parts of a hole tagged "Zoning"
  MaterialRef stairMat, galleryMat;
  Color cameraColor;

  void Describe(Fields& fields);
};

struct ZoningData {
  std::vector<ZoningSet> ZoningList;
  Template bgGalleryObject;  // the stand: "BG_Gallery/BG_Stair" takes stairMat, parts tagged "Crowd" galleryMat

  static ZoningData Load();  // throws AssetError
  void Describe(Fields& fields);

  const ZoningSet& Look(int index) const;  // the first one for an index that has none
};

Template LoadStagePrefab(const std::string& name);  // throws AssetError
bool Lists(const std::vector<std::string>& table, const std::string& name);

// The first index whose running sum of weights is above `roll` (or reaches it), else 0.
enum class WeightEdge { Above, Reaches };
int PickByWeight(const std::vector<float>& weights, float roll, WeightEdge edge);
