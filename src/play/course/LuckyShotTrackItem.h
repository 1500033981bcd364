#pragma once
// One zone's marking around a lucky-shot target: a mesh, with a highlight as its first child.

#include "engine/scene/Component.h"

class LuckyShotTrackItem : public Component {
 public:
  void BlinkAction();

 private:
  Routine Blink();

  bool blinking = false;
};
