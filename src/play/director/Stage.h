#pragma once
// The root of a hole, assets/StagePrefabs/NAME.json: its two sides, lives, wind, camera and the computer rival's plan.

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "play/Common.h"

class GoalChecker;
class MoveGimmick;
class SwitchGimmick;
class WindArea;

// One golfer's side of a hole.
class StageZone : public Component {
 public:
  Handle<GoalChecker> goalChecker;  // the first one below it, unless the file names one

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
};

class Stage : public Component {
 public:
  Handle<StageZone> playerZones, rivalZones;
  int stageLife = 5;  // in chapter and real-time matches

  Common::WindType windType = Common::WindType::Random;
  int windDirection = 1, windPower = 1;
  Common::WindType worldwindType = Common::WindType::Random;  // in the tour and the championship
  int WorldwindDirection = 1, WorldwindPower = 1;

  Vec3 cameraPosition{68, 38.6f, -63.93f};
  std::vector<::AIDataValue> AIDataValue;

  // Found by the hole itself.
  Handle<WindArea> windArea;
  std::vector<Handle<MoveGimmick>> playerMoveGimmicks, rivalMoveGimmicks;
  std::vector<Handle<SwitchGimmick>> playerSwitchGimmicks, rivalSwitchGimmicks;

  void Describe(Fields& fields) override;
  void WindSetting();  // puts the mode's fixed or rolled wind into the wind area

 protected:
  void OnCreate() override;
  void OnStart() override;
};
