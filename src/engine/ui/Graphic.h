#pragma once
// Something drawn in its node's rectangle: after the node's parent and earlier siblings, and before its children.
// It is not drawn while it is turned away from the player, so a card is two faces back to back.

#include "engine/ui/Widget.h"

class Painter;

class Graphic : public Widget {
 public:
  Color color;
  bool blocksTaps = false;  // a control takes taps by itself; this is for panels and backdrops

  void Describe(Fields& fields) override;

  virtual void Paint(Painter& painter) = 0;            // only while a window is open
  virtual bool IsOpaque() const { return false; }      // over its whole rectangle
  virtual bool StaysNearRect() const { return true; }  // and so is skipped when that is out of sight
};
