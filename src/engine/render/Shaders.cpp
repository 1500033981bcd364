/*
 * Holds the GLSL of the renderer and links a program the first time it is asked for. The getters
 * at the end keep their programs in static storage and leave the linking to Make, so later calls
 * cost a lookup. One pair of mesh sources serves eight variants, chosen by defines put in front of
 * both stages so that their ins and outs match. Lighting and haze are worked out per vertex, and
 * the fragment stage applies shadows, sprites and stripes. A first call needs a current GL context
 * and leaves the new program in use.
 */
#include "engine/render/Shaders.h"

#include <array>

namespace Render {
namespace {

// Dividing the matrix columns by their squared lengths gives the inverse transpose while they are
// perpendicular, so normals stay right under uneven scale: a stretch of 2 along x halves the
// normal's x before normalizing. Four squarings raise glint to the 16th power. The sun's share
// also goes out as sunlight, so that the fragment stage can take it away in shadow.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec4 partColor;
layout(location = 3) in vec2 partUv;
uniform vec4 scene[15];
uniform vec4 mesh[10];
out vec4 color;
#ifdef SPRITE
out vec3 added;
out vec2 uv;
#endif
#ifdef STRIPES
out vec3 stripe;
#endif
#ifdef SHADOWS
out vec3 sunlight;
out vec3 shadowPoint;
#endif

void main() {
  vec3 eye = scene[8].xyz, toSun = scene[9].xyz, sun = scene[10].rgb, skyFill = scene[11].rgb;
  vec4 haze = scene[13], finish = mesh[7], stripes = mesh[9];
  vec3 x = mesh[0].xyz, y = mesh[1].xyz, z = mesh[2].xyz;
  vec4 world = vec4(mat3(x, y, z) * position + mesh[3].xyz, 1.0);
  gl_Position = mat4(scene[0], scene[1], scene[2], scene[3]) * world;

  vec3 normal = normalize(mat3(x / dot(x, x), y / dot(y, y), z / dot(z, z)) * normalAndGlow.xyz);
  float range = distance(eye, world.xyz);
  vec3 toEye = (eye - world.xyz) / range;
  float level = smoothstep(0.5, 0.7, normal.y);
  vec4 surface = partColor * mix(mesh[4], mesh[5], level);

  float lit = finish.z * (1.0 - normalAndGlow.w);
  vec3 direct = sun * clamp(dot(normal, toSun) * 0.9 + 0.14, 0.0, 1.0);
  float facing = abs(dot(normal, toEye));
  // Upright faces that are turned to the player get more of the sky, so that no golfer's face is dull.
  vec3 fill = mix(scene[12].rgb, skyFill, normal.y * 0.5 + 0.5) + skyFill * 0.17 * facing * (1.0 - abs(normal.y));
  vec3 light = mix(vec3(1.0), fill + direct, lit);
  float glint = max(dot(normal, normalize(toSun + toEye)), 0.0);
  glint *= glint; glint *= glint; glint *= glint; glint *= glint;
  float edge = 1.0 - facing;
  vec3 shine = mesh[6].rgb + lit * (0.5 * finish.x * glint + finish.y * edge * edge * edge * skyFill);

  float far = clamp((range - scene[14].x) * scene[14].y, 0.0, 1.0);
  float hazy = far * (2.0 - far) * haze.a * finish.w;
  vec3 shown = surface.rgb * (1.0 - hazy) * surface.a;
  vec3 extra = mix(shine, haze.rgb * stripes.w, hazy) * surface.a;
#ifdef SPRITE
  color = vec4(shown * light, surface.a * stripes.w);
  added = extra;
  uv = partUv * mesh[8].xy + mesh[8].zw;
  uv.y = 1.0 - uv.y;
#else
  color = vec4(shown * light + extra, surface.a * stripes.w);
#endif
#ifdef STRIPES
  // The edges soften with distance, to about a pixel.
  stripe = vec3(position.z * stripes.x, stripes.y * level * (1.0 - hazy), stripes.z * 900.0 / range);
#endif
#ifdef SHADOWS
  sunlight = shown * (direct + 0.25 * sun) * lit * smoothstep(-0.1, 0.15, dot(normal, toSun));
  shadowPoint = (mat4(scene[4], scene[5], scene[6], scene[7]) * (world + vec4(normal * 0.3, 0.0))).xyz * 0.5 + 0.5;
#endif
})";

// The colour arrives fully lit and shadow is subtracted. Four lit samples make the factor 0.8 -
// 0.8 = 0, and none take away 0.8 of the sunlight. The clamp fades this out over the outer twelfth
// of the shadow map, so what lies beyond it stays lit. The added light is scaled by the texel's
// alpha alone, so the sprite does not tint highlights.
constexpr const char* kMeshFragment = R"(
in vec4 color;
#ifdef SPRITE
in vec3 added;
in vec2 uv;
uniform sampler2D sprite;
#endif
#ifdef STRIPES
in vec3 stripe;
#endif
#ifdef SHADOWS
in vec3 sunlight;
in vec3 shadowPoint;
uniform highp sampler2DShadow shadowMap;
#endif
out vec4 result;

void main() {
  result = color;
#ifdef SHADOWS
  float open = textureOffset(shadowMap, shadowPoint, ivec2(1, 0)) + textureOffset(shadowMap, shadowPoint, ivec2(-1, 0)) +
               textureOffset(shadowMap, shadowPoint, ivec2(0, 1)) + textureOffset(shadowMap, shadowPoint, ivec2(0, -1));
  vec3 rim = abs(shadowPoint - 0.5);
  result.rgb -= sunlight * (0.8 - 0.2 * open) * clamp((0.5 - max(rim.x, max(rim.y, rim.z))) * 12.0, 0.0, 1.0);
#endif
#ifdef SPRITE
  vec4 texel = texture(sprite, uv);
  result = result * texel + vec4(added * texel.a, 0.0);
#endif
#ifdef STRIPES
  result.rgb *= 1.0 - stripe.y * clamp((abs(fract(stripe.x) - 0.5) - 0.25) * stripe.z * 0.5 + 0.5, 0.0, 1.0);
#endif
})";

constexpr const char* kEffectVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
uniform mat4 scene;
out vec2 uv;
out vec4 color;
void main() {
  gl_Position = scene * vec4(position, 1.0);
  uv = cornerUv;
  color = cornerColor;
})";

constexpr const char* kTexturedFragment = R"(
in vec2 uv;
in vec4 color;
uniform sampler2D sprite;
out vec4 result;
void main() { result = color * texture(sprite, uv); })";

constexpr const char* kPlainFragment = R"(
in vec4 color;
out vec4 result;
void main() { result = color; })";

Program Make(const std::string& vertex, const std::string& fragment) {
  const GLuint id = Gl::Link(vertex, fragment);
  // glUniform1i acts on the program in use, so this has to come first.
  glUseProgram(id);
  // The shadow map is read from unit 1, while sprite keeps the default, unit 0. In a program
  // without shadowMap the location is -1, which GL ignores.
  glUniform1i(glGetUniformLocation(id, "shadowMap"), 1);
  return {id, glGetUniformLocation(id, "scene"), glGetUniformLocation(id, "mesh")};
}

}  // namespace

// Ties the structs to the arrays of 15 and 10 vec4 in the mesh shader. This checks size alone, so
// the order of the fields must be kept in step by hand.
static_assert(sizeof(SceneUniforms) == 15 * sizeof(Vec4) && sizeof(MeshUniforms) == 10 * sizeof(Vec4));

const Program& MeshProgram(unsigned features) {
  static std::array<Program, 8> programs;
  // The feature bits are the index: kSprite with kShadows is 5. Anything above 7 makes at throw.
  Program& program = programs.at(features);
  if (!program.id) {
    std::string defines = "\n";
    if (features & kSprite) defines += "#define SPRITE\n";
    if (features & kStripes) defines += "#define STRIPES\n";
    if (features & kShadows) defines += "#define SHADOWS\n";
    program = Make(defines + kMeshVertex, defines + kMeshFragment);
  }
  return program;
}

const Program& EffectProgram(bool textured) {
  static std::array<Program, 2> programs;
  Program& program = programs[textured];
  if (!program.id) program = Make(kEffectVertex, textured ? kTexturedFragment : kPlainFragment);
  return program;
}

const Program& DepthProgram() {
  // The empty fragment stage writes no colour, which leaves depth as the result.
  static const Program program = Make(kEffectVertex, "void main() {}");
  return program;
}

}  // namespace Render
