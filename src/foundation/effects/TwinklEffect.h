#pragma once
// A white flash on meshes, fading back to their own colours.

#include "engine/render/Mesh.h"

class TwinklEffect : public Component {
 public:
  std::vector<Handle<Mesh>> _renderer;
  bool isEmission = false;  // flash the emission instead of the main colour

  void Describe(Fields& fields) override;
  void ShowEffect() { Start(Flash()); }

 protected:
  void OnStart() override;

 private:
  Routine Flash();
  Color& ColorOf(Mesh& mesh) const;
  void Paint(float fromWhite);

  std::vector<Color> originColor;
};
