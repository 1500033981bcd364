/*
 * Picks one cell of the sheet by scaling and shifting the material's texture coordinates, at
 * creation and on each change of frame.
 */
#include "foundation/effects/TextureUVAnimation.h"

REGISTER_COMPONENT(TextureUVAnimation);

void TextureUVAnimation::Describe(Fields& fields) {
  fields.FIELD(tileX).FIELD(tileY).OPTIONAL_FIELD(meshfilter).FIELD(CutIndex).ACTION(ChangeCutIndex);
}

void TextureUVAnimation::ChangeCutIndex(int index) {
  CutIndex = index - 1;
  ShowFrame();
}

// Through the material, since geometry is shared between meshes.
void TextureUVAnimation::ShowFrame() {
  if (!meshfilter) return;
  const int columns = std::max(tileX, 1), rows = std::max(tileY, 1);
  Material& material = meshfilter->OwnMaterial();
  material.tiling = 1.f / Vec2(columns, rows);
  // Rows are flipped because the offset counts from the bottom. With 4 columns and 2 rows,
  // CutIndex 5 is column 1 of the lower row: offset (0.25, 0).
  material.offset = Vec2(CutIndex % columns, rows - 1 - CutIndex / columns) * material.tiling;
}
