#pragma once
// A soft shadow that lands on the meshes below its node and ends at their edges. It is a round blob straight down, or,
// for what stands still, the silhouette of the node's meshes as the sun casts it.

#include <memory>

#include "engine/render/Drawable.h"

class GroundShadow final : public Drawable {
 public:
  float radius = 1.3f;  // of the blob, times the node's scale
  float strength = 1;
  float reach = 80;  // how far down it falls; a blob fades on the way
  bool silhouette = false;

  void Describe(Fields& fields) override;
  void Submit(Render::DrawList& list) override;
  void Cast(Render::DrawList& list);  // for the list, once it knows all the ground

  struct Cache;

 private:
  std::shared_ptr<Cache> cache;
};
