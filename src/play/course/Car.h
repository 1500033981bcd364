#pragma once
// A car that rolls forward when a ball hits it squarely from behind: the faster the ball, the farther.

#include <vector>

#include "engine/physics/Contact.h"

class Car : public Component, public ContactListener {
 public:
  bool isMove = false;

  void Describe(Fields& fields) override;
  void OnCollisionEnter(const Contact& contact) override;

 protected:
  void OnFrame() override;

 private:
  std::vector<Handle<Node>> wheels;
  float ftime = 3;     // seconds of a push
  float power = 0.5f;  // distance for each unit of the ball's speed
};
