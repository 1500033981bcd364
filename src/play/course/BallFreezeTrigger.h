#pragma once
// An area that frees an entering ball from the hole's vertical plane, or locks it to a plane again.

#include "engine/physics/Contact.h"

class BallFreezeTrigger : public Component, public ContactListener {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(const Contact& contact) override;

 private:
  bool isEnter = true;  // frees
};
