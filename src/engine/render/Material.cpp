/*
 * Reads a material from its data, where a name leads to one shared object kept for the whole run
 * and an object written in place gives a new one.
 */
#include "engine/render/Material.h"

#include <map>

#include "engine/assets/Assets.h"

void Material::Describe(Fields& fields) {
  fields.FIELD(color).FIELD(top).FIELD(emission).FIELD(lit).FIELD(transparent).FIELD(additive).FIELD(twoSided);
  fields.FIELD(gloss).FIELD(rim).FIELD(haze).FIELD(sprite).FIELD(tiling).FIELD(offset).FIELD(scroll);
  fields.FIELD(stripes).FIELD(stripeShade);
}

MaterialRef Material::Load(const std::string& name) {
  static std::map<std::string, MaterialRef> loaded;
  if (const auto known = loaded.find(name); known != loaded.end()) return known->second;
  // A failed load throws before anything is stored, so the next call for that name tries again.
  const std::optional<Material> material = LoadData<Material>("materials/" + name);
  if (!material) throw AssetError("there is no materials/" + name + ".json");
  return loaded[name] = std::make_shared<Material>(*material);
}

const MaterialRef& Material::Plain() {
  static const MaterialRef plain = std::make_shared<Material>();
  return plain;
}

void FieldCodec<MaterialRef>::Read(const Value& value, MaterialRef& field) {
  if (!value.IsString()) {
    // Makes a new material instead of reading into the one the field has, which may be the shared
    // Plain().
    field = std::make_shared<Material>();
    ReadField(value, *field);
    return;
  }
  try {
    field = Material::Load(value.String());
  } catch (const AssetError& error) {
    value.Fail(error.what());
  }
}
