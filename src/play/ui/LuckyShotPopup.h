#pragma once
// The way into a lucky-shot game: its rewards, and what it costs.

#include "engine/scene/Node.h"

class LuckyShotPopup : public Component {
 public:
  void Describe(Fields& fields) override;

  void Open();
  void LuckyShotUIOnOff(bool ison);

 private:
  Handle<Node> popupObj, luckyshotUIObj;
};
