#pragma once
// The tour's pause. Its second page asks before the tour is given up.

#include "engine/scene/Node.h"

class TourPausePopup : public Component {
 public:
  void Describe(Fields& fields) override;

  void OpenPopup2();
  void OnClickOK();     // leave
  void CloseClickOK();  // go on

 protected:
  void OnEnable() override;

 private:
  Handle<Node> popupObj1, popupObj2;
};
