#pragma once
// The root of a screen: 1080 units wide, and 1920 to 2340 tall as the view is. Its centre is the world's origin, so a
// node's Position() is its canvas point. Canvases are drawn by rising order. One inside another keeps its own
// rectangle, and only lifts its nodes to its order.

#include "engine/ui/Widget.h"

class Canvas : public Widget {
 public:
  static constexpr float kWidth = 1080;

  int order = 0;

  void Describe(Fields& fields) override;
  void Bequeath(Inherited& state) const override { state.order = order; }

  static Vec2 Size();
  static float PixelsPerUnit();
  // Screen points are pixels of the view from its lower left corner, as Input and cameras give them.
  static Vec2 FromScreen(Vec2 screenPoint);
  static Vec2 ToScreen(Vec2 canvasPoint);
  static Vec2 ScreenToLocal(const Node* node, Vec2 screenPoint);
  static Rect BoundsOf(const Node* node);  // the upright box around its rectangle, in canvas units

  static bool HidesWorld();  // something opaque covers the whole view
  // The largest upright rectangle that this frame's screens paint opaque, in canvas units; empty for none. The world
  // under it is not drawn.
  static Rect CoverOverWorld();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
};
