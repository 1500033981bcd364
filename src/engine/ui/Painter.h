#pragma once
// What a Graphic draws with. Points are in its node's space; the painter applies the pose, the clip and what else is
// inherited, and gathers all graphics into a few draw calls.

#include <functional>
#include <span>
#include <vector>

#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

class Painter {
 public:
  // A part of a texture with premultiplied colours.
  struct Patch {
    unsigned texture = 0;
    Rect uv{{0, 0}, {1, 1}};  // `min` is the picture's lower left corner
    bool white = false;       // all over, so that a large shape needs no texture
  };
  struct Corner {
    Vec2 point;
    Vec2 uv;  // 0 to 1 across the patch, y up
    Color color;
  };
  // Opaque is for a rectangle that lets nothing through: what a large one hides is not drawn.
  enum class Blend { Normal, Additive, Opaque };

  // `unitsPerPixel` is how large one of the sprite's pixels is drawn. No sprite gives plain white.
  Patch PatchOf(const Sprite& sprite, float unitsPerPixel, bool grey = false);
  void Quad(const Patch& patch, const Rect& rect, Color color, Blend blend = Blend::Normal);
  void Polygon(const Patch& patch, std::span<const Corner> convex, Blend blend = Blend::Normal);
  // How often a sprite of that many pixels is halved when each of them covers `shown` of the view's.
  static int HalvingsFor(Vec2 size, float shown);

  // Runs the graphic's own GL calls in their turn. They find the window's framebuffer bound, the viewport on the view
  // and the scissor on the clip, and may leave any state changed. They may fill a texture that a later Quad shows.
  void Custom(Action draw);

  float PixelsPerUnit() const;  // of the node's space
  const Inherited& State() const { return state; }
  const Rect& Cover() const { return cover; }  // the largest upright opaque shape since BeginFrame, in canvas units

  // For the canvas.
  void BeginFrame();
  void Begin(const Node& node, const Inherited& inherited);
  void Submit();
  void Release();  // its GL objects

 private:
  struct Vertex {
    Vec2 point, uv;
    Vec4 color;
  };
  struct Batch {
    unsigned texture = 0;  // 0 for plain colours
    bool opaque = false;
    int first = 0, count = 0;
    Action custom;
    Rect clip{};
  };

  Vec2 ToCanvas(Vec2 point) const { return origin + axisX * point.x + axisY * point.y; }
  void CutTo(const Rect& bounds);
  void AppendShape(std::vector<Vertex>& triangles) const;
  void DropHiddenBy(const Rect& cover);
  void Prepare();
  void Draw(const Batch& batch) const;
  void BindState() const;
  void RunCustom(const Batch& batch) const;

  Inherited state;
  Vec2 origin, axisX, axisY;
  std::vector<Vertex> vertices, shape, scratch, kept;
  std::vector<Batch> batches;
  Rect cover{};
  unsigned texturedProgram = 0, plainProgram = 0, vertexArray = 0, buffer = 0;
};
