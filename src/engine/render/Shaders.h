#pragma once
// The renderer's programs, each compiled when it is first needed.

#include "engine/render/Gl.h"

namespace Render {

// The uniforms of a mesh, laid out as the shader reads them. All of them belong to the vertex shader.
struct SceneUniforms {
  Mat4 toClip, toShadow;
  Vec4 eye, sunDirection, sun, skyFill, groundFill, haze;
  Vec4 hazeRange;  // where it starts, and one over its depth
};
struct MeshUniforms {
  Mat4 matrix;
  Vec4 color, top, emission;
  Vec4 finish;   // gloss, rim, lit, haze
  Vec4 tiling;   // and the offset
  Vec4 stripes;  // pairs per unit of the mesh's z, shade, pair width in the world; w is 0 for additive
};

struct Program {
  GLuint id = 0;
  GLint scene = -1, mesh = -1;
};

enum Feature : unsigned { kSprite = 1, kStripes = 2, kShadows = 4 };

const Program& MeshProgram(unsigned features);
// These two take only a matrix, in `scene`.
const Program& EffectProgram(bool textured);
const Program& DepthProgram();

}  // namespace Render
