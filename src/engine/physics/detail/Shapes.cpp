/*
 * Turns a collider's box, ball, rod, point cloud or outline into convex Bullet shapes, each with
 * its own offset from the node. The scale is baked into sizes and offsets here, so the node's pose
 * used with a piece has to be the unscaled one. Outlines are first cut into convex polygons and
 * then thickened into hulls. Pieces leave here without a margin, and callers that want one switch
 * it on through SetRounded. The box and overlap helpers work on the same shapes at any pose.
 */
#include "engine/physics/detail/Shapes.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include "engine/core/Log.h"

namespace Physics {
namespace {

using Polygon = std::vector<Vec2>;

// A margin that Bullet adds around a hull, so a rounded hull is this much larger on each side.
constexpr float kRounding = 0.04f;
constexpr float kSmallest = 0.001f;  // the half size of what is scaled to nothing

// Twice the signed area of the triangle, positive when a, b, c run counter-clockwise: (0,0),
// (1,0), (0,1) gives 1. Zero means the three lie on one line.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

Polygon CornerAt(const Polygon& polygon, std::size_t i) {
  return {polygon[(i + polygon.size() - 1) % polygon.size()], polygon[i], polygon[(i + 1) % polygon.size()]};
}

// Valid only for counter-clockwise polygons. Straight corners pass, so points in the middle of an
// edge do no harm.
bool IsConvex(const Polygon& polygon) {
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    if (const Polygon c = CornerAt(polygon, i); Turn(c[0], c[1], c[2]) < 0) return false;
  }
  return true;
}

// The corner must not turn inwards, and no other point may lie in its triangle or on its edge.
// Points are compared by value, so a repeated corner does not block its own ear.
bool IsEar(const Polygon& polygon, const Polygon& c) {
  return Turn(c[0], c[1], c[2]) >= 0 && std::ranges::none_of(polygon, [&c](Vec2 p) {
           const bool isCorner = p == c[0] || p == c[1] || p == c[2];
           return !isCorner && Turn(c[0], c[1], p) >= 0 && Turn(c[1], c[2], p) >= 0 && Turn(c[2], c[0], p) >= 0;
         });
}

// Clips ears until the rest is convex. Nothing for a polygon that crosses itself.
std::vector<Polygon> ConvexParts(Polygon polygon) {
  // Equal neighbours go first. The closing point that repeats the first one is not a neighbour in
  // the list, hence the next line.
  polygon.erase(std::unique(polygon.begin(), polygon.end()), polygon.end());
  if (polygon.size() > 1 && polygon.front() == polygon.back()) polygon.pop_back();
  float area = 0;
  // A fan from the first point: triangles outside the polygon count negative and cancel, so
  // concave outlines come out right too.
  for (std::size_t i = 2; i < polygon.size(); ++i) area += Turn(polygon[0], polygon[i - 1], polygon[i]);
  if (area == 0) return {};
  // The convexity and ear tests both rely on counter-clockwise order.
  if (area < 0) std::ranges::reverse(polygon);

  std::vector<Polygon> parts;
  while (!IsConvex(polygon)) {
    std::size_t ear = 0;
    while (ear < polygon.size() && !IsEar(polygon, CornerAt(polygon, ear))) ++ear;
    // No ear is left, so the parts already clipped are dropped as well.
    if (ear == polygon.size()) return {};
    // A flat ear is removed without becoming a part, since it would make a hull without volume.
    if (const Polygon c = CornerAt(polygon, ear); Turn(c[0], c[1], c[2]) > 0) parts.push_back(c);
    polygon.erase(polygon.begin() + ear);
  }
  parts.push_back(polygon);
  return parts;
}

Piece Placed(std::unique_ptr<btConvexShape> shape, Vec3 middle, Quat rotation = kNoRotation) {
  Piece piece{std::move(shape), btTransform(ToBullet(rotation), ToBullet(middle))};
  piece.SetRounded(false);
  return piece;
}

// The points are stored around their mean, which the offset adds back. A negative scale mirrors
// points and offset alike, so the signed scale is used here and not its absolute value.
Piece Hull(const std::vector<Vec3>& points, Vec3 center, Vec3 scale) {
  Vec3 middle{0};
  for (const Vec3& point : points) middle += point / static_cast<float>(points.size());
  auto hull = std::make_unique<btConvexHullShape>();
  for (const Vec3& point : points) hull->addPoint(ToBullet((point - middle) * scale), false);
  // The points were added without updating the hull's bounds; SetRounded, called by Placed, does
  // that.
  return Placed(std::move(hull), (center + middle) * scale);
}

Piece Rod(const Collider& collider, Vec3 scale) {
  const int axis = static_cast<int>(collider.axis);
  const Vec3 stretch = glm::abs(scale);
  const float radius =
      std::max(collider.radius * std::max(stretch[(axis + 1) % 3], stretch[(axis + 2) % 3]), kSmallest);
  const float height = std::max(collider.height * stretch[axis], kSmallest);
  // Bullet's rods stand along Y. A quarter turn about Z lays one along X, and one about X lays it
  // along Z.
  constexpr Vec3 kTurnFromY[] = {{0, 0, 90}, {0, 0, 0}, {90, 0, 0}};
  std::unique_ptr<btConvexShape> shape;
  if (collider.shape == Collider::Shape::Capsule) {
    // Bullet's capsule height leaves out the round ends: height 2 and radius 0.5 give 1. A height
    // below the diameter gives 0, which is a ball.
    shape = std::make_unique<btCapsuleShape>(radius, std::max(height - 2 * radius, 0.f));
  } else {
    shape = std::make_unique<btCylinderShape>(btVector3(radius, height / 2, radius));
  }
  return Placed(std::move(shape), collider.center * scale, FromEuler(kTurnFromY[axis]));
}

}  // namespace

void Piece::SetRounded(bool rounded) const {
  // A sphere's or capsule's margin is its radius.
  const int type = shape->getShapeType();
  if (type == SPHERE_SHAPE_PROXYTYPE || type == CAPSULE_SHAPE_PROXYTYPE) return;
  shape->setMargin(rounded ? kRounding : 0);
  // A hull caches its bounds with the margin included, so they would be stale after the change.
  if (type == CONVEX_HULL_SHAPE_PROXYTYPE) static_cast<btConvexHullShape&>(*shape).recalcLocalAabb();
}

Box Box::Around(const btVector3& center, float reach) {
  const btVector3 half(reach, reach, reach);
  return {center - half, center + half};
}

void Box::Include(const btCollisionShape& shape, const btTransform& pose) {
  btVector3 low, high;
  shape.getAabb(pose, low, high);
  min.setMin(low);
  max.setMax(high);
}

std::vector<Piece> MakePieces(const Collider& collider, Vec3 scale) {
  const Vec3 stretch = glm::abs(scale);
  std::vector<Piece> pieces;
  switch (collider.shape) {
    case Collider::Shape::Box: {
      const Vec3 half = glm::max(glm::abs(collider.size) * stretch * 0.5f, kSmallest);
      pieces.push_back(Placed(std::make_unique<btBoxShape>(ToBullet(half)), collider.center * scale));
      break;
    }
    case Collider::Shape::Sphere: {
      const float radius = std::max(collider.radius * std::max({stretch.x, stretch.y, stretch.z}), kSmallest);
      pieces.push_back(Placed(std::make_unique<btSphereShape>(radius), collider.center * scale));
      break;
    }
    case Collider::Shape::Capsule:
    case Collider::Shape::Cylinder: pieces.push_back(Rod(collider, scale)); break;
    case Collider::Shape::Hull:
      if (collider.points.size() >= 4) pieces.push_back(Hull(collider.points, collider.center, scale));
      break;
    case Collider::Shape::Prism:
      for (const Polygon& part : ConvexParts(collider.outline)) {
        std::vector<Vec3> points;
        for (const Vec2& corner : part) {
          // The outline lies in the node's YZ plane, its x running along Z, and is thickened by
          // size.x evenly to both sides of X.
          for (const float side : {-0.5f, 0.5f}) points.emplace_back(side * collider.size.x, corner.y, corner.x);
        }
        pieces.push_back(Hull(points, collider.center, scale));
      }
      break;
  }
  if (pieces.empty()) Log::Error("Collider on {}: its points or outline enclose nothing", collider.node->Path());
  return pieces;
}

bool Overlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depth;
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = poseA;
  input.m_transformB = poseB;
  btPointCollector closest;
  btGjkPairDetector(&a, &b, &simplex, &depth).getClosestPoints(input, closest, nullptr);
  // Touching counts as overlap. With no result from the detector the answer is no.
  return closest.m_hasResult && closest.m_distance <= 0;
}

}  // namespace Physics
