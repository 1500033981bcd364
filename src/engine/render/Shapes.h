#pragma once
// The procedural parts that meshes are written in, and the bare faces of each shape. See docs/drawing.md.

#include <optional>
#include <vector>

#include "engine/render/Geometry.h"

namespace Render {

enum class Shape {
  Group,
  Box,
  Wedge,
  Sphere,
  Dome,
  Capsule,
  Cylinder,
  Cone,
  Torus,
  Lathe,
  Tube,
  Extrude,
  Star,
  Disc,
  Plane,
  Quad,
  Rock,
  Hill,
  Mountain
};
enum class Axis { X, Y, Z };

// One number, or a list of them.
struct Radii {
  std::vector<float> values{0.5f};

  float operator[](std::size_t index) const { return values[std::min(index, values.size() - 1)]; }
};

struct Mirror {
  std::optional<Axis> axis;
};

struct Part {
  Shape shape = Shape::Group;
  std::vector<Part> parts;

  std::optional<Vec3> size;
  Radii radius;
  float height = 1, depth = 1, thickness = 0.1f, bevel = 0, inner = 0;
  std::vector<Vec3> points;
  std::optional<Vec3> hole;
  std::optional<Vec2> cut;
  std::optional<int> sides, steps;
  std::optional<float> rough;
  int seed = 0;
  float arc = 360;
  Vec2 taper{1};

  Color color;
  std::vector<Color> colors, around, bands;
  std::optional<Color> top, cap;
  float capFrom = 0.6f, vary = 0, glow = 0;
  std::optional<bool> flat;

  std::optional<Axis> axis;
  Vec3 scale{1}, turn{0}, at{0};
  Mirror mirror;
  int ring = 1;

  void Describe(Fields& fields);
};

// Convex, and clockwise from outside.
struct Polygon {
  struct Corner {
    Vec3 position;
    Vec2 uv;
  };
  std::vector<Corner> corners;
  int row = 0, column = 0;  // for colours that take turns
  float shade = 1;
};

// Throws std::invalid_argument when the part's keys do not make that shape.
std::vector<Polygon> FacesOf(const Part& part);
Triangles Build(const Part& part);

float Noise(int seed, int a, int b);  // in [-1, 1], the same for the same numbers

}  // namespace Render
