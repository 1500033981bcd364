#pragma once
// The championship's result: this game against the player's best.

#include "engine/scene/Node.h"

class InGameResultPanel;

class WorldResultPanel : public Component {
 public:
  Handle<InGameResultPanel> inGameResultPanel;

  void Open();
};
