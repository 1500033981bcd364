#pragma once
// The championship's pause: go on, or leave.

#include "engine/scene/Node.h"

class WorldPausePopup : public Component {
 public:
  void Describe(Fields& fields) override;

  void OnClickOK();     // leave
  void CloseClickOK();  // go on

 protected:
  void OnEnable() override;

 private:
  Handle<Node> popupObj;
};
