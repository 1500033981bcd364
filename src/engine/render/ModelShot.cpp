#include "engine/render/ModelShot.h"

#include "engine/render/Painter.h"

namespace {

constexpr int kPhotographSamples = 4;

GLuint Shoot(Render::Target& target, const Render::DrawList& list, glm::ivec2 size, int samples) {
  target.Bind(size, samples);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  Render::Paint(list);
  return target.Resolve();
}

float AspectOf(glm::ivec2 size) { return static_cast<float>(size.x) / size.y; }

}  // namespace

void ModelShot::Describe(Fields& fields) { fields.FIELD(from).FIELD(lookAt).FIELD(fov).FIELD(light); }

Picture PhotographModel(const Node& root, const ModelShot& shot, glm::ivec2 size) {
  if (!Window::IsOpen() || size.x <= 0 || size.y <= 0) return {};
  const Render::FramebufferScope scope;
  Render::Target target;
  Shoot(target, Render::DrawList::Of(root, shot, AspectOf(size)), size, kPhotographSamples);
  std::vector<glm::u8vec4> drawn(size.x * size.y);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, drawn.data());

  Picture picture{size.x, size.y};
  for (int y = size.y - 1; y >= 0; --y) {
    for (const glm::ivec4 pixel : std::span(drawn).subspan(y * size.x, size.x)) {
      const glm::u8vec4 straight(glm::min(glm::ivec3(pixel) * 255 / std::max(pixel.a, 1), 255), pixel.a);
      picture.pixels.insert(picture.pixels.end(), {straight.r, straight.g, straight.b, straight.a});
    }
  }
  return picture;
}

struct ModelTexture::State {
  Render::Target target;
  GLuint texture = 0;
  std::size_t signature = 0;
};

ModelTexture::ModelTexture() : state(std::make_unique<State>()) {}
ModelTexture::~ModelTexture() = default;

unsigned ModelTexture::Update(const Node& root, const ModelShot& shot, glm::ivec2 size) {
  size = glm::max(size, 1);
  const Render::FramebufferScope scope;
  const auto list = Render::DrawList::Of(root, shot, AspectOf(size));
  std::size_t signature = list.Signature();
  Render::HashBytes(signature, &size, sizeof size);
  if (std::exchange(state->signature, signature) != signature) {
    state->texture = Shoot(state->target, list, size, Render::Quality::Current().samples);
  }
  return state->texture;
}
