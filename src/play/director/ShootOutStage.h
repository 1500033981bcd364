#pragma once
// The root of a shoot-out or lucky-shot map, assets/StagePrefabs/NAME.json: where everybody stands, and the target.

#include <string>
#include <vector>

#include "data/Reply.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "play/Common.h"

class LuckyShotTrackItem;

class ShootOutStage : public Component {
 public:
  enum class ShootOutType { Random, Custom };  // whether the target is drawn, or stays as the file has it

  // The default target stands at local z = kNearestTarget + k * kTargetStep, for k below kTargetPlaces.
  static constexpr float kNearestTarget = 40, kTargetStep = 24;
  static constexpr int kTargetPlaces = 4;

  Handle<Node> playerPosition, playerBallCup;
  Handle<Node> rivalPosition, rivalBallCup;  // a lucky-shot map needs none
  Handle<Node> Goaltransform;                // the current target
  Handle<Node> Stair;                        // scenery shown with a goal variant; optional
  std::vector<Handle<Node>> goaltransforms;  // the goal variants, or the lucky shot's targets
  Vec3 cameraPosition{68, 38.6f, -63.93f};
  ShootOutType shootOutType = ShootOutType::Custom;
  // Step 0 reaches the default target at its nearest, step 1 a goal variant at world z = 90.
  std::vector<::AIDataValue> AIDataValue;
  int maptype = 0;                                              // 0 the default target, 1 a goal variant
  std::vector<Handle<LuckyShotTrackItem>> luckyShotTrackItems;  // of the current target

  void Describe(Fields& fields) override;

  // The map message that the host sends to the guest. The second one draws the target too.
  static std::string ShootTypeClientSetting(const std::string& mapName);
  std::string MapClientSetting(const std::string& mapName);
  bool SetPvPShotOut(const OV::Data::Reply& message);  // false for a target that this map cannot have

  void ResetLuckyshotTarget();

 private:
  void ShowVariant(int index);
  void MoveTarget(float localZ);
};

std::span<const char* const> EnumNames(ShootOutStage::ShootOutType);
