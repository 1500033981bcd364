/*
 * Turns the description of one part into polygons in the part's own space. FacesOf picks a builder
 * by shape. Round shapes draw a profile and send it through Revolve, outlines with depth go
 * through Extrude, and both rest on AddGrid for their sides and Triangulate for their ends. Rows
 * and columns stay on the faces of a grid, where the colouring finds them later. Counts are
 * clamped into range, while shapes that cannot be built throw std::invalid_argument. Nothing is
 * remembered between calls, and the irregular shapes draw on Noise, so the same part gives the
 * same faces again.
 */
#include "engine/render/Shapes.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace Render {
namespace {

using Faces = std::vector<Polygon>;
using Outline = std::vector<Vec2>;

constexpr int kMostDivisions = 256;
constexpr int kHoleSidesPerQuarter = 5;
constexpr float kHoleShade = 0.45f;

void Require(bool condition, const char* problem) {
  // The reader of geometry catches this very type to report the item at fault, so another type
  // would pass it by.
  if (!condition) throw std::invalid_argument(problem);
}

// The part's own number wins over the usual one. The clamp gives at least 3 sides and 1 step, so
// later divisions by them do not meet zero, and it limits how many faces a part can ask for.
int Sides(const Part& part, int usual) { return std::clamp(part.sides.value_or(usual), 3, kMostDivisions); }
int Steps(const Part& part, int usual) { return std::clamp(part.steps.value_or(usual), 1, kMostDivisions); }
// Without a size, a part is as wide, high and deep as its first diameter: a radius of 2 gives 4
// each way.
Vec3 SizeOf(const Part& part) { return part.size.value_or(Vec3(part.radius[0] * 2)); }
Vec2 OnCircle(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// From +z towards +x.
Vec3 Revolved(Vec2 profile, float degrees) {
  // The profile's x is the distance from the y axis and its y the height: (2, 1) at 90 degrees
  // becomes (2, 1, 0).
  const Vec2 turn = OnCircle(degrees);
  return {profile.x * turn.y, profile.y, profile.x * turn.x};
}

void AddFace(Faces& faces, std::initializer_list<Vec3> corners) {
  Polygon& face = faces.emplace_back();
  for (const Vec3& corner : corners) face.corners.push_back({corner, Vec2(0.5f)});
}

// Seen from outside, rows run upwards and columns to the left.
template <class PointAt>
void AddGrid(Faces& faces, int rows, int columns, PointAt pointAt) {
  // Rows and columns are asked for up to and including the last, so on a closed surface the last
  // column has to repeat the first. Inner points are asked for once per face around them, so
  // pointAt must give the same answer each time or the faces come apart.
  const auto corner = [&](int row, int column) {
    return Polygon::Corner{pointAt(row, column),
                           {1 - static_cast<float>(column) / columns, static_cast<float>(row) / rows}};
  };
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      faces.push_back({{corner(r, c), corner(r, c + 1), corner(r + 1, c + 1), corner(r + 1, c)}, r, c});
    }
  }
}

Faces Scaled(Faces faces, Vec3 factor) {
  for (Polygon& face : faces) {
    for (auto& corner : face.corners) corner.position *= factor;
  }
  return faces;
}

Outline Anticlockwise(Outline outline) {
  // Repeated points go first, as an edge without length would have no direction for Extrude to
  // normalize.
  outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
  if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
  float area = 0;
  // The sum is twice the signed area. The square (0,0), (1,0), (1,1), (0,1) gives 2 and is kept,
  // while the same points backwards give -2 and are reversed.
  for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  if (area < 0) std::ranges::reverse(outline);
  return outline;
}

// Cuts ears off an anticlockwise outline.
std::vector<std::array<Vec2, 3>> Triangulate(Outline outline) {
  std::vector<std::array<Vec2, 3>> triangles;
  // A full round without an ear ends the loop, so an outline that crosses itself yields fewer
  // triangles instead of looping forever. A simple outline of 6 points gives 4.
  for (std::size_t at = 0, misses = 0; outline.size() >= 3 && misses < outline.size();) {
    const std::size_t count = outline.size();
    at %= count;
    const Vec2 a = outline[(at + count - 1) % count], b = outline[at], c = outline[(at + 1) % count];
    const auto isInside = [&](Vec2 p) {
      // Points equal to a corner of the ear are let through, since an outline may touch itself
      // there. Points on its edges count as inside.
      return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
             Cross(a - c, p - c) >= 0;
    };
    if (Cross(b - a, c - b) > 0 && std::ranges::none_of(outline, isInside)) {
      triangles.push_back({a, b, c});
      outline.erase(outline.begin() + at);
      misses = 0;
    } else {
      ++at, ++misses;
    }
  }
  return triangles;
}

Faces Revolve(const Outline& profile, const Part& part, int sides) {
  Faces faces;
  const float arc = std::clamp(part.arc, 1.f, 360.f);
  // The count shrinks with the arc to keep the facets about as wide: 14 sides over 90 degrees make
  // 3.5, rounded up to 4.
  const int columns = std::max(1, static_cast<int>(std::ceil(sides * arc / 360)));
  // The arc is centred on +z, so 90 degrees run from -45 to 45. The profile has to run upwards
  // along its outer side for the faces to look outwards, and it needs at least two points.
  AddGrid(faces, profile.size() - 1, columns,
          [&](int row, int column) { return Revolved(profile[row], arc * column / columns - arc / 2); });
  if (arc < 360) {
    // An open arc shows its cross-section at both ends. The ends look opposite ways, so the second
    // takes its corners in reverse.
    for (const auto& [a, b, c] : Triangulate(Anticlockwise(profile))) {
      AddFace(faces, {Revolved(a, -arc / 2), Revolved(b, -arc / 2), Revolved(c, -arc / 2)});
      AddFace(faces, {Revolved(c, arc / 2), Revolved(b, arc / 2), Revolved(a, arc / 2)});
    }
  }
  return faces;
}

void AddBend(Outline& profile, Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
  // Both ends are included, so there is one point more than steps. Two bends in a row are joined
  // by the straight stretch between them.
  for (int i = 0; i <= steps; ++i) {
    profile.push_back(center + radius * OnCircle(glm::mix(fromDegrees, toDegrees, static_cast<float>(i) / steps)));
  }
}

constexpr Vec2 kQuarters[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};  // x and z, in the order of Revolved

// The lid of a box, `side` 1 above and -1 below.
void AddLid(Faces& faces, Vec3 half, float side, const std::optional<Vec3>& hole) {
  const std::size_t first = faces.size();
  const auto corner = [&](int i) { return half * Vec3(kQuarters[i % 4].x, side, kQuarters[i % 4].y); };
  if (hole) {
    // The hole holds its centre's x and z, then its radius.
    const auto rim = [&](int i) {
      return Vec3(hole->x, 0, hole->y) + Revolved({hole->z, half.y * side}, 90.f * i / kHoleSidesPerQuarter);
    };
    for (int i = 0; i < 4 * kHoleSidesPerQuarter; ++i) {
      const int quarter = i / kHoleSidesPerQuarter;
      AddFace(faces, {rim(i), corner(quarter), rim(i + 1)});
      // The triangles above fan out from a corner to its quarter of the rim. At the start of a
      // quarter this one fills the gap to the corner before, which makes 20 + 4 triangles for the
      // lid.
      if (i % kHoleSidesPerQuarter == 0) AddFace(faces, {rim(i), corner(quarter + 3), corner(quarter)});
    }
  } else {
    AddFace(faces, {corner(0), corner(1), corner(2), corner(3)});
  }
  if (side > 0) return;
  // The corners were listed for a lid that looks up, so the lower one is turned over to face down.
  for (std::size_t i = first; i < faces.size(); ++i) std::ranges::reverse(faces[i].corners);
}

void MapLikeBox(Faces& faces, Vec3 size) {
  for (Polygon& face : faces) {
    const auto& c = face.corners;
    // Crossing the diagonals gives a direction even for a quad with two corners in one place. The
    // length does not matter, as lean is compared with itself.
    const Vec3 normal =
        glm::cross(c[2].position - c[0].position, c.back().position - c[1].position) +
        (c.size() == 3 ? glm::cross(c[1].position - c[0].position, c[2].position - c[0].position) : Vec3(0));
    const Vec3 lean = glm::abs(normal);
    for (auto& corner : face.corners) {
      const Vec3 p = corner.position / glm::max(size, 1e-6f);
      // The face takes its picture from the axis it looks along most, and ties go to y.
      if (lean.y >= lean.x && lean.y >= lean.z) {
        corner.uv = {p.x, p.z};
      } else {
        // The signs keep the picture from being mirrored between opposite sides. On a box 4 wide,
        // x = 2 on the face towards +z gives -0.5 + 0.5 = 0, and x = -2 gives 1.
        corner.uv = {lean.x > lean.z ? p.z * glm::sign(normal.x) : -p.x * glm::sign(normal.z), p.y};
      }
      corner.uv += 0.5f;
    }
  }
}

Faces Box(const Part& part) {
  const Vec3 half = SizeOf(part) * 0.5f;
  // The bevel can take no more than half of the smallest dimension, so core does not turn
  // negative.
  const float bevel = std::max(0.f, std::min({part.bevel, half.x, half.y, half.z}));
  const Vec3 core = half - bevel;
  const int steps = Steps(part, 1), points = steps + 1;
  Faces faces;
  // Each corner of the box is an eighth of a ball pushed out to the corner of core, and the flat
  // sides are the faces between them. One step makes 4 rings of 8 points. Without a bevel the
  // rounded faces shrink to nothing, and DropSlivers removes them.
  AddGrid(faces, 2 * points - 1, 4 * points, [&](int row, int column) {
    const int quarter = column / points % 4, upper = row / points;
    const Vec2 bend = bevel * OnCircle(90.f * (upper - 1 + static_cast<float>(row % points) / steps));
    return core * Vec3(kQuarters[quarter].x, upper ? 1 : -1, kQuarters[quarter].y) +
           Revolved(bend, 90.f * (quarter + static_cast<float>(column % points) / steps));
  });
  // The bevel takes the rim of the lid, so the lid is as wide as core but lies at the full height.
  for (const float side : {1.f, -1.f}) AddLid(faces, {core.x, half.y, core.z}, side, part.hole);
  if (const auto& hole = part.hole) {
    // The hole has to stay strictly within the flat of the lid, or the triangles around it would
    // fold over. With a core of 2, a hole at 0.5 with radius 1 reaches 1.5 and fits.
    Require(std::abs(hole->x) + hole->z < core.x && std::abs(hole->y) + hole->z < core.z,
            "the hole does not fit in the box");
    const std::size_t first = faces.size();
    // Row 0 is at the top here, the reverse of an outer wall, so these faces look into the hole.
    AddGrid(faces, 1, 4 * kHoleSidesPerQuarter, [&](int row, int column) {
      return Vec3(hole->x, 0, hole->y) +
             Revolved({hole->z, row ? -half.y : half.y}, 90.f * column / kHoleSidesPerQuarter);
    });
    for (std::size_t i = first; i < faces.size(); ++i) faces[i].shade = kHoleShade;
  }
  MapLikeBox(faces, half * 2.f);
  return faces;
}

Faces Extrude(Outline outline, float depth, float bevel, Axis axis) {
  outline = Anticlockwise(std::move(outline));
  Require(outline.size() >= 3, "an outline needs three points");
  const int count = outline.size();
  // At more than half the depth the two bevels would pass each other in levels.
  bevel = std::clamp(bevel, 0.f, std::abs(depth) / 2);
  Outline inset;
  for (int i = 0; i < count; ++i) {
    const Vec2 in = glm::normalize(outline[i] - outline[(i + count - 1) % count]);
    const Vec2 out = glm::normalize(outline[(i + 1) % count] - outline[i]);
    // Moves both edges at a corner inwards by the bevel: from (1, 0) to (0, 1) the mitre is (1,
    // 1), and the corner moves by the bevel along -x and +y. The floor of 0.2 limits how far a
    // sharp tip moves.
    const Vec2 mitre = (in + out) / std::max(1 + glm::dot(in, out), 0.2f);
    inset.push_back(outline[i] + bevel * Vec2(-mitre.y, mitre.x));
  }
  const float half = depth / 2, levels[] = {-half, bevel - half, half - bevel, half};
  // The other two axes mirror the plane, so their depth runs the other way to keep the faces outwards.
  const auto place = [axis](Vec2 p, float along) {
    return axis == Axis::Z ? Vec3(p, along) : axis == Axis::Y ? Vec3(p.x, -along, p.y) : Vec3(-along, p.y, p.x);
  };
  Faces faces;
  // The ends of the four levels use the inset and the two between use the full outline, so rows 0
  // and 2 are the bevels and row 1 is the wall.
  AddGrid(faces, 3, count,
          [&](int row, int column) { return place((row % 3 ? outline : inset)[column % count], levels[row]); });
  for (const auto& [a, b, c] : Triangulate(inset)) {
    AddFace(faces, {place(a, half), place(b, half), place(c, half)});
    AddFace(faces, {place(c, -half), place(b, -half), place(a, -half)});
  }
  return faces;
}

Faces Wedge(const Part& part) {
  const Vec3 half = SizeOf(part) * 0.5f;
  // Along the x axis the outline's first number becomes z, so the slope climbs from the foot at -z
  // to full height at +z.
  Faces faces = Extrude({{-half.z, -half.y}, {half.z, -half.y}, {half.z, half.y}}, half.x * 2, part.bevel, Axis::X);
  MapLikeBox(faces, half * 2.f);
  return faces;
}

Faces Star(const Part& part) {
  const int tips = Sides(part, 5);
  const float radii[] = {part.radius[0], part.inner > 0 ? part.inner : part.radius[0] / 2};
  Outline outline;
  // Even points are tips and odd ones notches, starting straight up: 5 tips make 10 points, 36
  // degrees apart.
  for (int i = 0; i < 2 * tips; ++i) outline.push_back(radii[i % 2] * OnCircle(90 + 180.f * i / tips));
  return Extrude(outline, part.depth, part.bevel, part.axis.value_or(Axis::Z));
}

Faces Sphere(const Part& part, Vec2 usualCut) {
  const Vec2 cut = glm::clamp(part.cut.value_or(usualCut), -1.f, 1.f), angles = glm::degrees(glm::asin(cut));
  // Tested after the clamp, so a cut from 2 to 3 becomes 1 to 1 and is refused as well.
  Require(cut.x < cut.y, "a cut runs from the lower height to the upper");
  const int sides = Sides(part, 14);
  Outline profile;
  // Starting on the axis closes the cut with a flat disc. The upper cut does the same below.
  if (cut.x > -1) profile.push_back({0, cut.x});
  // The profile is that of a unit sphere, stretched to size at the end. With 14 sides a whole
  // sphere gets 8 steps and a dome 4. A dome is therefore half as high as its size says.
  AddBend(profile, {0, 0}, 1, angles.x, angles.y,
          Steps(part, std::max(2.f, std::ceil(sides * (angles.y - angles.x) / 320))));
  if (cut.y < 1) profile.push_back({0, cut.y});
  return Scaled(Revolve(profile, part, sides), SizeOf(part) * 0.5f);
}

Faces Capsule(const Part& part) {
  // The height includes the round ends: 3 high with a radius of 0.5 leaves a reach of 1. When the
  // height is too small for both ends, the reach is 0 and a sphere remains.
  const float radius = part.radius[0], reach = std::max(0.f, part.height / 2 - radius);
  const int sides = Sides(part, 10), steps = Steps(part, (sides + 3) / 4);
  Outline profile;
  AddBend(profile, {0, -reach}, radius, -90, 0, steps);
  AddBend(profile, {0, reach}, radius, 0, 90, steps);
  return Revolve(profile, part, sides);
}

Faces Cylinder(const Part& part, float topRadius, int usualSides) {
  const float half = part.height / 2, bevel = std::clamp(part.bevel, 0.f, std::abs(half));
  const Vec2 bottom{part.radius[0], bevel - half}, top{topRadius, half - bevel};
  // By default there is a ring for each band, or one fewer than there are colours, whichever is
  // more.
  const int rings =
      Steps(part, std::max<int>({1, static_cast<int>(part.bands.size()), static_cast<int>(part.colors.size()) - 1}));
  // The profile runs out along the base, up the wall, in along the top and back down the inside.
  // With an inner radius of 0 that last stretch lies on the axis, and its faces are dropped later
  // as slivers.
  Outline profile{{part.inner, -half}, {std::max(part.inner, bottom.x - bevel), -half}};
  for (int i = 0; i <= rings; ++i) profile.push_back(glm::mix(bottom, top, static_cast<float>(i) / rings));
  profile.insert(profile.end(), {{std::max(part.inner, top.x - bevel), half}, {part.inner, half}, {part.inner, -half}});
  Faces faces = Revolve(profile, part, Sides(part, usualSides));
  for (Polygon& face : faces) {
    // Rows 0 and 1 are the base and its bevel, so the wall starts at 2. Shifting by 2 makes bands
    // count from the foot of the wall, and the clamp gives the base the first band and the top and
    // inside the last.
    face.row = std::clamp(face.row - 2, 0, rings - 1);
    for (auto& corner : face.corners) corner.uv.y = corner.position.y / std::max(part.height, 1e-6f) + 0.5f;
  }
  return faces;
}

Faces Torus(const Part& part) {
  Outline profile;
  AddBend(profile, {part.radius[0], 0}, part.thickness, -180, 180, std::max(3, Steps(part, 6)));
  // Sines at -180 and 180 degrees differ by a rounding error. Anticlockwise compares exactly, so
  // the ends of an open arc need the same point here.
  profile.back() = profile.front();
  return Revolve(profile, part, Sides(part, 18));
}

Faces Lathe(const Part& part) {
  Require(part.points.size() >= 2, "a lathe needs two points");
  // The points' x and y form the profile and z is dropped.
  return Revolve(Outline(part.points.begin(), part.points.end()), part, Sides(part, 14));
}

// Points with their radius in w, on a smooth curve through the part's own.
std::vector<Vec4> Spine(const Part& part) {
  const int last = part.points.size() - 1, steps = Steps(part, 1);
  const auto knot = [&](int i) {
    // Beyond either end the outermost point is repeated, so the curve has neighbours to lean on
    // there.
    return Vec4(part.points[std::clamp(i, 0, last)], part.radius[std::clamp(i, 0, last)]);
  };
  std::vector<Vec4> spine;
  for (int i = 0; i <= last * steps; ++i) {
    const int k = i / steps;
    const float t = static_cast<float>(i % steps) / steps;
    const Vec4 a = knot(k - 1), b = knot(k), c = knot(k + 1), d = knot(k + 2);
    // A Catmull-Rom curve. At t = 0 it gives b itself, so it passes through the part's own points,
    // and with one step it is just those points. The radius in w is smoothed along with the
    // position.
    spine.push_back(b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
  }
  return spine;
}

Faces Tube(const Part& part) {
  Require(part.points.size() >= 2, "a tube needs two points");
  Require(std::ranges::adjacent_find(part.points) == part.points.end(), "a tube has the same point twice");
  struct Ring {
    Vec3 center, along, across;
    float radius;
  };
  const std::vector<Vec4> spine = Spine(part);
  std::vector<Ring> rings;
  for (std::size_t i = 0; i < spine.size(); ++i) {
    const Vec3 here = spine[i], before = spine[i ? i - 1 : 0], after = spine[std::min(i + 1, spine.size() - 1)];
    // The ring faces halfway between the way in and the way out, so that a bend is shared by both
    // sides.
    const Vec3 along = Normalized(Normalized(after - here) + Normalized(here - before));
    // The direction is carried on from the ring before and only straightened against the new one,
    // which keeps the tube from twisting. The first ring starts from an axis that is not nearly
    // parallel to it.
    const Vec3 across = i ? rings.back().across : std::abs(along.x) < 0.9f ? kRight : kUp;
    rings.push_back({here, along, Normalized(across - along * glm::dot(across, along)), spine[i].w});
  }
  // Copies, because the insertions below may move the vector's contents.
  const Ring first = rings.front(), last = rings.back();
  const auto rounded = [](const Ring& end, float degrees) {
    // Rounds the ends like half a ball: at 45 degrees a radius of 2 gives a ring 1.41 beyond the
    // end with radius 1.41, and at 90 it closes to a point. The tube thus reaches one radius past
    // its last point.
    const Vec2 bend = end.radius * OnCircle(degrees);
    return Ring{end.center + end.along * bend.y, end.along, end.across, bend.x};
  };
  rings.insert(rings.begin(), {rounded(first, -90), rounded(first, -45)});
  rings.insert(rings.end(), {rounded(last, 45), rounded(last, 90)});
  const int sides = Sides(part, 7);
  Faces faces;
  AddGrid(faces, rings.size() - 1, sides, [&](int row, int column) {
    const Ring& ring = rings[row];
    const Vec2 turn = ring.radius * OnCircle(360.f * (column % sides) / sides);
    return ring.center + ring.across * turn.x + glm::cross(ring.along, ring.across) * turn.y;
  });
  return faces;
}

Faces Disc(const Part& part) {
  const int rings = Steps(part, std::max(1, static_cast<int>(part.colors.size()) - 1));
  Outline profile;
  // From the rim inwards, which makes the faces look up. Row 0 is therefore at the rim.
  for (int i = rings; i >= 0; --i)
    profile.push_back({glm::mix(part.inner, part.radius[0], static_cast<float>(i) / rings), 0});
  Faces faces = Revolve(profile, part, Sides(part, 20));
  MapLikeBox(faces, Vec3(part.radius[0] * 2));
  return faces;
}

// Jittered quads are not level, and facets should show that.
Faces Split(const Faces& quads) {
  Faces faces;
  for (const Polygon& quad : quads) {
    // The diagonal alternates like a chessboard: an even quad splits into corners 0, 1, 2 and 2,
    // 3, 0, an odd one into 1, 2, 3 and 3, 0, 1. Both halves keep the row and column, so they
    // share their colours.
    const int from = (quad.row + quad.column) % 2;
    for (const int i : {from, from + 2}) {
      faces.push_back({{quad.corners[i], quad.corners[(i + 1) % 4], quad.corners[(i + 2) % 4]}, quad.row, quad.column});
    }
  }
  return faces;
}

Faces Plane(const Part& part) {
  const Vec3 size = SizeOf(part);
  // A size without z lends its y instead, so (4, 3, 0) is a ground of 4 by 3.
  const Vec2 span{size.x, size.z != 0 ? size.z : size.y};
  const int cells = Steps(part, 1);
  Faces faces;
  AddGrid(faces, cells, cells, [&](int row, int column) {
    // x falls as the column rises, which makes the faces look up.
    const Vec2 p = span * (Vec2(cells - column, row) / static_cast<float>(cells) - 0.5f);
    return Vec3(p.x, part.rough.value_or(0) * Noise(part.seed, row, column), p.y);
  });
  return part.rough ? Split(faces) : faces;
}

Faces Quad(const Part& part) {
  Faces faces;
  // The face stands in the x and y plane and looks towards -z.
  AddGrid(faces, 1, 1, [&](int row, int column) { return SizeOf(part) * Vec3(0.5f - column, row - 0.5f, 0); });
  return faces;
}

// A profile of unit size, revolved with every point a little out of place. A foot stays on the ground.
Faces Rugged(const Part& part, const Outline& profile, int usualSides, float usualRough, Vec3 size) {
  const int sides = Sides(part, usualSides);
  const float rough = part.rough.value_or(usualRough);
  Faces faces;
  AddGrid(faces, profile.size() - 1, sides, [&](int row, int column) {
    Vec2 point = profile[row];
    // Points on the axis stay put, so that the faces around a peak meet in one point.
    if (point.x == 0) return Vec3(0, point.y, 0);
    // Wrapping the column gives the seam the same noise on both sides. Seeds do not overlap, as
    // seed 1 uses 3, 4 and 5 and seed 2 uses 6, 7 and 8.
    const auto noise = [&](int which) { return rough * Noise(part.seed * 3 + which, row, column % sides); };
    point.x *= 1 + noise(0);
    if (point.y != 0) point.y += noise(1) * 0.45f;
    // Besides its noise, each ring is turned by 0.3 of a column against the one below, so the
    // edges do not line up.
    return Revolved(point, 360 * (column % sides + noise(2) + row * 0.3f) / sides);
  });
  return Scaled(Split(faces), size);
}

}  // namespace

float Noise(int seed, int a, int b) {
  // Unsigned arithmetic wraps, so large or negative arguments are fine. The 1 at the end keeps
  // three zeros from staying zero through the mixing below.
  std::uint32_t bits = seed * 0x9e3779b1u + a * 0x85ebca6bu + b * 0xc2b2ae35u + 1;
  for (const std::uint32_t factor : {0x7feb352du, 0x846ca68bu}) bits = (bits ^ bits >> 15) * factor;
  // The upper 24 bits fit a float exactly. They run from 0 to just under 2 after the division, so
  // the result lies from -1 to just under 1.
  return (bits >> 8) / static_cast<float>(1 << 23) - 1;
}

std::vector<Polygon> FacesOf(const Part& part) {
  // Hills and mountains have a profile of radius 1 that rises from 0 to 1, so only their width is
  // halved: a size of (4, 3, 4) stands 3 high on y = 0.
  const Vec3 standing = SizeOf(part) * Vec3(0.5f, 1, 0.5f);
  switch (part.shape) {
    case Shape::Group: return {};
    case Shape::Box: return Box(part);
    case Shape::Wedge: return Wedge(part);
    case Shape::Sphere: return Sphere(part, {-1, 1});
    case Shape::Dome: return Sphere(part, {0, 1});
    case Shape::Capsule: return Capsule(part);
    case Shape::Cylinder: return Cylinder(part, part.radius[1], 14);
    // A cone is a cylinder with a top radius of 0, so bands, bevel and inner work on it too.
    case Shape::Cone: return Cylinder(part, 0, 10);
    case Shape::Torus: return Torus(part);
    case Shape::Lathe: return Lathe(part);
    case Shape::Tube: return Tube(part);
    case Shape::Extrude:
      return Extrude(Outline(part.points.begin(), part.points.end()), part.depth, part.bevel,
                     part.axis.value_or(Axis::Z));
    case Shape::Star: return Star(part);
    case Shape::Disc: return Disc(part);
    case Shape::Plane: return Plane(part);
    case Shape::Quad: return Quad(part);
    case Shape::Rock:
      return Rugged(part, {{0, -1}, {0.75f, -0.7f}, {1, -0.05f}, {0.72f, 0.68f}, {0, 1}}, 7, 0.2f, SizeOf(part) * 0.5f);
    case Shape::Hill: return Rugged(part, {{1, 0}, {0.75f, 0.48f}, {0.4f, 0.87f}, {0, 1}}, 10, 0.06f, standing);
    case Shape::Mountain: return Rugged(part, {{1, 0}, {0.62f, 0.33f}, {0.3f, 0.68f}, {0, 1}}, 7, 0.18f, standing);
  }
  return {};
}

}  // namespace Render
