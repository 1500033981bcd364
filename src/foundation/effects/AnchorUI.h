#pragma once
// Keeps its node at a distance from the canvas's top or bottom edge, or from half-way to a side.

#include "engine/scene/Fields.h"

class AnchorUI : public Component {
 public:
  Handle<Node> m_canvas;
  int direction = 1;  // 1 for the bottom or left, -1 for the top or right
  float distance = 0;
  bool isSideUpDown = false;

  void Describe(Fields& fields) override;

 protected:
  void OnStart() override { OnFrame(); }
  void OnFrame() override;
};
