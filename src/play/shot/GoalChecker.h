#pragma once
// A golfer's cup: a trigger that reports a holed ball to the ball's golfer.

#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Material.h"
#include "engine/scene/Template.h"

class LuckyShotTrackItem;
class MagneticUse;

class GoalChecker : public Component, public ContactListener {
 public:
  bool IsRivalGoal = false;  // shows its effect, but holes nothing
  Handle<MagneticUse> magneticObject;
  std::vector<Handle<LuckyShotTrackItem>> luckyShotTrackItems;

  void Describe(Fields& fields) override;

  // Remove the rubble around the cup, or around a tee.
  void WallClear();
  void BallStartWallClear(Vec3 pos);
  void ShowEffect();  // flashes the cup

  void OnTriggerEnter(const Contact& contact) override;

 protected:
  void OnDestroy() override;

 private:
  Routine Flash();

  std::vector<Template> _holeInFX;  // by club
  float _radius = 12;
  LayerMask _layermask;
  bool isBonus = false;
  MaterialRef _chmat;
  Color changeColor, originColor;
};
