#pragma once
// The roulette page, in the lobby and between the holes of a tour.

#include "engine/scene/Node.h"

class Spin : public Component {
 public:
  enum Kind { kWheel, kFree, kPremium };

  void SetInfo(int kindNum, Action cb);  // 0 the wheel, 1 the free spin, 2 the premium one; `cb` runs when it closes
};
