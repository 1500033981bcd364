#pragma once
// A solid thing: geometry made of parts, with one material. See docs/drawing.md.

#include "engine/render/Drawable.h"
#include "engine/render/Geometry.h"
#include "engine/render/Material.h"

class StaticBatch;

class Mesh final : public Drawable {
 public:
  Color tint;          // multiplies this mesh alone; an alpha below 1 makes it transparent
  bool ground = true;  // shadows can land on it

  void Describe(Fields& fields) override;

  const GeometryRef& GetGeometry() const { return geometry; }
  void SetGeometry(GeometryRef value);
  const MaterialRef& GetMaterial() const { return material; }
  void SetMaterial(MaterialRef value);  // empty for the plain one
  Material& OwnMaterial();              // a copy that only this mesh has, made on the first call

  const Bounds& WorldBounds() const;
  void Submit(Render::DrawList& list) override;

 private:
  friend class StaticBatch;
  void OnDisable() override;
  void LeaveBatch();

  GeometryRef geometry;
  MaterialRef material = Material::Plain();
  bool ownsMaterial = false;
  Handle<StaticBatch> batch;
  mutable std::uint32_t boundsPose = ~0u;
  mutable std::size_t boundsSerial = 0;
  mutable Bounds worldBounds;
};

// Draws the opaque meshes below it in a few large pieces, one for each material and region. The node itself may move;
// what is below it may not, except under an Animator. Hiding a mesh or giving it another material is noticed.
class StaticBatch final : public Drawable {
 public:
  float region = 150;  // a piece's width: what is out of view is skipped piece by piece

  void Describe(Fields& fields) override;
  void Submit(Render::DrawList& list) override;
  void Rebuild() { stale = true; }  // after moving something below it
  static void RefreshAll();         // for the renderer, before any mesh is asked

 private:
  struct Piece {
    GeometryRef geometry;
    MaterialRef material;
  };
  void OnEnable() override;
  void OnDisable() override;
  void Merge();

  std::vector<Piece> pieces;
  bool stale = true;
};
