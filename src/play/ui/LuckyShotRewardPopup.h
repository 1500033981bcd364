#pragma once
// What a lucky-shot ball has won.

#include "engine/scene/Node.h"

class LuckyShotRewardPopup : public Component {
 public:
  void Describe(Fields& fields) override;

  void Open(int type);  // the target's number, from 1

 private:
  Handle<Node> popupObj;
};
