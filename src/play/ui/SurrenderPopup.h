#pragma once
// Offered once the player can no longer win.

#include "engine/scene/Node.h"

class SurrenderPopup : public Component {
 public:
  void Describe(Fields& fields) override;

  void OkOnclick();
  void CancelOnClick();

 protected:
  void OnEnable() override;

 private:
  Handle<Node> _popup;
};
