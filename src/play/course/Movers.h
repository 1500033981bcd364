#pragma once
// Pieces that never stop moving, in any state of the match.

#include <span>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "play/course/Rhythm.h"

// Goes back and forth along one axis, around its starting place.
class MoveObjects : public Component, public Cyclic {
 public:
  void Describe(Fields& fields) override;
  float Round() const override;
  float Phase() const override;

 protected:
  void OnStart() override;
  void OnFixedStep() override;
  void OnFrame() override;

 private:
  void Advance();
  bool IsLocal() const { return isLocalPosition && !isRigidbody; }
  Vec3 Place() const;
  float Turning() const;  // seconds that it stands at an end

  float widthdistance = 0.7f;  // half the travel
  int StartDirection = 1;
  float MoveSpeed = 2;
  float Radius = 0.1f;
  int type = 0;              // the axis: 0 y, 1 x, 2 z
  bool isRigidbody = false;  // moves with the physics steps, not the frames
  bool isLocalPosition = false;
  Vec3 Maxwidthpos{0}, Minwidthpos{0};
  bool isLeftRight = false;  // towards the minimum
};

// Travels between two points, swings, or turns.
class BaseObstacle : public Component, public Cyclic {
 public:
  enum class MoveType { Default, Move, Rotation };

  void Describe(Fields& fields) override;
  float Round() const override;
  float Phase() const override;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void Travel();
  void Swing();
  void Turn();
  bool Swings() const;
  bool Turns() const;

  MoveType moveType = MoveType::Rotation;
  bool IsPingPong = false, IsRotate = false;
  float RotateAngle = 30;   // of a swing
  float RotateSpeed = 50;   // degrees per second
  int rotateDirection = 0;  // the axis: x, y, z for a swing, but y, z, x for turning
  bool IsRotationDirection = true;
  float x = 0;  // the angle turned so far
  Vec3 _originRotation{0};

  Vec3 WayPoint_Start{0}, WayPoint_End{0};  // in the world
  bool fromOwnPlace = false;                // the file gives them as offsets, so that they serve both sides of a hole
  float fMoveSpeed = 10;
  bool isMoveDirection = true;  // towards the end
};

std::span<const char* const> EnumNames(BaseObstacle::MoveType);

// The Euler angles of a turn about the axis that a `rotateDirection` of 0, 1 or 2 names: y, z or x.
Vec3 SpinEuler(int rotateDirection, float degrees);
