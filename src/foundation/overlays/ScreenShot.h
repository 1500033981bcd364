#pragma once
// For developers: the P key saves the view at twice its size, as Screen_DATE_TIME.png in the working directory.

#include "engine/scene/Component.h"

class ScreenShot : public Component {
 protected:
  void OnFrame() override;

 private:
  Routine Capture();
};
