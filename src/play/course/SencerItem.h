#pragma once
// A pad on which a ball has to come to rest. It brakes a slow ball, and then sets off what it is wired to, once.

#include <vector>

#include "engine/physics/PhysicsWorld.h"

class Animator;
class Ball;
class Mesh;
class Sign;
class SwitchConectGimmick;

class SencerItem : public Component {
 public:
  bool ison = false;
  std::vector<Handle<SwitchConectGimmick>> _gimmicks;

  void Describe(Fields& fields) override;

 protected:
  void OnFrame() override;

 private:
  void Trigger(Ball& ball);
  void Pulse(bool on);

  Handle<Mesh> pad;
  Handle<Sign> _label;
  Handle<Animator> aniMation;
  Color _onColor;
  LayerMask ballmask;
  float radius = 5;
};
