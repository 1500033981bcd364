#pragma once
// How a mesh's surface looks. Materials are shared: changing one changes every mesh that has it (see
// Mesh::OwnMaterial). A field of type MaterialRef is written "Name", for assets/materials/Name.json, or as an object.

#include <memory>
#include <optional>
#include <string>

#include "engine/render/Texture.h"

struct Material;
using MaterialRef = std::shared_ptr<Material>;

struct Material {
  Color color;               // multiplies the parts' colours; with an alpha below 1 the mesh is transparent
  std::optional<Color> top;  // in place of `color` on what faces up
  Color emission{0, 0, 0};   // added after the light
  bool lit = true;
  bool transparent = false;  // for a sprite or parts with an alpha of their own
  bool additive = false;
  bool twoSided = false;
  float gloss = 0;  // the sun's highlight, 0 to 1
  float rim = 0;    // light along the outline, 0 to 1
  float haze = 1;   // how much of the haze it takes

  Texture sprite;
  Vec2 tiling{1}, offset{0};
  Vec2 scroll{0};  // sprites per second

  float stripes = 0;  // the width of mown stripes on what faces up, along the mesh's z; 0 for none
  float stripeShade = 0.09f;

  void Describe(Fields& fields);
  bool IsBlended() const { return transparent || additive || color.a < 1; }

  static MaterialRef Load(const std::string& name);  // the same one each time; throws AssetError
  static const MaterialRef& Plain();                 // of a mesh that names none
};

template <>
struct FieldCodec<MaterialRef> {
  static void Read(const Value& value, MaterialRef& field);
};
