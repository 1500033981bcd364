#pragma once
// Keeps a part of the display over a place in the world, such as a name over its golfer.

#include "engine/scene/Node.h"

class CanvasGroup;

class WorldMarker : public Component {
 public:
  static std::optional<Vec2> CanvasPointOf(Vec3 worldPoint);  // nothing for what is behind the camera

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnLateFrame() override;

 private:
  Handle<Node> target;
  std::optional<Vec2> keepInside;  // so far from the edges, and seen even while the target is not
  Handle<CanvasGroup> group;
};
