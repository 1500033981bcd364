#pragma once
// A button on the course. Whatever hits it, a wall aside, sets off the things it is wired to.

#include <string>
#include <vector>

#include "engine/physics/Contact.h"

class Ball;
class BasePlayer;
class Mesh;
class Sign;
class SwitchConectGimmick;

class SwitchGimmick : public Component, public ContactListener {
 public:
  bool ison = false;
  bool IsTurnResetGimmick = false;  // pops up after its golfer's next stroke
  std::vector<Handle<SwitchConectGimmick>> _gimmicks;

  void Describe(Fields& fields) override;

  void RemoteOn(Ball* ball);
  void Reset();  // after each of the golfer's strokes; does nothing until the switch is due

  void OnCollisionEnter(const Contact& contact) override;

 protected:
  void OnCreate() override;

 private:
  void Press();
  void Show(bool pressed);

  Handle<Mesh> _meshrenderer;
  Handle<Sign> _label;
  Handle<Collider> rootCollider, btnCollider;  // the button up, and down
  Color _onColor, _originColor;
  std::string pressText = "ON", originText;
  float downY = -1, originPosy = 0;
  Handle<BasePlayer> player;
  int ResetShotCount = 0;
};
