/*
 * Hands out light handles to shared images, which are read and uploaded at their first Bind.
 * Images live in static storage for the rest of the run, so handles are plain pointers, and the
 * same name gives equal ones.
 */
#include "engine/render/Texture.h"

#include <map>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Gl.h"

struct Texture::Image {
  std::function<Picture()> read;
  GLuint id = 0;
  bool repeats = false;
};

namespace {

// White, with an alpha that depends on the distance from the middle: 1 at the edge.
Picture Radial(int size, float (*alphaAt)(float)) {
  Picture picture{size, size, std::vector<std::uint8_t>(size * size * 4, 255)};
  for (int i = 0; i < size * size; ++i) {
    // Taken at the pixel's middle: with a size of 64, column 32 lies at 32.5 / 32 - 1, about
    // 0.016, and a corner at about 1.39.
    const float distance = glm::length((Vec2(i % size, i / size) + 0.5f) * (2.f / size) - 1.f);
    picture.pixels[i * 4 + 3] = static_cast<std::uint8_t>(255 * alphaAt(distance));
  }
  return picture;
}

Picture White() { return {1, 1, {255, 255, 255, 255}}; }

}  // namespace

Texture Texture::Named(const std::string& name) {
  static std::map<std::string, Image> images;
  // A map's entries stay where they are when others are added, so these pointers remain valid.
  if (const auto known = images.find(name); known != images.end()) return Texture(&known->second);
  const std::string path = "art/" + name;
  const bool drawn = Assets::Exists(path + ".svg");
  if (!drawn && !Assets::Exists(path + ".png")) return {};
  const auto file = (drawn ? Assets::BuiltRoot() : Assets::Root()) / (path + ".png");
  return Texture(&(images[name] = {[file] { return Picture::Load(file); }}));
}

Texture Texture::Disc() {
  static Image image{[] { return Radial(64, [](float d) { return 1 - glm::smoothstep(0.88f, 0.96f, d); }); }};
  return Texture(&image);
}

Texture Texture::Blob() {
  static Image image{[] { return Radial(32, [](float d) { return 1 - glm::smoothstep(0.45f, 0.97f, d); }); }};
  return Texture(&image);
}

void Texture::Bind(bool repeat) const {
  static Image white{White};
  Image& used = image ? *image : white;
  if (!used.id) {
    Picture picture = White();
    try {
      picture = used.read();
    } catch (const AssetError& error) {
      // The white picture is uploaded in its place and gives the image an id, so a failed file is
      // neither read nor reported again.
      Log::Error("{}", error.what());
    }
    used.id = Gl::Upload(picture, true);
    glBindTexture(GL_TEXTURE_2D, used.id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  }
  glBindTexture(GL_TEXTURE_2D, used.id);
  // GL keeps the wrap mode with each texture, so it is set only when it changes. A first Bind
  // without repeat keeps the mode that Gl::Upload left.
  if (std::exchange(used.repeats, repeat) == repeat) return;
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

void FieldCodec<Texture>::Read(const Value& value, Texture& field) {
  field = Texture::Named(value.String());
  if (!field && !value.String().empty()) value.Fail("there is no sprite \"" + value.String() + "\"");
}
