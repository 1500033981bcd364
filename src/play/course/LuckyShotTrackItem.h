#pragma once
// One zone's marking around a lucky-shot target: a mesh, with a highlight as its first child. It blinks when a ball
// stops in its zone.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Mesh;

class LuckyShotTrackItem : public Component {
 public:
  static constexpr int kChanges = 20;  // white first, then its own colour, and so on
  static constexpr float kChangeSeconds = 0.1f;

  void BlinkAction();

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  Routine Blink();
  void Settle();  // its own colour, and no highlight

  Mesh* spriteRenderer = nullptr;  // of this node
  Color originColor;
  Handle<Node> childObj;
  bool blinking = false;
};
