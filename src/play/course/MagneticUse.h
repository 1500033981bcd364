#pragma once
// The magnet over a cup. While it is shown it pulls every ball in range, the harder the farther away the ball is.

#include "engine/physics/PhysicsWorld.h"

class MagneticUse : public Component {
 public:
  static constexpr int kBigMagnet = 0;  // any other type is the normal one

  float radius = 5, forceFactor = 30;
  int Magnetictype = 0;
  bool isShow = false;

  void Describe(Fields& fields) override;
  void Show(int type);  // a shown magnet can only become the big one
  void Hide();

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void SetType(int type);

  LayerMask ballmask;
  Handle<Node> magneticObj, magneticFXObj;
  Vec3 fullScale{1};
};
