// From a file's list of parts to coloured, shaded triangles.

#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/render/Gradient.h"
#include "engine/render/Shapes.h"

namespace Render {

std::span<const char* const> EnumNames(Shape) {
  static constexpr const char* kNames[] = {"group", "box",   "wedge", "sphere", "dome",    "capsule", "cylinder",
                                           "cone",  "torus", "lathe", "tube",   "extrude", "star",    "disc",
                                           "plane", "quad",  "rock",  "hill",   "mountain"};
  return kNames;
}

std::span<const char* const> EnumNames(Axis) {
  static constexpr const char* kNames[] = {"x", "y", "z"};
  return kNames;
}

}  // namespace Render

template <>
struct FieldCodec<Render::Radii> {
  static void Read(const Value& value, Render::Radii& field) {
    // A bare number becomes a list of one. An empty list is refused, because the shapes read
    // radius[0] without asking whether it exists.
    if (value.IsList()) {
      ReadField(value, field.values);
      if (field.values.empty()) value.Fail("needs a number");
    } else {
      field.values = {value.Float()};
    }
  }
};

template <>
struct FieldCodec<Render::Mirror> {
  static void Read(const Value& value, Render::Mirror& field) {
    // A plain true is short for the x axis, false leaves the field as it was, and anything that is
    // not a boolean is read as an axis.
    if (!value.IsBool()) {
      ReadField(value, field.axis);
    } else if (value.Bool()) {
      field.axis = Render::Axis::X;
    }
  }
};

namespace Render {
namespace {

constexpr float kWeldsPerUnit = 4096;
constexpr float kFacesUp = 0.75f;  // the y of a unit normal

using Spot = std::array<int, 3>;

Spot SpotOf(Vec3 position) {
  const glm::ivec3 spot = glm::round(position * kWeldsPerUnit);
  return {spot.x, spot.y, spot.z};
}

// Its length is twice the area.
Vec3 AreaNormal(const Polygon& face) {
  // A fan of cross products from the first corner. Fewer than three corners leave the sum at zero,
  // which DropSlivers counts on.
  Vec3 sum{0};
  const auto& c = face.corners;
  for (std::size_t i = 2; i < c.size(); ++i)
    sum += glm::cross(c[i - 1].position - c[0].position, c[i].position - c[0].position);
  return sum;
}

// Poles and edges without a bevel leave corners that coincide.
void DropSlivers(std::vector<Polygon>& faces) {
  const auto same = [](const auto& a, const auto& b) {
    return glm::distance(a.position, b.position) < 1 / kWeldsPerUnit;
  };
  for (Polygon& face : faces) {
    auto& c = face.corners;
    c.erase(std::unique(c.begin(), c.end(), same), c.end());
    // The call above compares neighbours in the list, so the last corner and the first need a test
    // of their own.
    if (c.size() > 1 && same(c.front(), c.back())) c.pop_back();
  }
  // The negated comparison also drops a face whose area is not a number.
  std::erase_if(faces, [](const Polygon& face) { return !(glm::length(AreaNormal(face)) > 1e-9f); });
}

// Neighbouring faces share their shading when the cosine between them is above this.
float CreaseOf(const Part& part) {
  // As angles these are about 0.8, 53 and 73 degrees. Faces that meet at a wider angle keep a hard
  // edge between them.
  constexpr float kNever = 0.9999f, kGentle = 0.6f, kSteep = 0.3f;
  switch (part.shape) {
    // The part's own flat wins. Without it a box is faceted at one step and smooth when more steps
    // round its bevel.
    case Shape::Box: return part.flat.value_or(part.steps.value_or(1) == 1) ? kNever : kGentle;
    case Shape::Wedge:
    case Shape::Extrude:
    case Shape::Star:
    case Shape::Plane: return part.flat.value_or(true) ? kNever : kGentle;
    case Shape::Rock:
    case Shape::Mountain: return part.flat.value_or(true) ? kNever : kSteep;
    case Shape::Cylinder:
    case Shape::Cone:
    case Shape::Lathe: return part.flat.value_or(false) ? kNever : kGentle;
    default: return part.flat.value_or(false) ? kNever : kSteep;
  }
}

Color ColorAt(const Part& part, const Polygon& face, Vec3 normal, Vec3 position, const Bounds& bounds) {
  const auto heightOf = [&](Vec3 p) { return (p.y - bounds.min.y) / std::max(bounds.Size().y, 1e-6f); };
  const float along = part.shape == Shape::Disc
                          ? (glm::length(position) - part.inner) / std::max(part.radius[0] - part.inner, 1e-6f)
                          : heightOf(position);
  // The gradient, around and bands multiply, while top and then cap replace what came before, so
  // cap wins over top. The shade comes last and affects those two as well.
  Color color = part.color * Sample<Color>(part.colors, along, {});
  if (!part.around.empty()) color = color * part.around[face.column % part.around.size()];
  if (!part.bands.empty()) color = color * part.bands[face.row % part.bands.size()];
  if (part.top && normal.y > kFacesUp) color = *part.top;
  if (part.cap) {
    Vec3 middle{0};
    for (const auto& corner : face.corners) middle += corner.position / static_cast<float>(face.corners.size());
    if (heightOf(middle) > part.capFrom) color = *part.cap;
  }
  // Noise lies between -1 and just under 1, so a vary of 0.1 scales by 0.9 to almost 1.1. Taking u
  // from one corner keeps the shade even across the face, and helps to tell apart faces that share
  // a row and column.
  const float shade =
      face.shade * (1 + part.vary * Noise(part.seed + face.corners[0].uv.x * 997, face.row, face.column));
  return color * Color{shade, shade, shade};
}

Triangles Shade(const Part& part, std::vector<Polygon> faces) {
  // Measured before the taper, which leaves y alone, so the heights still hold in ColorAt.
  Bounds bounds;
  for (const Polygon& face : faces) {
    for (const auto& corner : face.corners) bounds.Include(corner.position);
  }
  for (Polygon& face : faces) {
    for (auto& [p, uv] : face.corners) {
      // The foot keeps its width and the top gets the full taper: with a taper of 0.5 the middle
      // is 0.75 as wide.
      const Vec2 width = glm::mix(Vec2(1), part.taper, (p.y - bounds.min.y) / std::max(bounds.Size().y, 1e-6f));
      p *= Vec3(width.x, 1, width.y);
    }
  }
  // This follows the taper, since a taper of 0 pulls corners together, and precedes the normals,
  // since a face without area has none to normalize.
  DropSlivers(faces);

  struct Junction {
    std::vector<Vec3> areaNormals;
    std::vector<std::uint32_t> vertices;
  };
  std::map<Spot, Junction> junctions;
  for (const Polygon& face : faces) {
    const Vec3 area = AreaNormal(face);
    for (const auto& corner : face.corners) junctions[SpotOf(corner.position)].areaNormals.push_back(area);
  }

  Triangles out;
  const float crease = CreaseOf(part);
  const auto indexOf = [&](const Polygon& face, Vec3 normal, const Polygon::Corner& corner) {
    Junction& junction = junctions[SpotOf(corner.position)];
    Vec3 sum{0};
    for (const Vec3& area : junction.areaNormals) {
      // Compares cosines without dividing by the length. The face's own normal passes, so the sum
      // is not zero, and larger faces weigh more in it.
      if (glm::dot(area, normal) > crease * glm::length(area)) sum += area;
    }
    const MeshVertex vertex{corner.position, glm::normalize(sum), part.glow,
                            ColorAt(part, face, normal, corner.position, bounds), corner.uv};
    for (const std::uint32_t index : junction.vertices) {
      const MeshVertex& known = out.vertices[index];
      if (known.normal == vertex.normal && known.color == vertex.color && known.uv == vertex.uv) return index;
    }
    out.vertices.push_back(vertex);
    return junction.vertices.emplace_back(out.vertices.size() - 1);
  };
  for (const Polygon& face : faces) {
    const Vec3 normal = glm::normalize(AreaNormal(face));
    std::vector<std::uint32_t> fan;
    for (const auto& corner : face.corners) fan.push_back(indexOf(face, normal, corner));
    for (std::size_t i = 2; i < fan.size(); ++i) out.indices.insert(out.indices.end(), {fan[0], fan[i - 1], fan[i]});
  }
  return out;
}

Mat4 PoseOf(const Part& part) {
  // Read from the right: the rotation onto axis comes first, then scale, turn and at. So scale
  // applies to the shape as it lies on its axis.
  Mat4 pose = glm::scale(glm::translate(Mat4(1), part.at) * glm::mat4_cast(FromEuler(part.turn)), part.scale);
  // Extrude has already laid these two along their axis, and a rotation here would turn them
  // twice.
  if (part.shape == Shape::Extrude || part.shape == Shape::Star) return pose;
  if (part.axis == Axis::X) pose *= glm::mat4_cast(FromEuler({0, 0, -90}));
  if (part.axis == Axis::Z) pose *= glm::mat4_cast(FromEuler({90, 0, 0}));
  return pose;
}

}  // namespace

void Part::Describe(Fields& fields) {
  fields.FIELD(shape).FIELD(parts).FIELD(size).FIELD(radius).FIELD(height).FIELD(depth).FIELD(thickness).FIELD(bevel);
  fields.FIELD(inner).FIELD(points).FIELD(hole).FIELD(cut).FIELD(sides).FIELD(steps).FIELD(rough).FIELD(seed);
  fields.FIELD(arc).FIELD(taper).FIELD(color).FIELD(colors).FIELD(around).FIELD(bands).FIELD(top).FIELD(cap);
  fields.FIELD(capFrom).FIELD(vary).FIELD(glow).FIELD(flat).FIELD(axis).FIELD(scale).FIELD(turn).FIELD(at);
  fields.FIELD(mirror).FIELD(ring);
}

Triangles Build(const Part& part) {
  // Children are built with their own rings and mirrors, then copied along with this part: a ring
  // of 6 around a mirrored child holds that child 12 times.
  Triangles body = Shade(part, FacesOf(part));
  const std::size_t own = body.vertices.size();
  for (const Part& inner : part.parts) body.Append(Build(inner), Mat4(1));
  // A group has no faces of its own, so own is 0 and its colour and glow reach all its children.
  // Other shapes leave their children's colours alone.
  for (std::size_t i = own; part.shape == Shape::Group && i < body.vertices.size(); ++i) {
    body.vertices[i].color = body.vertices[i].color * part.color;
    body.vertices[i].glow = std::max(body.vertices[i].glow, part.glow);
  }

  Triangles copies;
  const Mat4 pose = PoseOf(part);
  for (int i = 0; i < part.ring; ++i) {
    const Mat4 around = glm::mat4_cast(FromEuler({0, 360.f * i / part.ring, 0}));
    // The turn is applied after the pose, so at sets the distance from the y axis: with at (2, 0,
    // 0) and a ring of 4, copies stand 2 away at every 90 degrees. A ring of 1 gives one unturned
    // copy.
    copies.Append(body, around * pose);
    if (!part.mirror.axis) continue;
    Vec3 flip{1};
    flip[static_cast<int>(*part.mirror.axis)] = -1;
    copies.Append(body, glm::scale(around, flip) * pose);
  }
  return copies;
}

}  // namespace Render

void FieldCodec<GeometryRef>::Read(const Value& value, GeometryRef& field) {
  // Geometry that nothing uses is kept for the next instance, until there is this much of it.
  constexpr std::size_t kKeptVertices = 400'000;
  static auto& cache = *new std::unordered_map<std::string, GeometryRef>;
  static std::size_t verticesSinceSweep = 0;

  // The JSON text is the key, so identical lists share one Geometry.
  std::string text = value.Json().dump();
  if (const auto known = cache.find(text); known != cache.end()) {
    field = known->second;
    return;
  }
  Triangles triangles;
  for (const Value& item : value.Items()) {
    Render::Part part;
    ReadField(item, part);
    try {
      triangles.Append(Render::Build(part), Mat4(1));
    } catch (const std::invalid_argument& problem) {
      item.Fail(problem.what());
    }
  }
  verticesSinceSweep += triangles.vertices.size();
  // This counts what was built since the last sweep, not what is held. A use count of 1 means that
  // the cache is the last owner. The new geometry is stored afterwards, so this sweep cannot take
  // it.
  if (verticesSinceSweep > kKeptVertices) {
    std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; });
    verticesSinceSweep = 0;
  }
  field = cache[std::move(text)] = std::make_shared<Geometry>(std::move(triangles));
}
