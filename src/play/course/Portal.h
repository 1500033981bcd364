#pragma once
// A ball that enters a portal leaves its exit at the exit's own speed, along the exit's up axis.

#include "engine/physics/Contact.h"

class Ball;

class PortalOutObject : public Component {
 public:
  void Describe(Fields& fields) override;
  void PortalOutFire(Ball* ball);

 private:
  float power = 5;  // units per second
};

class PortalInObject : public Component, public ContactListener {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(const Contact& contact) override;

 private:
  Handle<PortalOutObject> portalroutobject;
};
