#pragma once
// A band through points of its node's space. Its sprite lies along it, left to right: once, or in tiles that can flow.

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

class Line : public Graphic {
 public:
  std::vector<Vec2> points;
  float width = 12;
  std::optional<float> endWidth;
  std::optional<Color> endColor;
  Sprite sprite;
  float tile = 0;  // the length of one tile; 0 stretches the sprite
  float flow = 0;  // tiles a second, towards the end

  void Describe(Fields& fields) override;
  void Paint(Painter& painter) override;
  bool StaysNearRect() const override { return false; }
};
