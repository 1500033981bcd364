#pragma once
// A picture from assets/art/ for use in the world, named like a screen's sprite: "fx/spark". It is read when first
// drawn.

#include <string>

#include "engine/scene/Fields.h"

class Texture {
 public:
  Texture() = default;
  static Texture Named(const std::string& name);  // empty when there is no such picture
  static Texture Disc();                          // white, with a crisp edge
  static Texture Blob();                          // white, fading out towards its edge

  explicit operator bool() const { return image != nullptr; }
  bool operator==(const Texture&) const = default;

  void Bind(bool repeat) const;  // for the renderer; plain white when empty

  struct Image;

 private:
  explicit Texture(Image* image) : image(image) {}
  Image* image = nullptr;
};

template <>
struct FieldCodec<Texture> {
  static void Read(const Value& value, Texture& field);
};
