#pragma once
// Drives the rival golfer: plays the hole's plan with errors that suit its level, or replays a remote player's shots
// with the same swing. Course pieces tell it when its ball has done what the plan's step expects.

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "play/Common.h"
#include "play/shot/Launch.h"

class BasePlayer;

// The quality of the rival's first, second, third ... shot on a hole.
struct AIShotTypeData {
  std::vector<Common::AIShotType> aIShotTypes;

  void Describe(Fields& fields);
};

// The sequences that a level draws from.
struct AIShotBestData {
  std::vector<AIShotTypeData> aIShotTypeDatas;

  void Describe(Fields& fields);
};

// assets/Data/AIData.json.
struct AIData {
  std::vector<AIShotBestData> aIShotBestDatas, aIShotBestDatas2, aIShotBestDatas3;  // by plan length, then level
  std::vector<float> aIShotTime;                                                    // seconds of thinking

  static const AIData& Get();
  void Describe(Fields& fields);
};

class AIPlayController : public Component {
 public:
  static inline Handle<AIPlayController> Instance;

  Handle<BasePlayer> aiPlayer;
  Handle<Node> _aiThinkObject;
  std::vector<AIDataValue> aIDataValues;
  AIShotTypeData aishotTypedata;
  int shotIndex = 0;    // shots on this hole
  int AIshotIndex = 0;  // the plan's step
  int AIBestLevel = 0;  // from 0

  void Describe(Fields& fields) override;

  void SetAIDataValue(int level, std::vector<AIDataValue> plan);
  void Reset();
  void PlayerShot();
  void PlayerShotStop();
  void PvPPlayerShot(Vec3 angle, float power);
  bool IsPreparingShot() const { return preparing; }  // thinking or swinging

  void AIShotIndexPlus(Common::GimmickType type);
  void ShotIndexPrev();

  // The plan's shot as a rival plays it on a shot of this quality.
  static ShotData WithQuality(Common::AIShotType quality, ShotData planned);
  // How far a rival of `level` (from 0) strays at a shoot-out: degrees added to the plan's angle, and the power that
  // carries its ball one target place further.
  struct ShootOutError {
    float angle = 0, spread = 0;
  };
  static ShootOutError ShootOutErrorOf(int level);
  // The power that the plan's step `index` needs for a target at `targetLocalZ` along the map, `targetZ` in the world.
  static float ShootOutPower(const AIDataValue& step, int index, float spread, float targetLocalZ, float targetZ);

  void ShowAIThinkObject(bool show);
  void SetAIThinkObjectPosition();
  // A view from the front puts the marker over the rival on the player's head: there it is kept out of sight, and it
  // comes back as it stands once the view turns away.
  void HideMarkerFromView(bool hide);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  Routine Think();
  Routine AwaitThePieces(float swing);
  Routine NormalShot();
  Routine ShootOutShot();
  Routine Swing(float angle, float power);
  bool EmoticonIsDue(int kind) const;
  Routine DelayEmoticonUse(int number);
  Routine RehearseMarker();

  RoutineId shot = RoutineId::None;
  bool preparing = false;
  bool isThinkingShown = false, isMarkerHidden = false;  // the marker is wanted; the view hides it
  std::array<std::optional<int>, 2> curEmoticonAIType;   // the match's two occasions; empty once spent
  bool emoticonUse = false;
  std::optional<Color> rehearsedColor;  // the marker's own, while it is drawn clear
};
