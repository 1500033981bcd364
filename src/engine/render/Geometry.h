#pragma once
// Triangles that any number of meshes can share. A field of type GeometryRef is written as a list of parts
// (docs/drawing.md); equal lists give the same geometry, which never changes. Only what is remade every frame, such as
// an aim arc, replaces its triangles in place, and keeps its buffers.

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/scene/Fields.h"

struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()}, max{std::numeric_limits<float>::lowest()};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  void Include(Vec3 point) { min = glm::min(min, point), max = glm::max(max, point); }
  bool Overlaps(const Bounds& other) const;
  Bounds Transformed(const Mat4& matrix) const;
};

struct MeshVertex {
  Vec3 position{0};
  Vec3 normal = kUp;
  float glow = 0;  // 1 ignores the light
  Color color;
  Vec2 uv{0};  // v runs up the sprite
};

// Seen from the front, a triangle's corners run clockwise.
struct Triangles {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;

  void Append(const Triangles& other, const Mat4& matrix);
};

class Geometry {
 public:
  using Face = std::array<Vec3, 3>;

  explicit Geometry(Triangles triangles);
  Geometry(const Geometry&) = delete;
  ~Geometry();

  void Replace(const Triangles& given);  // takes a new serial

  const Triangles& Data() const { return triangles; }
  const Bounds& Extent() const { return bounds; }
  std::size_t Serial() const { return serial; }  // of these triangles: no others have it, even after they are gone
  const std::vector<Face>& BroadFaces() const;   // those large enough to take a shadow

  void Draw() const;  // for the renderer

 private:
  void Measure();
  void Upload() const;

  Triangles triangles;
  Bounds bounds;
  std::size_t serial;
  bool changing = false;
  mutable bool uploaded = false;
  mutable std::optional<std::vector<Face>> broadFaces;
  mutable unsigned vertexArray = 0;
  mutable std::array<unsigned, 2> buffers{};
  mutable std::array<std::size_t, 2> bufferBytes{};
};

using GeometryRef = std::shared_ptr<const Geometry>;

template <>
struct FieldCodec<GeometryRef> {
  static void Read(const Value& value, GeometryRef& field);
};
