/*
 * Turns strokes, trails and billboards into quads and ribbons that face the viewer, rebuilt at
 * each Submit from the current view. Lines and trails share AddRibbon, which spreads width, colour
 * and sprite over the distance travelled; a dotted line places separate quads instead. A trail
 * gathers its marks in OnLateFrame, and its Submit only reads them.
 */
#include "engine/render/WorldLine.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/render/DrawList.h"

using Render::DrawList;
using Render::Effect;
using Render::Premultiplied;

REGISTER_COMPONENT(WorldLine);
REGISTER_COMPONENT(Trail);
REGISTER_COMPONENT(Billboard);

namespace {

constexpr float kShortestMark = 0.05f;
constexpr float kOutlineWidth = 1.45f;  // of the dot's
constexpr float kEdgeGap = 1.25f;       // a billboard kept in view stays this many of its half sizes from the edge

Effect::Stage StageOf(bool onTop) { return onTop ? Effect::Stage::OnTop : Effect::Stage::Blended; }

// Here and in ColorAt, t runs from 0 at the first point to 1 at the last; without an end value the
// stroke stays the same throughout.
float WidthAt(const Stroke& stroke, float t) { return Lerp(stroke.width, stroke.endWidth.value_or(stroke.width), t); }
Color ColorAt(const Stroke& stroke, float t) { return Lerp(stroke.color, stroke.endColor.value_or(stroke.color), t); }

void AddRibbon(DrawList& list, std::vector<Vec3> points, const Stroke& stroke) {
  // Neighbours in the same place would leave a segment without a direction. Once they are gone,
  // two points or more also make the length above zero, and it is divided by below.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 2) return;
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  const bool repeats = stroke.spriteLength > 0 || stroke.scroll != 0;
  // Whole turns make no difference to a repeating sprite, so only the fraction is kept: a scroll
  // of 0.5 at time 3 gives 0.5, not 1.5.
  const auto shift = static_cast<float>(std::fmod(stroke.scroll * Clock::Time(), 1));
  list.Begin({StageOf(stroke.onTop), stroke.sprite, repeats}, points.front());

  Render::EffectVertex lastLeft, lastRight;
  float travelled = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec3 here = points[i], before = points[i ? i - 1 : 0], after = points[std::min(i + 1, points.size() - 1)];
    travelled += glm::distance(before, here);
    // With a spriteLength of 2, a point 5 along the ribbon has u = 2.5 before the shift; without
    // one, the sprite is stretched once over the whole length.
    const float t = travelled / length, u = (stroke.spriteLength > 0 ? travelled / stroke.spriteLength : t) - shift;
    // At right angles to both the line of sight and the ribbon, so its flat side faces the eye.
    // Inner points take their direction from both neighbours, and the segments that meet there
    // share an edge.
    const Vec3 side = Normalized(glm::cross(here - list.view.eye, after - before)) * (WidthAt(stroke, t) / 2);
    const Vec4 color = Premultiplied(ColorAt(stroke, t), stroke.additive);
    const Render::EffectVertex left{here + side, {u, 0}, color}, right{here - side, {u, 1}, color};
    if (i) list.vertices.insert(list.vertices.end(), {lastLeft, left, right, lastLeft, right, lastRight});
    lastLeft = left, lastRight = right;
  }
}

// The centre moved across the view, at its own depth, so that a quad of that half size lies wholly
// inside the view, with a little room to spare.
Vec3 InsideView(const Render::View& view, Vec3 centre, Vec2 half) {
  const Vec3 fromEye = centre - view.eye;
  const float depth = glm::dot(fromEye, view.forward);
  // Behind the eye, or level with it, there is no view to move into.
  if (depth <= 0) return centre;
  const Vec2 across{glm::dot(fromEye, view.right), glm::dot(fromEye, view.up)};
  // At depth 10 with a halfSpan of 0.5 the view reaches 5 to each side; a half size of 1 leaves
  // room for 3.75, so a centre at 4.5 moves back by 0.75. A quad too large for the view gets no
  // room and is centred.
  const Vec2 room = glm::max(depth * view.halfSpan - half * kEdgeGap, Vec2(0));
  const Vec2 inside = glm::clamp(across, -room, room);
  return centre + view.right * (inside.x - across.x) + view.up * (inside.y - across.y);
}

}  // namespace

void Stroke::Describe(Fields& fields) {
  fields.FIELD(width).FIELD(endWidth).FIELD(color).FIELD(endColor).FIELD(sprite).FIELD(spriteLength).FIELD(scroll);
  fields.FIELD(additive).FIELD(onTop);
}

void WorldLine::Describe(Fields& fields) {
  stroke.Describe(fields.FIELD(points).FIELD(local).FIELD(dots).FIELD(outline));
}

void WorldLine::Submit(DrawList& list) {
  if (points.empty()) return;
  const Mat4 matrix = list.MatrixOf(*node);
  std::vector<Vec3> placed;
  for (const Vec3& point : points) placed.push_back(local ? Vec3(matrix * Vec4(point, 1)) : list.FromScene(point));
  if (dots <= 0) return AddRibbon(list, std::move(placed), stroke);

  list.Begin({StageOf(stroke.onTop), stroke.sprite ? stroke.sprite : Texture::Disc()}, placed.front());
  const int last = placed.size() - 1;
  // Starts at the last multiple of dots, so that the steps end exactly on point 0: ten points with
  // dots = 4 give 8, 4 and 0. Going backwards paints the dots nearer the start over later ones.
  for (int i = last - last % dots; i >= 0; i -= dots) {
    // The max keeps a line of one point from dividing by zero; it gets a single dot with t = 0.
    const float t = static_cast<float>(i) / std::max(last, 1), half = WidthAt(stroke, t) / 2;
    const Color color = ColorAt(stroke, t);
    const Vec3 right = list.view.right * half, up = list.view.up * half;
    if (outline.a > 0) {
      // Painted before the dot, so that only the rim shows, and faded by the dot's own alpha.
      list.AddQuad(placed[i], right * kOutlineWidth, up * kOutlineWidth, Premultiplied(outline) * color.a);
    }
    list.AddQuad(placed[i], right, up, Premultiplied(color, stroke.additive));
  }
}

void Trail::Describe(Fields& fields) { stroke.Describe(fields.FIELD(seconds).FIELD(emitting)); }

void Trail::OnLateFrame() {
  const Vec3 position = node->Position();
  // Marks run from newest to oldest, so the expired ones are all at the back. A node that rests
  // adds none until the old ones have run out.
  if (emitting && (marks.empty() || glm::distance(marks.front().position, position) > kShortestMark)) {
    marks.push_front({position, Clock::Time()});
  }
  while (!marks.empty() && Clock::Time() - marks.back().time > seconds) marks.pop_back();
}

void Trail::OnDisable() {
  Drawable::OnDisable();
  Clear();
}

void Trail::Submit(DrawList& list) {
  if (marks.size() < 2) return;
  std::vector<Vec3> points;
  for (const Mark& mark : marks) points.push_back(list.FromScene(mark.position));
  Stroke fading = stroke;
  // Unlike a line, a trail without end values narrows to nothing and fades out towards its oldest
  // mark: a width of 0.4 is 0.2 halfway.
  fading.endWidth = stroke.endWidth.value_or(0);
  fading.endColor = stroke.endColor.value_or(stroke.color.WithAlpha(0));
  AddRibbon(list, std::move(points), fading);
}

void Billboard::Describe(Fields& fields) {
  fields.FIELD(sprite).FIELD(size).FIELD(color).FIELD(spin).FIELD(additive).FIELD(onTop).FIELD(keepInView);
}

void Billboard::Submit(DrawList& list) {
  const Mat4 matrix = list.MatrixOf(*node);
  // The lengths of the matrix's columns are the node's scale, so a size of 2 at scale 3 gives a
  // half size of 3. The node's own rotation is not used.
  const Vec2 half = size * Vec2(glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1]))) * 0.5f;
  const Quat turn =
      glm::angleAxis(glm::radians(static_cast<float>(std::fmod(spin * Clock::Time(), 360))), list.view.forward);
  const Vec3 centre = keepInView ? InsideView(list.view, Vec3(matrix[3]), half) : Vec3(matrix[3]);
  list.Begin({StageOf(onTop), sprite ? sprite : Texture::Blob()}, centre);
  list.AddQuad(centre, turn * list.view.right * half.x, turn * list.view.up * half.y, Premultiplied(color, additive));
}
