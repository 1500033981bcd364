#pragma once
// The base of every part of a screen. A canvas is walked from its root, and each widget may change what its node and
// that node's descendants inherit.

#include "engine/scene/Fields.h"

struct Inherited {
  Rect clip{};  // canvas units
  int order = 0;
  float alpha = 1;
  bool grey = false;
  bool interactable = true;
  bool takesTaps = true;
  bool cullsChildren = false;  // not handed further down: each child stays near its own rectangle
  // For the eye only: a point is drawn at point * zoom + shift.
  float zoom = 1;
  Vec2 shift{0};

  void ClipTo(const Rect& bounds);
};

class Widget : public Component {
 public:
  virtual void Bequeath(Inherited&) const {}
};

// Fades its node with all that is below it, and can take them out of the player's reach.
class CanvasGroup : public Widget {
 public:
  float alpha = 1;
  bool interactable = true;  // if not, controls ignore taps but still stop them
  bool blocksTaps = true;    // if not, taps fall through
  bool grey = false;

  void Describe(Fields& fields) override;
  void Bequeath(Inherited& state) const override;
};

// Nothing of its node or below it is drawn or tapped outside the node's upright rectangle.
class Clip : public Widget {
 public:
  void Bequeath(Inherited& state) const override;
};
