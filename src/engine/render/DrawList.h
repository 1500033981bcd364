#pragma once
// What one view shows, gathered from the drawables without touching the graphics card. "The world" of a list is the
// scene's for a camera, and the root node's space for a model on its own.

#include <array>
#include <vector>

#include "engine/render/Daylight.h"
#include "engine/render/Geometry.h"
#include "engine/render/Material.h"

class Camera;
class GroundShadow;
struct ModelShot;

namespace Render {

struct View {
  Mat4 toClip{1};
  Vec3 eye{0}, right = kRight, up = kUp, forward = kForward;
  Vec2 halfSpan{1};  // of the view, one unit in front of the eye
  Lighting lighting;
  bool realShadows = false;
};

struct Solid {
  const Geometry* geometry;
  const Material* material;
  Mat4 matrix;
  Color tint;
  Bounds bounds;
  bool casts = true;
  float depth = 0;
};

struct Ground {
  const Node* node;
  const Geometry* geometry;
  Mat4 matrix;
  Bounds bounds;
};

// Unlit. The colour is premultiplied, and an alpha of 0 adds light.
struct EffectVertex {
  Vec3 position;
  Vec2 uv;  // v runs down the sprite
  Vec4 color;
};

struct Effect {
  enum class Stage { Shadow, Blended, OnTop };

  Stage stage = Stage::Blended;
  Texture sprite;
  bool repeat = false;
  unsigned bakedTexture = 0;  // in place of the sprite
  float depth = 0;
  std::size_t first = 0, count = 0;  // of the list's vertices
};

Vec4 Premultiplied(Color color, bool additive = false);
void HashBytes(std::size_t& hash, const void* bytes, std::size_t size);

class DrawList {
 public:
  static DrawList Of(const Camera& camera, bool realShadows);
  static DrawList Of(const Node& root, const ModelShot& shot, float aspect);

  View view;
  std::vector<Solid> opaque;    // those shaded alike together, each group nearest first
  std::vector<Solid> blended;   // farthest first
  std::vector<Solid> casters;   // of real shadows, in view or not
  std::vector<Effect> effects;  // by stage, then farthest first
  std::vector<EffectVertex> vertices;
  std::vector<Ground> grounds;

  // For the drawables.
  Mat4 MatrixOf(const Node& node) const;
  Vec3 FromScene(Vec3 point) const { return root ? root->ToLocal(point) : point; }
  bool IsOfScene() const { return root == nullptr; }
  bool Sees(const Bounds& bounds) const;
  void Add(Solid solid);
  void AddShadow(GroundShadow& shadow) { shadows.push_back(&shadow); }  // cast once all the ground is known
  void Begin(Effect effect, Vec3 position);                             // the vertices that follow are its triangles
  void AddQuad(Vec3 center, Vec3 halfRight, Vec3 halfUp, Vec4 color);

  Rect Coverage() const;          // the part of the view, from 0 to 1, outside which nothing is drawn
  std::size_t Signature() const;  // equal for lists that give the same picture

 private:
  void Aim(const Mat4& viewMatrix, const Mat4& projection);
  void Finish();

  const Node* root = nullptr;
  std::array<Vec4, 6> planes;
  std::vector<GroundShadow*> shadows;
};

}  // namespace Render
