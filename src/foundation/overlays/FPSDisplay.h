#pragma once
// For developers: the smoothed frame time and rate in a label.

#include "engine/ui/Text.h"

class FPSDisplay : public Component {
 public:
  Handle<Text> m_FrameText;

  void Describe(Fields& fields) override;

 protected:
  void OnFrame() override;

 private:
  void FPSShow();

  float deltaTime = 0;
};
