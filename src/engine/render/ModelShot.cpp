/*
 * Paints a model into a target of its own over a clear background, and hands it back as pixels or
 * as a texture. Both ways build a draw list from the root and go through Shoot(), inside a
 * FramebufferScope that brings the caller's framebuffer back. ModelTexture keeps its target
 * between calls and repaints when the signature of list and size differs from the last.
 */
#include "engine/render/ModelShot.h"

#include "engine/render/Paint.h"

namespace {

GLuint Shoot(Render::Target& target, const Render::DrawList& list, glm::ivec2 size, Render::Smoothing smoothing,
             const Rect& pixels) {
  target.Bind(size, smoothing);
  // Paint() clears depth but not colour, so the transparent background has to be laid here.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  Render::Paint(list);
  // With a margin for the filter that reads it.
  return target.Resolve(glm::max(glm::ivec2(pixels.min) - 1, 0), glm::min(glm::ivec2(pixels.max) + 1, size));
}

float AspectOf(glm::ivec2 size) { return static_cast<float>(size.x) / size.y; }

}  // namespace

void ModelShot::Describe(Fields& fields) { fields.FIELD(from).FIELD(lookAt).FIELD(fov).FIELD(light); }

Picture PhotographModel(const Node& root, const ModelShot& shot, glm::ivec2 size) {
  if (!Window::IsOpen() || size.x <= 0 || size.y <= 0) return {};
  const Render::FramebufferScope scope;
  Render::Target target;
  Shoot(target, Render::DrawList::Of(root, shot, AspectOf(size)), size, Render::Smoothing::Multisampled,
        {Vec2(0), size});
  std::vector<glm::u8vec4> drawn(size.x * size.y);
  // Reads the framebuffer that Resolve() left bound, so nothing may bind another in between.
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, drawn.data());

  Picture picture{size.x, size.y};
  // OpenGL's rows start at the bottom, so going backwards puts the top row first.
  for (int y = size.y - 1; y >= 0; --y) {
    for (int x = 0; x < size.x; ++x) {
      const glm::ivec4 pixel = drawn[y * size.x + x];
      // Undoes the premultiplied alpha: 64 at alpha 128 becomes 64 * 255 / 128 = 127. The limits
      // cover an alpha of 0 and colours brighter than their alpha.
      const glm::u8vec4 straight(glm::min(glm::ivec3(pixel) * 255 / std::max(pixel.a, 1), 255), pixel.a);
      picture.pixels.insert(picture.pixels.end(), {straight.r, straight.g, straight.b, straight.a});
    }
  }
  return picture;
}

struct ModelTexture::State {
  Render::Target target;
  Result result;
  std::size_t signature = 0;
};

ModelTexture::ModelTexture() : state(std::make_unique<State>()) {}
ModelTexture::~ModelTexture() = default;

ModelTexture::Result ModelTexture::Update(const Node& root, const ModelShot& shot, glm::ivec2 size) {
  size = glm::max(size, 1);
  const Render::FramebufferScope scope;
  const auto list = Render::DrawList::Of(root, shot, AspectOf(size));
  std::size_t signature = list.Signature();
  Render::HashBytes(signature, &size, sizeof size);
  if (std::exchange(state->signature, signature) != signature) {
    const Rect covered = list.Coverage();
    // Rounded outwards to whole pixels: 0.25 to 0.5 of a width of 10 becomes 2 to 5, returned as
    // 0.2 to 0.5.
    const Rect used{glm::floor(covered.min * Vec2(size)), glm::ceil(covered.max * Vec2(size))};
    const GLuint texture = Shoot(state->target, list, size, Render::Quality::Current().smoothing, used);
    state->result = {texture, {used.min / Vec2(size), used.max / Vec2(size)}};
  }
  return state->result;
}
