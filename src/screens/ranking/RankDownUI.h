#pragma once
// The banner for league places that a defeat has cost.

#include "engine/scene/Node.h"

class RankDownUI : public Component {
 public:
  void Open(int num);  // negative
};
