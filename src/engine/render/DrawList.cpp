/*
 * Collects what one picture needs, either of a scene through a camera or of a single model, and
 * puts it into drawing order. Both ways run Aim, then each drawable's Submit, then Finish: Add and
 * Begin need the eye and planes from Aim, and the effects have no vertex counts before Finish.
 * Coverage and Signature then describe the finished list, as the part of the view it may touch and
 * as a hash of its contents.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/GroundShadow.h"
#include "engine/render/Mesh.h"
#include "engine/render/ModelShot.h"

namespace Render {
namespace {

Lighting StudioLighting(const View& view) {
  Lighting lighting;
  // Points above, to the left of and behind the viewer, so a model is lit alike from whichever
  // side it is shown.
  lighting.sunDirection = kUp * 0.75f - view.right * 0.45f - view.forward * 0.6f;
  lighting.skyFill = {0.68f, 0.72f, 0.82f};
  lighting.groundFill = {0.62f, 0.57f, 0.6f};
  lighting.sun = {0.34f, 0.3f, 0.22f};
  return lighting;
}

void HashSolid(std::size_t& hash, const Solid& solid) {
  const Material& m = *solid.material;
  // The scrolled offset enters the hash, so a moving texture gives a new signature as time passes.
  const Vec2 shift = m.offset + m.scroll * static_cast<float>(Clock::Time());
  const Color colors[] = {solid.tint, m.color, m.top.value_or(m.color), m.emission, {shift.x, shift.y, m.gloss, m.rim}};
  // The material's address stands for its identity; the fields above are hashed as well, because
  // they can change while the address stays.
  const std::size_t identities[] = {solid.geometry->Serial(), reinterpret_cast<std::size_t>(solid.material)};
  HashBytes(hash, colors, sizeof colors);
  HashBytes(hash, identities, sizeof identities);
  HashBytes(hash, &m.sprite, sizeof m.sprite);
  HashBytes(hash, &solid.matrix, sizeof solid.matrix);
}

}  // namespace

// Half-opaque red (1, 0, 0, 0.5) becomes (0.5, 0, 0, 0.5), or (0.5, 0, 0, 0) when additive: with
// alpha 0, premultiplied blending keeps all of what lies behind.
Vec4 Premultiplied(Color color, bool additive) { return Vec4(color.r, color.g, color.b, additive ? 0 : 1) * color.a; }

void HashBytes(std::size_t& hash, const void* bytes, std::size_t size) {
  // Multiplying before mixing makes the order of calls count, so the same parts in another order
  // give another hash.
  hash = hash * 1099511628211u ^ std::hash<std::string_view>()({static_cast<const char*>(bytes), size});
}

DrawList DrawList::Of(const Camera& camera, bool realShadows) {
  DrawList list;
  list.Aim(camera.ViewMatrix(), camera.ProjectionMatrix());
  list.view.lighting = Daylight::Current();
  list.view.realShadows = realShadows;
  StaticBatch::RefreshAll();
  const std::uint32_t mask = camera.LayerMask();
  for (Drawable* drawable : Drawable::Running()) {
    // Wraps the layer into 0 to 31 just as Camera::LayerMask does, so both speak of the same bit.
    if (mask >> (drawable->node->layer & 31) & 1 && !drawable->IsHosted()) drawable->Submit(list);
  }
  list.Finish();
  return list;
}

DrawList DrawList::Of(const Node& root, const ModelShot& shot, float aspect) {
  DrawList list;
  // Set before anything is submitted, since it switches MatrixOf to matrices relative to this
  // node.
  list.root = &root;
  const Vec3 gaze = shot.lookAt - shot.from;
  // Keeps the near plane above zero when `from` and `lookAt` coincide. At a distance of 10 the
  // planes lie at 0.5 and 600.
  const float distance = std::max(glm::length(gaze), 1e-3f);
  list.Aim(glm::translate(glm::mat4_cast(glm::inverse(LookRotation(gaze))), -shot.from),
           glm::perspectiveLH_NO(glm::radians(shot.fov), aspect, distance / 20, distance * 60));
  // After Aim, because the studio light is placed by the view's axes.
  list.view.lighting = shot.light.value_or(StudioLighting(list.view));
  for (Drawable* drawable : root.GetAllInChildren<Drawable>()) {
    if (drawable->IsEnabled()) drawable->Submit(list);
  }
  list.Finish();
  return list;
}

void DrawList::Aim(const Mat4& viewMatrix, const Mat4& projection) {
  // The inverse of a view matrix is the camera's pose: its columns are right, up, forward and,
  // last, the eye.
  const Mat4 pose = glm::inverse(viewMatrix);
  view = {projection * viewMatrix, pose[3], pose[0], pose[1], pose[2], {1 / projection[0][0], 1 / projection[1][1]}};
  const Mat4 rows = glm::transpose(view.toClip);
  // Planes come in pairs for x, y and z. A point is inside where w + x >= 0 and w - x >= 0, and so
  // on, so each plane is the last row plus or minus another one.
  for (int i = 0; i < 6; ++i) planes[i] = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
}

// A model's own matrices are multiplied out, since its root may be scaled to nothing while a popup springs open.
Mat4 DrawList::MatrixOf(const Node& node) const {
  if (!root) return node.WorldMatrix();
  // The root's own placement is left out, and the climb through the parents ends here.
  if (&node == root || !node.Parent()) return Mat4(1);
  const Mat4 placed = glm::translate(MatrixOf(*node.Parent()), node.LocalPosition());
  return glm::scale(placed * glm::mat4_cast(node.LocalRotation()), node.LocalScale());
}

bool DrawList::Sees(const Bounds& bounds) const {
  if (bounds.IsEmpty()) return false;
  const Vec3 center = bounds.Center(), half = bounds.Size() * 0.5f;
  // Adds the box's reach along the plane's normal to its center's distance, so a box is dropped
  // only when it lies wholly outside one plane. Some boxes near a corner pass without being
  // visible. Only the sign matters, so the planes need no normalizing.
  return std::ranges::all_of(planes, [&](const Vec4& plane) {
    return glm::dot(Vec3(plane), center) + glm::dot(glm::abs(Vec3(plane)), half) + plane.w >= 0;
  });
}

void DrawList::Add(Solid solid) {
  const bool isBlended = solid.material->IsBlended() || solid.tint.a < 1;
  // Before the test for visibility, since something out of view can still throw its shadow into
  // it.
  if (view.realShadows && solid.casts && !isBlended && solid.material->lit) casters.push_back(solid);
  if (!Sees(solid.bounds)) return;
  // By its far side, so that the sea comes after the islands that hide it.
  solid.depth = glm::dot(solid.bounds.Center() - view.eye, view.forward) +
                glm::dot(solid.bounds.Size() * 0.5f, glm::abs(view.forward));
  (isBlended ? blended : opaque).push_back(solid);
}

// Vertices added from here until the next Begin belong to this effect. Shadows all get depth 0, so
// the stable sort leaves them in the order in which they came.
void DrawList::Begin(Effect effect, Vec3 position) {
  effect.first = vertices.size();
  effect.depth = effect.stage == Effect::Stage::Shadow ? 0 : glm::dot(position - view.eye, view.forward);
  effects.push_back(effect);
}

void DrawList::AddQuad(Vec3 center, Vec3 halfRight, Vec3 halfUp, Vec4 color) {
  // Two triangles. The texture's v runs downwards, so (0, 0) is the upper left corner.
  for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
    vertices.push_back({center + halfRight * (2 * uv.x - 1) + halfUp * (1 - 2 * uv.y), uv, color});
  }
}

void DrawList::Finish() {
  // Ahead of the counting, so that whatever a shadow adds to the list is counted too.
  for (GroundShadow* shadow : shadows) shadow->Cast(*this);
  for (std::size_t i = 0; i < effects.size(); ++i) {
    // An effect ends where the next one begins, so this has to run before any are removed or
    // sorted. With starts 0, 6 and 18 and 24 vertices in all, the counts are 6, 12 and 6.
    effects[i].count = (i + 1 < effects.size() ? effects[i + 1].first : vertices.size()) - effects[i].first;
  }
  std::erase_if(effects, [](const Effect& effect) { return effect.count == 0; });
  // By stage, and within a stage the farthest first.
  std::ranges::stable_sort(effects, {}, [](const Effect& effect) { return std::pair(effect.stage, -effect.depth); });
  // In software a change of program or of the faces that are culled costs more than the pixels that a strict
  // nearest-first order would spare, so solids that are shaded alike go together, and each group nearest first.
  std::ranges::stable_sort(opaque, {}, [](const Solid& solid) {
    const Material& m = *solid.material;
    return std::tuple(static_cast<bool>(m.sprite), m.stripes > 0, m.twoSided,
                      glm::determinant(glm::mat3(solid.matrix)) < 0, solid.depth);
  });
  // Farthest first, so that nearer surfaces blend over those behind them.
  std::ranges::stable_sort(blended, std::greater(), &Solid::depth);
}

Rect DrawList::Coverage() const {
  Bounds covered;
  const auto include = [&](Vec3 point) {
    const Vec4 clip = view.toClip * Vec4(point, 1);
    // A point level with the eye or behind it cannot be projected, so it makes the result cover
    // the whole view.
    if (clip.w > 0) return covered.Include(Vec3(clip) / clip.w);
    covered.Include(Vec3(-1));
    covered.Include(Vec3(1));
  };
  for (const EffectVertex& vertex : vertices) include(vertex.position);
  for (const auto* solids : {&opaque, &blended}) {
    for (const Solid& solid : *solids) {
      // The three bits of `i` choose between min and max for x, y and z: 5 is max, min, max.
      for (int i = 0; i < 8; ++i)
        include(glm::mix(solid.bounds.min, solid.bounds.max, Vec3(i & 1, i >> 1 & 1, i >> 2)));
    }
  }
  if (covered.IsEmpty()) return {};
  // From -1..1 to 0..1 of the view: a span from -0.5 to 0.25 becomes 0.25 to 0.625.
  return {glm::clamp(Vec2(covered.min) * 0.5f + 0.5f, 0.f, 1.f), glm::clamp(Vec2(covered.max) * 0.5f + 0.5f, 0.f, 1.f)};
}

std::size_t DrawList::Signature() const {
  std::size_t hash = 0;
  HashBytes(hash, &view.toClip, sizeof view.toClip);
  HashBytes(hash, &view.lighting, sizeof view.lighting);
  // The vertices carry the effects' positions and colors, so only their sprites remain to be
  // added.
  HashBytes(hash, vertices.data(), std::span(vertices).size_bytes());
  for (const Effect& effect : effects) HashBytes(hash, &effect.sprite, sizeof effect.sprite);
  for (const Solid& solid : opaque) HashSolid(hash, solid);
  for (const Solid& solid : blended) HashSolid(hash, solid);
  return hash;
}

}  // namespace Render
