/*
 * Turns shapes in a node's space into one list of canvas triangles, split into batches by texture
 * and blending, which Submit uploads and draws in order. A frame begins with BeginFrame; Begin
 * then sets the pose and inherited state that the calls for one node read, and Submit ends it.
 * Polygon is where all triangles of the graphics come in: it transforms, cuts and appends them by
 * way of the shared `shape` buffer. A large opaque shape also thins out what was queued before it.
 */
#include "engine/ui/Painter.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/Gl.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteData.h"

namespace {

// Grey and additive pictures need no shader of their own: the one is a second picture, the other has alpha 0.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 pointAndUv;
layout(location = 1) in vec4 tint;
uniform vec2 halfCanvas;
out vec2 uv;
out vec4 color;
void main() {
  uv = pointAndUv.zw;
  color = tint;
  gl_Position = vec4(pointAndUv.xy / halfCanvas, 0.0, 1.0);
})";
constexpr const char* kPlainShader = R"(
in vec4 color;
out vec4 pixel;
void main() { pixel = color; })";
constexpr const char* kTexturedShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 pixel;
void main() { pixel = texture(picture, uv) * color; })";

// A sprite is halved until no more than this many of its pixels fall on one of the view's. Small ones stay finer,
// because their outlines show it and they cost little room.
constexpr float kFinestSmall = 2.05f, kFinestLarge = 1.6f;
constexpr float kSmallArea = 260 * 320;
constexpr int kMostHalvings = 5;

// Square units. Without a graphics card every pixel counts: a large shape is worth a draw call of its own if that
// spares it the texture or the blending, and a middling one is worth cutting to what can be seen of it.
constexpr float kLargeArea = 400 * 400, kMiddlingArea = 100 * 100;

constexpr Vec3 kLuminance{0.3f, 0.59f, 0.11f};
constexpr Vec3 kGreyTint{1, 1.08f, 1.22f};  // cool, like the rest of the interface

// The tint's green and blue exceed 1, so the result is capped: white with a `brightest` of 1 stays
// 1, 1, 1.
Vec3 Greyed(Vec3 rgb, float brightest) { return glm::min(glm::dot(rgb, kLuminance) * kGreyTint, brightest); }

// Works on its own copy, so the sprite's level keeps its colours. A pixel's alpha serves as the
// cap, because no premultiplied channel may exceed it.
Picture Greyed(Picture picture) {
  for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
    std::uint8_t* pixel = &picture.pixels[i];
    const Vec3 grey = Greyed(Vec3(pixel[0], pixel[1], pixel[2]), pixel[3]);
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = static_cast<std::uint8_t>(grey[channel]);
  }
  return picture;
}

template <class Vertices>
Rect BoxAround(const Vertices& vertices) {
  // Reads the first vertex, so the list must not be empty.
  Rect box{vertices[0].point, vertices[0].point};
  for (const auto& vertex : vertices) box = {glm::min(box.min, vertex.point), glm::max(box.max, vertex.point)};
  return box;
}

float AreaOf(const Rect& rect) { return rect.Size().x * rect.Size().y; }

void PutViewportOnView() {
  glViewport(Window::ViewOrigin().x, Window::ViewOrigin().y, Window::ViewSize().x, Window::ViewSize().y);
}

}  // namespace

// Each halving doubles the share of a view pixel that one sprite pixel covers. With `shown` at
// 0.3, a small sprite is halved once (0.6 * 2.05 is above 1) and a large one twice (0.6 * 1.6 is
// still below 1). The upper limit also ends the loop when `shown` is 0.
int Painter::HalvingsFor(Vec2 size, float shown) {
  const float finest = size.x * size.y <= kSmallArea ? kFinestSmall : kFinestLarge;
  int halvings = 0;
  for (; shown * finest < 1 && halvings < kMostHalvings; shown *= 2) ++halvings;
  return halvings;
}

Painter::Patch Painter::PatchOf(const Sprite& sprite, float unitsPerPixel, bool grey) {
  if (!sprite) return Atlas::White();
  const int halvings = HalvingsFor(sprite.Size(), unitsPerPixel * PixelsPerUnit());
  grey |= state.grey;
  // Bit 0 holds grey, the next bits the halvings, which at 5 at most stay below bit 8 where the id
  // starts. So each version of a sprite has an entry of its own.
  const std::uint64_t key = std::uint64_t{sprite.data->id} << 8 | halvings << 1 | int{grey};
  if (const Atlas::Entry* entry = Atlas::Find(key)) return entry->patch;
  const Picture& picture = sprite.data->Level(halvings);
  const Painter::Patch patch = (grey ? Atlas::Add(key, Greyed(picture)) : Atlas::Add(key, picture)).patch;
  sprite.data->Drawn();
  return patch;
}

void Painter::Quad(const Patch& patch, const Rect& rect, Color color, Blend blend) {
  // The corners go round the outline, as the cutting and the triangle fan in Polygon need.
  const Corner corners[] = {{rect.min, {0, 0}, color},
                            {{rect.max.x, rect.min.y}, {1, 0}, color},
                            {rect.max, {1, 1}, color},
                            {{rect.min.x, rect.max.y}, {0, 1}, color}};
  Polygon(patch, corners, blend);
}

void Painter::Polygon(const Patch& patch, std::span<const Corner> convex, Blend blend) {
  shape.clear();
  bool inside = true;
  for (const Corner& corner : convex) {
    Vec3 rgb(corner.color.r, corner.color.g, corner.color.b);
    if (state.grey) rgb = Greyed(rgb, 1);
    const float alpha = Clamp01(corner.color.a * state.alpha);
    // Colours are stored multiplied by alpha, to suit the blend function in BindState.
    // Half-transparent red becomes 0.5, 0, 0, 0.5. An additive one gets alpha 0 instead, so the
    // screen keeps all it has and the colour is added to it.
    shape.push_back({ToCanvas(corner.point), glm::mix(patch.uv.min, patch.uv.max, corner.uv),
                     Vec4(rgb * alpha, blend == Blend::Additive ? 0 : alpha)});
    inside &= state.clip.Contains(shape.back().point);
  }
  // The clip is a rectangle and the shape convex, so when all corners are inside there is nothing
  // to cut.
  if (!inside) CutTo(state.clip);
  if (shape.size() < 3) return;

  const Rect box = BoxAround(shape);
  const bool large = AreaOf(box) >= kLargeArea;
  const bool opaque = large && blend == Blend::Opaque && state.alpha >= 1;
  // Only an upright rectangle fills its bounding box, which is what the dropping relies on. This
  // comes before the shape is appended, or it would remove itself.
  if (opaque && axisX.y == 0 && axisY.x == 0) {
    DropHiddenBy(box);
    if (AreaOf(box) > AreaOf(cover)) cover = box;
  }
  // Sampling a white patch changes no colour, so a large shape can go to the plain program, which
  // texture 0 stands for.
  const unsigned texture = large && patch.white ? 0 : patch.texture;
  // A custom batch also has texture 0 and is not opaque, so without a test of its own, plain
  // triangles would be added to it and never drawn.
  if (batches.empty() || batches.back().custom || batches.back().texture != texture ||
      batches.back().opaque != opaque) {
    batches.push_back({texture, opaque, static_cast<int>(vertices.size())});
  }
  AppendShape(vertices);
  batches.back().count = static_cast<int>(vertices.size()) - batches.back().first;
}

// Makes a fan around the first corner: a rectangle cut to five corners gives three triangles.
// Fewer than three corners give none.
void Painter::AppendShape(std::vector<Vertex>& triangles) const {
  for (std::size_t i = 2; i < shape.size(); ++i) triangles.insert(triangles.end(), {shape[0], shape[i - 1], shape[i]});
}

// Rebuilds the vertex list without what lies under `cover`. The four strips around it do not
// overlap, so no part of a cut triangle is blended twice. They reach a full canvas size from the
// centre, twice as far as the canvas edge.
void Painter::DropHiddenBy(const Rect& cover) {
  const Vec2 far = Canvas::Size();
  const Rect around[] = {{-far, {far.x, cover.min.y}},
                         {{-far.x, cover.max.y}, far},
                         {{-far.x, cover.min.y}, {cover.min.x, cover.max.y}},
                         {{cover.max.x, cover.min.y}, {far.x, cover.max.y}}};
  // CutTo works on `shape`, which Polygon has yet to append, so it is put aside and restored at
  // the end.
  const std::vector<Vertex> coverShape = shape;
  kept.clear();
  for (Batch& batch : batches) {
    // Batches keep their order and get new ranges in `kept`; the old start is still needed to read
    // from `vertices`. A batch may end up with no triangles, which Draw skips.
    const int first = std::exchange(batch.first, static_cast<int>(kept.size()));
    for (int at = first; at < first + batch.count; at += 3) {
      const std::span<const Vertex> triangle(&vertices[at], 3);
      const Rect box = BoxAround(triangle);
      const Vec2 overlap = glm::max(glm::min(box.max, cover.max) - glm::max(box.min, cover.min), 0.f);
      // The box lies wholly under the cover, and the triangle with it.
      if (overlap == box.Size()) continue;
      if (overlap.x * overlap.y < kMiddlingArea) {
        kept.insert(kept.end(), triangle.begin(), triangle.end());
        continue;
      }
      for (const Rect& side : around) {
        shape.assign(triangle.begin(), triangle.end());
        CutTo(side);
        AppendShape(kept);
      }
    }
    batch.count = static_cast<int>(kept.size()) - batch.first;
  }
  vertices.swap(kept);
  shape = coverShape;
}

// Cutting the shapes, where a scissor would do, keeps a list in the same draw call as its surroundings.
void Painter::CutTo(const Rect& bounds) {
  // Cuts `shape` in place by the left, bottom, right and top side in turn, each pass working on
  // what the last one left. It may end up empty.
  for (int side = 0; side < 4; ++side) {
    const int axis = side % 2;
    const auto depth = [&](const Vertex& v) {
      return side < 2 ? v.point[axis] - bounds.min[axis] : bounds.max[axis] - v.point[axis];
    };
    scratch.clear();
    for (std::size_t i = 0; i < shape.size(); ++i) {
      const Vertex &a = shape[i], &b = shape[(i + 1) % shape.size()];
      if (depth(a) >= 0) scratch.push_back(a);
      // The edge crosses the side, so the crossing becomes a corner: with depths 30 and -10, t is
      // 0.75. A corner exactly on the side has depth 0 and was kept already, so it is not added
      // twice.
      if (depth(a) * depth(b) < 0) {
        const float t = depth(a) / (depth(a) - depth(b));
        scratch.push_back({glm::mix(a.point, b.point, t), glm::mix(a.uv, b.uv, t), glm::mix(a.color, b.color, t)});
      }
    }
    shape.swap(scratch);
  }
}

// The clip is stored now, because `state` will belong to another node by the time Submit runs the
// action.
void Painter::Custom(Action draw) { batches.push_back({.custom = std::move(draw), .clip = state.clip}); }

// The longer axis decides, so a node stretched to double width alone counts as double.
float Painter::PixelsPerUnit() const {
  return std::max(glm::length(axisX), glm::length(axisY)) * Canvas::PixelsPerUnit();
}

void Painter::BeginFrame() {
  vertices.clear();
  batches.clear();
  // Submit leaves the cover and the vertices alone; they last until the next frame begins.
  cover = {};
  glActiveTexture(GL_TEXTURE0);
  Atlas::BeginFrame();
}

// Must precede the drawing calls for a node. The zoom is applied about the canvas centre before
// the shift; the axes are directions and take only the zoom.
void Painter::Begin(const Node& node, const Inherited& inherited) {
  state = inherited;
  const Mat4& world = node.WorldMatrix();
  origin = Vec2(world[3]) * state.zoom + state.shift;
  axisX = Vec2(world[0]) * state.zoom;
  axisY = Vec2(world[1]) * state.zoom;
}

// Runs in the first Submit, and again in the first one after Release. It has to come before the
// upload there, since it adds vertices and batches of its own.
void Painter::Prepare() {
  texturedProgram = Gl::Link(kVertexShader, kTexturedShader);
  plainProgram = Gl::Link(kVertexShader, kPlainShader);
  glGenVertexArrays(1, &vertexArray);
  glGenBuffers(1, &buffer);
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));

  // A driver compiles each way of drawing when it is first used. An empty triangle makes it do so now, not when the
  // first popup opens.
  const int empty = static_cast<int>(vertices.size());
  vertices.resize(empty + 3);
  for (const unsigned texture : {0u, Atlas::White().texture}) {
    for (const bool opaque : {false, true}) batches.push_back({texture, opaque, empty, 3});
  }
}

void Painter::Submit() {
  if (batches.empty()) return;
  if (!buffer) Prepare();
  for (const unsigned program : {texturedProgram, plainProgram}) {
    glUseProgram(program);
    // A uniform belongs to the program in use, so each of the two has to be given the canvas size.
    glUniform2f(glGetUniformLocation(program, "halfCanvas"), Canvas::Size().x / 2, Canvas::Size().y / 2);
  }
  BindState();
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
  for (const Batch& batch : batches) batch.custom ? RunCustom(batch) : Draw(batch);
  glBindVertexArray(0);
  batches.clear();
}

void Painter::Draw(const Batch& batch) const {
  if (batch.count == 0) return;
  (batch.opaque ? glDisable : glEnable)(GL_BLEND);
  glUseProgram(batch.texture ? texturedProgram : plainProgram);
  glBindTexture(GL_TEXTURE_2D, batch.texture);
  glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
  Gl::CountDrawCall();
}

void Painter::BindState() const {
  for (GLenum test : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_STENCIL_TEST}) glDisable(test);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glBlendEquation(GL_FUNC_ADD);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vertexArray);
}

// Gives the action the state that Custom promises, then restores what the following batches count
// on. The program and texture need no restoring, since Draw sets both for each batch.
void Painter::RunCustom(const Batch& batch) const {
  GLint framebuffer = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
  const glm::ivec2 low = glm::round(Canvas::ToScreen(batch.clip.min));
  // Both corners are rounded before the size is taken, so clips that share an edge also share it
  // in pixels: 10.4 to 20.6 becomes 10 to 21, a size of 11.
  const glm::ivec2 size = glm::ivec2(glm::round(Canvas::ToScreen(batch.clip.max))) - low;
  glEnable(GL_SCISSOR_TEST);
  glScissor(Window::ViewOrigin().x + low.x, Window::ViewOrigin().y + low.y, size.x, size.y);
  // Unbound so that the action's attribute settings do not end up in the painter's own vertex
  // array.
  glBindVertexArray(0);
  batch.custom();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  PutViewportOnView();
  BindState();
}

void Painter::Release() {
  Atlas::Release();
  if (!buffer) return;
  glDeleteProgram(texturedProgram);
  glDeleteProgram(plainProgram);
  glDeleteVertexArrays(1, &vertexArray);
  glDeleteBuffers(1, &buffer);
  // Zero tells Submit to prepare again, and makes a second Release skip the deletions.
  buffer = 0;
}
