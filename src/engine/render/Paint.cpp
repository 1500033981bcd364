/*
 * Turns a draw list into OpenGL calls in a fixed order: shadow map, depth, sky, opaque solids,
 * then blended solids and effects with depth writes off. Paint() sets the state of each stage, and
 * a Brush issues the draws, remembering the current program to spare needless switches. The shadow
 * map stays bound to texture unit 1 while sprites use unit 0. The shadow map and the effects'
 * buffers are made on first use and shared by later calls.
 */
#include "engine/render/Paint.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Clock.h"
#include "engine/render/Attribute.h"
#include "engine/render/Shaders.h"

namespace Render {
namespace {

constexpr int kShadowMapSize = 2048;
constexpr float kShadowRange = 150;  // around a point that far in front of the camera
constexpr glm::ivec2 kSkyCells{2, 20};

Vec4 AsVec4(Color color) { return {color.r, color.g, color.b, color.a}; }
// A negative determinant means that the matrix turns the triangles' winding round.
bool IsMirrored(const Mat4& matrix) { return glm::determinant(glm::mat3(matrix)) < 0; }

template <class Uniforms>
void SetUniforms(GLint location, const Uniforms& uniforms) {
  // Sends the struct as a plain array of Vec4, a Mat4 counting as four, so it may hold no padding
  // and its order has to match the shader's.
  glUniform4fv(location, sizeof uniforms / sizeof(Vec4), reinterpret_cast<const float*>(&uniforms));
}

// Draws the casters as the sun sees them, and leaves the map on texture unit 1. Returns the sun's matrix.
Mat4 PaintShadowMap(const DrawList& list) {
  const FramebufferScope scope;
  static GLuint framebuffer = 0, map = 0;
  glActiveTexture(GL_TEXTURE1);
  if (!map) {
    glGenTextures(1, &map);
    glBindTexture(GL_TEXTURE_2D, map);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Lookups return the result of a depth comparison rather than the depth, and the linear filter
    // then softens the edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map, 0);
  }
  glBindTexture(GL_TEXTURE_2D, map);
  glActiveTexture(GL_TEXTURE0);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, kShadowMapSize, kShadowMapSize);
  glClear(GL_DEPTH_BUFFER_BIT);

  // The map moves by whole texels, or the shadows' edges would crawl.
  const Mat4 toSun = glm::mat4_cast(glm::inverse(LookRotation(-list.view.lighting.sunDirection)));
  // 300 / 2048 is about 0.146, so a focus at 10 lies 68.27 texels out and is rounded to 68, or
  // 9.96.
  const float texel = 2 * kShadowRange / kShadowMapSize;
  const Vec3 focus = toSun * Vec4(list.view.eye + list.view.forward * kShadowRange, 1);
  const Mat4 toShadow =
      glm::translate(glm::scale(Mat4(1), Vec3(1 / kShadowRange)), -glm::round(focus / texel) * texel) * toSun;

  const Program& program = DepthProgram();
  glUseProgram(program.id);
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths away from the sun, or lit surfaces would shadow themselves.
  glPolygonOffset(2, 4);
  for (const Solid& caster : list.casters) {
    if (!caster.bounds.Transformed(toShadow).Overlaps({Vec3(-1), Vec3(1)})) continue;
    const Mat4 matrix = toShadow * caster.matrix;
    glUniformMatrix4fv(program.scene, 1, GL_FALSE, &matrix[0][0]);
    caster.geometry->Draw();
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  return toShadow;
}

MeshUniforms UniformsOf(const Solid& solid) {
  const Material& m = *solid.material;
  // Whole repeats are dropped in double precision before the cast, so that scrolling stays smooth
  // however long the clock has run: 0.5 a second after 3 seconds gives 0.5, not 1.5.
  const Vec2 offset = m.offset + Vec2(glm::fract(glm::dvec2(m.scroll) * Clock::Time()));
  // A light and a dark stripe make a pair. Stripes 5 wide on a mesh scaled by 2 along z give a
  // pair of 10 and 2 / 10 = 0.2 pairs per unit of the mesh's own z, so that scaling does not widen
  // them.
  const float pair = m.stripes * 2, stretch = glm::length(Vec3(solid.matrix[2]));
  return {solid.matrix,
          AsVec4(m.color * solid.tint),
          AsVec4(m.top.value_or(m.color) * solid.tint),
          AsVec4(m.emission),
          {m.gloss, m.rim, m.lit, m.haze},
          {m.tiling, offset},
          {pair > 0 ? stretch / pair : 0, m.stripeShade, pair, !m.additive}};
}

class Brush {
 public:
  Brush(const DrawList& list, const Mat4& toShadow, Rows rows)
      : list(list), flipped(rows == Rows::TopFirst), flip(glm::scale(Mat4(1), {1, flipped ? -1 : 1, 1})) {
    const Lighting& light = list.view.lighting;
    // The haze's range is sent as a start and a factor, which spares the shader a division: 100 to
    // 300 gives 1 / 200 = 0.005. A range below 1 counts as 1, so an empty one does not divide by
    // zero.
    scene = {flip * list.view.toClip,
             toShadow,
             Vec4(list.view.eye, 1),
             Vec4(Normalized(light.sunDirection), 0),
             AsVec4(light.sun),
             AsVec4(light.skyFill),
             AsVec4(light.groundFill),
             AsVec4(light.haze),
             Vec4(light.hazeStart, 1 / std::max(light.hazeEnd - light.hazeStart, 1.f), 0, 0)};
  }

  void Draw(const Solid& solid) {
    const Material& material = *solid.material;
    const Program& program = MeshProgram((material.sprite ? kSprite : 0) | (material.stripes > 0 ? kStripes : 0) |
                                         (list.view.realShadows ? kShadows : 0));
    // A program keeps its uniforms, so the scene's are sent just when the program changes, while
    // the mesh's go out for each solid.
    if (Use(program)) SetUniforms(program.scene, scene);
    SetUniforms(program.mesh, UniformsOf(solid));
    // The sprite has to repeat once tiling, offset or scroll can take its coordinates outside 0 to
    // 1.
    if (material.sprite)
      material.sprite.Bind(material.tiling != Vec2(1) || material.offset != Vec2(0) || material.scroll != Vec2(0));
    material.twoSided ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
    // Fronts are clockwise by default. A mirrored matrix and a flipped picture each reverse that,
    // and together they cancel out.
    glFrontFace(IsMirrored(solid.matrix) != flipped ? GL_CCW : GL_CW);
    solid.geometry->Draw();
  }

  void Draw(const Effect& effect) {
    const bool textured = effect.sprite || effect.bakedTexture;
    UseEffects(textured, scene.toClip);
    if (effect.bakedTexture) {
      glBindTexture(GL_TEXTURE_2D, effect.bakedTexture);
    } else if (textured) {
      effect.sprite.Bind(effect.repeat);
    }
    glDrawArrays(GL_TRIANGLES, effect.first, effect.count);
    Gl::CountDrawCall();
  }

  // On the far plane, behind all else.
  void Draw(const Sky& sky) {
    const View& view = list.view;
    std::vector<EffectVertex> grid;
    for (int cell = 0; cell < kSkyCells.x * kSkyCells.y; ++cell) {
      for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // Cells run row by row: cell 5 is column 1 of row 2, and its first corner lands at (0,
        // -0.8) in clip space. Colours are worked out at the corners and blended between them.
        const Vec2 p = (Vec2(cell % kSkyCells.x, cell / kSkyCells.x) + corner) / Vec2(kSkyCells) * 2.f - 1.f,
                   slope = p * view.halfSpan;
        grid.push_back(
            {{p, 0.999999f}, {}, AsVec4(sky.ColorTowards(view.forward + view.right * slope.x + view.up * slope.y))});
      }
    }
    // The grid is in clip space already, so it takes the flip without the camera's matrix.
    UseEffects(false, flip);
    Stream(grid);
    glDrawArrays(GL_TRIANGLES, 0, grid.size());
    Gl::CountDrawCall();
  }

  static void Stream(std::span<const EffectVertex> vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, EffectBuffers().vertices);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
  }

 private:
  struct Buffers {
    GLuint array = 0, vertices = 0;
  };

  static const Buffers& EffectBuffers() {
    static Buffers buffers;
    if (buffers.array) return buffers;
    glGenVertexArrays(1, &buffers.array);
    glGenBuffers(1, &buffers.vertices);
    glBindVertexArray(buffers.array);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
    // The vertex array records which buffer each attribute reads, so both have to be bound by now.
    Gl::FloatAttribute(0, 3, sizeof(EffectVertex), offsetof(EffectVertex, position));
    Gl::FloatAttribute(1, 2, sizeof(EffectVertex), offsetof(EffectVertex, uv));
    Gl::FloatAttribute(2, 4, sizeof(EffectVertex), offsetof(EffectVertex, color));
    return buffers;
  }

  bool Use(const Program& program) {
    if (std::exchange(current, &program) == &program) return false;
    glUseProgram(program.id);
    return true;
  }

  void UseEffects(bool textured, const Mat4& toClip) {
    const Program& program = EffectProgram(textured);
    Use(program);
    // Sent even when the program is unchanged, because the sky and untextured effects share one
    // but pass different matrices.
    glUniformMatrix4fv(program.scene, 1, GL_FALSE, &toClip[0][0]);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(EffectBuffers().array);
  }

  const DrawList& list;
  // Has to stay ahead of `flip`, whose initialiser reads it, as members are set up in the order
  // they are declared.
  bool flipped;
  Mat4 flip;
  SceneUniforms scene;
  const Program* current = nullptr;
};

}  // namespace

void Paint(const DrawList& list, const Sky* sky, Rows rows, glm::ivec4 hidden) {
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  // Painting the shadow map relies on the depth test and depth writes switched on above; even a
  // clear of the depth obeys the mask.
  Brush brush(list, list.view.realShadows ? PaintShadowMap(list) : Mat4(1), rows);
  glClear(GL_DEPTH_BUFFER_BIT);
  if (hidden.z > 0 && hidden.w > 0) {
    // Nearer than anything, so that in software no pixel under a popup's panel is worked out.
    glEnable(GL_SCISSOR_TEST);
    glScissor(hidden.x, hidden.y, hidden.z, hidden.w);
    // At depth 0 whatever is drawn behind fails the test. The clear value goes back to 1 for later
    // clears.
    glClearDepthf(0);
    glClear(GL_DEPTH_BUFFER_BIT);
    glClearDepthf(1);
    glDisable(GL_SCISSOR_TEST);
  }
  if (sky) {
    // First, in place of a clear: in software painting every pixel once costs less than testing each against the
    // depth of what covers it. Only where a panel hides the world is the test worth its cost.
    if (hidden.z <= 0 || hidden.w <= 0) glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    brush.Draw(*sky);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
  }
  for (const Solid& solid : list.opaque) brush.Draw(solid);
  // Blended things are still hidden by solid ones, but must not hide each other.
  glDepthMask(GL_FALSE);

  glEnable(GL_BLEND);
  // Colours are premultiplied, so one blend function serves both kinds: with an alpha of 0 a
  // colour is added, with 1 it replaces what is there.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Has to follow the sky, which fills the same buffer with its grid.
  if (!list.vertices.empty()) Brush::Stream(list.vertices);
  // Shared by the calls below, each going on where the last one stopped. This needs the effects
  // ordered by stage, and the blended ones from far to near. With effects at depths 30, 25 and 10
  // and a solid at 20, the first two are drawn, then the solid, then the last.
  auto effect = list.effects.begin();
  const auto drawEffects = [&](Effect::Stage stage, float fartherThan = std::numeric_limits<float>::lowest()) {
    for (; effect != list.effects.end() && effect->stage == stage && effect->depth > fartherThan; ++effect)
      brush.Draw(*effect);
  };
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pulls the shadows towards the camera, so that they do not flicker against the ground they lie
  // on.
  glPolygonOffset(-0.5f, -8);
  drawEffects(Effect::Stage::Shadow);
  glDisable(GL_POLYGON_OFFSET_FILL);
  for (const Solid& solid : list.blended) {
    drawEffects(Effect::Stage::Blended, solid.depth);
    brush.Draw(solid);
  }
  drawEffects(Effect::Stage::Blended);
  glDisable(GL_DEPTH_TEST);
  drawEffects(Effect::Stage::OnTop);

  glDisable(GL_CULL_FACE);
  // Left on, since a later clear of the depth would otherwise do nothing.
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

}  // namespace Render
