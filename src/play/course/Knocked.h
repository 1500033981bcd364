#pragma once
// Pieces that a ball knocks. Physics does the moving; these tell the rival's plan, and make the noise.

#include "engine/physics/Contact.h"

class SteelBall : public Component, public ContactListener {
 public:
  void OnCollisionEnter(const Contact& contact) override;

 protected:
  void OnFrame() override;
};

class Domino : public Component, public ContactListener {
 public:
  void OnCollisionEnter(const Contact& contact) override;
};

// A bumper or a trampoline: plays its animator's clip at each bounce.
class Springy : public Component, public ContactListener {
 public:
  void OnCollisionEnter(const Contact& contact) override;
};
