#pragma once
// The one walk over the canvases, which drawing and the hit test share.

#include <vector>

#include "engine/ui/Widget.h"

struct PlacedWidget {
  Widget* widget;
  Inherited state;
};

// The running widgets from back to front, less those that are clipped or scrolled far out of sight.
std::vector<PlacedWidget> WalkScreens();

inline bool FacesAway(const Node& node) { return node.WorldMatrix()[2].z < 0; }
