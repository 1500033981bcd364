#pragma once
// The notice that the hole's clock has run out. A shoot-out has no strokes to add.

#include "engine/scene/Node.h"

class TimeOutPopup : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;

 private:
  Handle<Node> pointlabelObj;
};
