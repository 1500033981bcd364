#pragma once
// Unlit ribbons and sprites that face the camera: a line through points, the trail of a moving node, a single sprite.

#include <deque>
#include <optional>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Texture.h"

// What lines and trails share. A file sets these fields directly on the component.
struct Stroke {
  float width = 0.5f;
  std::optional<float> endWidth;
  Color color;
  std::optional<Color> endColor;
  Texture sprite;          // its x runs along the stroke
  float spriteLength = 0;  // repeats after this distance; 0 stretches it over the whole
  float scroll = 0;        // sprites per second
  bool additive = false;
  bool onTop = false;  // shows through what is in front of it

  void Describe(Fields& fields);
};

class WorldLine final : public Drawable {
 public:
  std::vector<Vec3> points;
  bool local = false;         // the points are in the node's space, not the world's
  int dots = 0;               // n draws a dot (or the sprite) on every nth point in place of a ribbon
  Color outline{0, 0, 0, 0};  // around the dots
  Stroke stroke;

  void Describe(Fields& fields) override;
  void Submit(Render::DrawList& list) override;
};

// The stroke starts at the node, and by default ends thin and clear.
class Trail final : public Drawable {
 public:
  float seconds = 0.5f;
  bool emitting = true;
  Stroke stroke;

  void Describe(Fields& fields) override;
  void Clear() { marks.clear(); }  // after putting the node somewhere else
  void Submit(Render::DrawList& list) override;

 private:
  struct Mark {
    Vec3 position;
    double time;
  };
  void OnLateFrame() override;
  void OnDisable() override;

  std::deque<Mark> marks;  // the newest first
};

class Billboard final : public Drawable {
 public:
  Texture sprite;
  Vec2 size{1};  // times the node's scale
  Color color;
  float spin = 0;  // degrees per second
  bool additive = false;
  bool onTop = false;
  bool keepInView = false;  // slides in from the edge rather than be cut by it, as a marker over a golfer should

  void Describe(Fields& fields) override;
  void Submit(Render::DrawList& list) override;
};
