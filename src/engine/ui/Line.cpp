/*
 * Paints a band along a polyline as four-cornered pieces. Paint drops points that coincide,
 * measures distance along the path and cuts each segment where a sprite tile ends. SideAt gives
 * both segments at a joint the same edge points, so they meet without a gap, while width and
 * colour vary with the distance along the whole path.
 */
#include "engine/ui/Line.h"

#include "engine/core/Clock.h"
#include "engine/ui/Painter.h"

REGISTER_COMPONENT(Line);

namespace {

constexpr float kShortest = 0.01f;  // units between two points that count as different
constexpr float kLongestMitre = 2;  // of the width

// From the middle of the band to its left edge at a point, for a width of 2.
Vec2 SideAt(const std::vector<Vec2>& path, std::size_t i) {
  const auto leftOf = [&path](std::size_t segment) {
    const Vec2 direction = glm::normalize(path[segment + 1] - path[segment]);
    return Vec2(-direction.y, direction.x);
  };
  // At either end of the path both terms are the same segment, so the band is cut off square.
  const Vec2 mean = (leftOf(i > 0 ? i - 1 : 0) + leftOf(std::min(i, path.size() - 2))) / 2.f;
  // Dividing by the squared length gives the mitre: at a right angle the mean's square is 0.5 and
  // the side is 1.41 long. The floor of 0.25 limits it to 2 on sharp turns.
  return mean / std::max(glm::dot(mean, mean), 1 / (kLongestMitre * kLongestMitre));
}

}  // namespace

void Line::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.FIELD(points).FIELD(width).FIELD(endWidth).FIELD(endColor).FIELD(sprite).FIELD(tile).FIELD(flow);
}

void Line::Paint(Painter& painter) {
  std::vector<Vec2> path;
  std::vector<float> distances;
  for (const Vec2& point : points) {
    // Points this close would give a segment no direction and a zero divisor. The negated test
    // also drops a later point that is no number.
    if (!path.empty() && !(glm::distance(point, path.back()) > kShortest)) continue;
    distances.push_back(path.empty() ? 0 : distances.back() + glm::distance(point, path.back()));
    path.push_back(point);
  }
  if (path.size() < 2) return;

  // A tile under 1 unit counts as none, which also bounds the number of pieces.
  const float length = distances.back(), tileLength = tile >= 1 ? tile : length;
  const float phase = static_cast<float>(std::fmod(Clock::Time() * flow, 1.0)) * tileLength;
  const Painter::Patch patch =
      painter.PatchOf(sprite, std::max(width, endWidth.value_or(0)) / std::max(sprite.Size().y, 1.f));
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const Vec2 firstSide = SideAt(path, i), lastSide = SideAt(path, i + 1);
    // The atlas cannot repeat a picture, so each tile is a piece of its own.
    for (int n = static_cast<int>(std::floor((distances[i] - phase) / tileLength));; ++n) {
      const float start = phase + n * tileLength;
      if (start >= distances[i + 1]) break;
      const auto corner = [&](float distance, float side) {
        const float t = (distance - distances[i]) / (distances[i + 1] - distances[i]);
        const float half = Lerp(width, endWidth.value_or(width), distance / length) / 2;
        // Measured from the tile's start and not the segment's, so the picture carries on around a
        // joint.
        return Painter::Corner{glm::mix(path[i], path[i + 1], t) + glm::mix(firstSide, lastSide, t) * half * side,
                               {(distance - start) / tileLength, (side + 1) / 2},
                               Lerp(color, endColor.value_or(color), distance / length)};
      };
      const float from = std::max(start, distances[i]), to = std::min(start + tileLength, distances[i + 1]);
      const Painter::Corner piece[] = {corner(from, -1), corner(to, -1), corner(to, 1), corner(from, 1)};
      painter.Polygon(patch, piece);
    }
  }
}
