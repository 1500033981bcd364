#pragma once
// What a switch or a sensor drives. It slides or turns to its target once, and stays there.

#include <span>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class SwitchConectGimmick : public Component {
 public:
  enum class SwitchGimmickType { Move, Rotation };

  bool isstart = false;

  void Describe(Fields& fields) override;
  virtual void OnAction();
  virtual void OnReset() {}

 protected:
  float _moveTime = 1;

 private:
  SwitchGimmickType _type = SwitchGimmickType::Move;
  Vec3 _targetPoition{0};   // in the parent's space
  Vec3 _targetRotation{0};  // in the world
};

std::span<const char* const> EnumNames(SwitchConectGimmick::SwitchGimmickType);

// Two leaves that slide apart, and close again when their switch pops up.
class SwitchDoorGimmick : public SwitchConectGimmick {
 public:
  void Describe(Fields& fields) override;
  void OnAction() override;
  void OnReset() override;

 private:
  void Slide(Node* leaf, Vec3 place);  // in the door's space

  Handle<Node> leftDoorObj, rightDoorObj;
};
