#pragma once
// A tip that points at the item buttons, once, on the tutorial's second hole.

#include <vector>

#include "engine/scene/Node.h"

class TutorialTipPopup : public Component {
 public:
  void Describe(Fields& fields) override;

  void Show();
  void Hide();

 private:
  std::vector<Handle<Node>> popupTexts;  // by hole
  Handle<Node> arrowObj, BgObj;
  bool isArrowShow = true;
};
