#pragma once
// Puts draw lists on the graphics card. All light and haze is worked out per vertex, so that a software renderer has
// next to nothing to do for each pixel.

#include "engine/render/DrawList.h"
#include "engine/render/Gl.h"

namespace Render {

enum class Smoothing { None, Afterwards, Multisampled };

struct Quality {
  Smoothing smoothing = Smoothing::None;
  bool realShadows = false;

  static const Quality& Current();
};

// Notes where drawing goes, and goes back there when it ends.
class FramebufferScope {
 public:
  FramebufferScope();
  FramebufferScope(const FramebufferScope&) = delete;
  ~FramebufferScope();

  GLint framebuffer = 0;
  glm::ivec4 viewport{0};

 private:
  bool scissored;
};

// Colour and depth to draw into, and a texture for the finished picture.
class Target {
 public:
  Target() = default;
  Target(const Target&) = delete;
  ~Target() { Release(); }

  void Bind(glm::ivec2 size, Smoothing smoothing);
  GLuint Resolve(glm::ivec2 low, glm::ivec2 high) const;  // those pixels; leaves the texture's framebuffer bound

 private:
  void Release();

  glm::ivec2 size{0};
  Smoothing smoothing = Smoothing::None;
  GLuint drawn = 0, resolved = 0, color = 0, depth = 0, texture = 0;
};

enum class Rows { BottomFirst, TopFirst };

// Into the bound framebuffer, whose depth it clears. A sky fills it first, behind the meshes.
// `hidden` (pixels of the target: x, y, width, height) is covered by something opaque afterwards, and left out.
void Paint(const DrawList& list, const Sky* sky = nullptr, Rows rows = Rows::BottomFirst, glm::ivec4 hidden = {});

}  // namespace Render
