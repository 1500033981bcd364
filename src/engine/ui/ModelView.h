#pragma once
// Shows the models below its node as part of a screen, in their own units around the node's pivot. No camera sees them.

#include "engine/render/Drawable.h"
#include "engine/render/ModelShot.h"
#include "engine/ui/Graphic.h"

class ModelView final : public Graphic, public ModelHost {
 public:
  ModelShot shot;  // a file sets its fields directly

  void Describe(Fields& fields) override;
  void Paint(Painter& painter) override;

 private:
  ModelTexture texture;
};
