#pragma once
// A picture for a screen, cheap to copy. "icon/gem" is assets/art/icon/gem.svg or .png, and one of its pixels is one
// canvas unit. An SVG's root may say data-slice="left top right bottom": borders that keep their size when stretched.

#include <memory>
#include <string>

#include "engine/scene/Fields.h"

struct Picture;
struct SpriteData;

class Sprite {
 public:
  Sprite() = default;
  static Sprite Load(const std::string& name);  // empty when there is no such picture
  static Sprite FromPicture(Picture picture);   // empty for an empty picture

  explicit operator bool() const { return data != nullptr; }
  bool operator==(const Sprite&) const = default;

  const std::string& Name() const;
  Vec2 Size() const;
  Vec4 Borders() const;         // left, top, right, bottom
  bool IsOpaque() const;        // in every pixel
  bool IsOpaqueInside() const;  // between its borders

 private:
  friend class Painter;
  std::shared_ptr<SpriteData> data;
};

// Refuses an unknown name; "" is no sprite.
template <>
struct FieldCodec<Sprite> {
  static void Read(const Value& value, Sprite& field);
};
