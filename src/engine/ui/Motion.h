#pragma once
// Keeps a node gently alive: turning rays, a pulsing button, a pointing hand. The node returns to its pose when the
// component stops.

#include "engine/scene/Fields.h"

class Motion : public Component {
 public:
  float spin = 0;    // degrees a second, counter-clockwise
  float rock = 0;    // degrees to either side
  float pulse = 0;   // the fraction by which it grows
  Vec2 bob{0};       // how far it moves away and back
  float period = 1;  // seconds

  void Describe(Fields& fields) override;

 protected:
  void OnFrame() override;
  void OnDisable() override;

 private:
  void Show(float newTime);

  float time = 0;
};
