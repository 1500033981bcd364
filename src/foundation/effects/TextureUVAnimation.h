#pragma once
// Shows one frame of a sprite sheet on a mesh. Frames count along the rows, from the top left.

#include "engine/render/Mesh.h"

class TextureUVAnimation : public Component {
 public:
  int tileX = 1, tileY = 1;  // columns and rows; fewer than one counts as one
  Handle<Mesh> meshfilter;
  int CutIndex = 0;

  void Describe(Fields& fields) override;
  void ChangeCutIndex(int index);  // from 1

 protected:
  void OnCreate() override { ShowFrame(); }

 private:
  void ShowFrame();
};
