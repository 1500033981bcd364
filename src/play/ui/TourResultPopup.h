#pragma once
// A tour's result: holes and balls against its records, and what they earned.

#include "engine/scene/Node.h"

class InGameResultPanel;

class TourResultPopup : public Component {
 public:
  Handle<InGameResultPanel> inGameResultPanel;

  void Open();
};
