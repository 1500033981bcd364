#pragma once
// The player's row climbing the league table after a win.

#include "engine/scene/Node.h"

class RankChange : public Component {
 public:
  void SetInfo();
};
