#pragma once
// A tip that points at the item buttons, once, on the tutorial's second hole.

#include "engine/scene/Node.h"

class TutorialTipPopup : public Component {
 public:
  void Show();
  void Hide();

 private:
  bool isArrowShow = true;
};
