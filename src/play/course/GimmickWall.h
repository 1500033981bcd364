#pragma once
// A wall that the first ball breaks. Its bricks are held bodies below it, which burst away to the sides.

#include "engine/physics/Contact.h"

class GimmickWall : public Component, public ContactListener {
 public:
  void OnCollisionEnter(const Contact& contact) override;

 private:
  void Loosen(Body& brick, Vec3 ballVelocity);
};

// A loose brick. One that is still falling after a while is removed.
class WallItem : public Component {
 protected:
  void OnStart() override;
};

// Removes its node some time after it starts.
class DestoryObject : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;

 private:
  float destoryTime = 2;  // seconds
};
