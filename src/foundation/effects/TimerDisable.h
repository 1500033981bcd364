#pragma once
// Hides its node a while after each time it is shown.

#include "engine/scene/Fields.h"

class TimerDisable : public Component {
 public:
  float time = 2;  // seconds

  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
};
