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
  Vec2 Reach() const;

  Handle<Node> target;
  Vec2 inset{0};            // it keeps so far from the edges
  bool alwaysSeen = false;  // even while the target is hidden or out of view
  Handle<CanvasGroup> group;
};
