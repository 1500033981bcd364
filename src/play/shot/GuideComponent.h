#pragma once
// Leads a tutorial hand along a path, over and over. The paths are the lines of its children "Guide_1", "Guide_2" ...

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Line;

class GuideComponent : public Component {
 public:
  bool IsAnimation = false;

  void Describe(Fields& fields) override;
  void GuideStart(int level);  // does nothing for 0, or a path that is not there

 protected:
  void OnFrame() override;

 private:
  Handle<Line> _lineRenderer;
  Handle<Node> _handTransfom;
  float _animationtime = 0.1f;  // seconds for each point
  float _durationtime = 0;
  std::vector<Vec2> _linePos;
  std::size_t _index = 0;  // points shown
};
