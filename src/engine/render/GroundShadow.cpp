/*
 * Turns a shadow into triangles that lie on the ground's own faces. Submit queues the shadow on
 * the list, and Cast follows once the grounds are gathered: it sets up a projector, collects the
 * ground that overlaps its volume, cuts the broad faces to the picture and adds the pieces as one
 * effect. A silhouette is first baked into a texture. Two hashes in the cache decide whether the
 * texture and the draped triangles can be used again.
 */
#include "engine/render/GroundShadow.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/Gl.h"
#include "engine/render/Mesh.h"

using Render::DrawList;
using Render::EffectVertex;

REGISTER_COMPONENT(GroundShadow);

namespace {

constexpr float kSteepestGround = 0.3f;  // the y of a unit normal
// Stops a low sun from stretching the shadow without end: at a sun height of 0.1 it slides about
// 3.3 units for each unit of fall, not 10.
constexpr float kLowestSun = 0.3f;
constexpr float kTexelsPerUnit = 5;
constexpr int kMarginTexels = 4;
constexpr float kBlobDarkness = 1.35f;  // it stands for the shade right under a thing

// A picture that lies level at the caster's foot, and slides down along the light.
struct Projector {
  Vec3 corner{0};  // of the picture
  Vec2 size{0};    // x and z
  Vec2 slide{0};   // for each unit of fall
  float rise = 0, reach = 0;
  Color color;
  float fades = 0;

  // u, v and the fall.
  Vec3 Project(Vec3 point) const {
    // The slide is undone here, so points along one ray share their u and v. With slide (1, 0) and
    // size (4, 4), a d of (3, -2, 0) gives u = (3 - 2) / 4 = 0.25 and a fall of 2.
    const Vec3 d = point - corner;
    return {(Vec2(d.x, d.z) + slide * d.y) / size, -d.y};
  }
  Vec3 Unproject(Vec3 p) const {
    const Vec2 flat = Vec2(p) * size + slide * p.z;
    return corner + Vec3(flat.x, -p.z, flat.y);
  }
  Bounds Volume() const {
    Bounds volume;
    for (const Vec3& p : {Vec3(0, 0, -rise), Vec3(1, 1, -rise), Vec3(0, 0, reach), Vec3(1, 1, reach)})
      volume.Include(Unproject(p));
    return volume;
  }
};

using Patch = std::vector<Vec3>;  // a convex piece of ground, in a projector's terms

// Side 1 makes the limit an upper one, and -1 a lower one. An edge that crosses it gains a corner
// there: from 0.5 to 1.5 at limit 1, outA is -0.5 and outB 0.5, so mix goes -0.5 / -1, half the
// way.
void Clip(Patch& patch, int axis, float side, float limit) {
  Patch kept;
  for (std::size_t i = 0; i < patch.size(); ++i) {
    const Vec3 a = patch[i], b = patch[(i + 1) % patch.size()];
    const float outA = (a[axis] - limit) * side, outB = (b[axis] - limit) * side;
    if (outA <= 0) kept.push_back(a);
    if ((outA <= 0) != (outB <= 0)) kept.push_back(glm::mix(a, b, outA / (outA - outB)));
  }
  patch = std::move(kept);
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Faces that look up run clockwise in x and z.
bool Covers(std::span<const Vec3> patch, Vec2 point) {
  for (std::size_t i = 0; i < patch.size(); ++i) {
    if (Cross(patch[(i + 1) % patch.size()] - patch[i], point - Vec2(patch[i])) > 1e-7f) return false;
  }
  return true;
}

void AddPatches(std::vector<Patch>& patches, const Projector& projector, const Render::Ground& ground) {
  // In the ground's own space, faces out of reach drop out before their corners are transformed.
  const Bounds volume = projector.Volume().Transformed(glm::inverse(ground.matrix));
  const bool mirrored = glm::determinant(glm::mat3(ground.matrix)) < 0;
  for (const auto& [a, b, c] : ground.geometry->BroadFaces()) {
    if (!volume.Overlaps({glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))})) continue;
    // Swapping two corners undoes a mirroring, so that the normal still points up and Covers still
    // gets a clockwise patch.
    const Vec3 p = ground.matrix * Vec4(a, 1), q = ground.matrix * Vec4(mirrored ? c : b, 1),
               r = ground.matrix * Vec4(mirrored ? b : c, 1);
    if (Normalized(glm::cross(q - p, r - p)).y < kSteepestGround) continue;
    Patch patch{projector.Project(p), projector.Project(q), projector.Project(r)};
    for (const int axis : {0, 1, 2}) {
      Clip(patch, axis, -1, axis == 2 ? -projector.rise : 0);
      Clip(patch, axis, 1, axis == 2 ? projector.reach : 1);
    }
    if (patch.size() >= 3) patches.push_back(std::move(patch));
  }
}

// The ground that the middle of the shadow meets first keeps it from whatever lies well below.
std::vector<EffectVertex> Drape(const Projector& projector, const std::vector<Patch>& patches) {
  const auto highest = [](const Patch& patch) { return std::ranges::min(patch, {}, [](Vec3 p) { return p.z; }).z; };
  // Stays at the reach when no patch lies under the middle, and then none is dropped below.
  // Otherwise, with a size of (4, 2) and a first fall of 1, patches that start more than 3 down
  // are left out.
  float firstFall = projector.reach;
  for (const Patch& patch : patches) {
    if (Covers(patch, Vec2(0.5f))) firstFall = std::min(firstFall, highest(patch));
  }
  std::vector<EffectVertex> vertices;
  for (const Patch& patch : patches) {
    if (highest(patch) > firstFall + std::max(projector.size.x, projector.size.y) / 2) continue;
    for (std::size_t i = 2; i < patch.size(); ++i) {
      for (const Vec3& p : {patch[0], patch[i - 1], patch[i]}) {
        const float fade = 1 - projector.fades * Clamp01(p.z / projector.reach);
        vertices.push_back({projector.Unproject(p), Vec2(p), Render::Premultiplied(projector.color) * fade});
      }
    }
  }
  return vertices;
}

void Fill(std::vector<float>& cover, glm::ivec2 size, std::array<Vec3, 3> corners) {
  const auto& [a, b, c] = corners;
  const glm::ivec2 low = glm::max(glm::ivec2(glm::min(a, glm::min(b, c))), 0);
  const glm::ivec2 high = glm::min(glm::ivec2(glm::max(a, glm::max(b, c))), size - 1);
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      if (Covers(corners, Vec2(x, y) + 0.5f)) cover[y * size.x + x] = 1;
    }
  }
}

Picture Soften(std::vector<float> cover, glm::ivec2 size) {
  // Blurs along rows, then columns, twice over, so an edge spreads by two texels each way. The end
  // of one row mixes with the start of the next, which doesn't show while the margin of four
  // texels is empty there.
  for (const std::size_t stride : {1, size.x, 1, size.x}) {
    const std::vector<float> sharp = cover;
    for (std::size_t i = stride; i + stride < cover.size(); ++i)
      cover[i] = (sharp[i - stride] + sharp[i] + sharp[i + stride]) / 3;
  }
  Picture picture{size.x, size.y, std::vector<std::uint8_t>(cover.size() * 4, 255)};
  for (std::size_t i = 0; i < cover.size(); ++i) picture.pixels[i * 4 + 3] = static_cast<std::uint8_t>(cover[i] * 255);
  return picture;
}

}  // namespace

struct GroundShadow::Cache {
  // The silhouette, for one direction of the sun and one turn of the node. Its corner is measured from the node.
  std::size_t bakedFor = 0;
  Projector baked;
  GLuint texture = 0;

  std::size_t drapedFor = 0;
  std::vector<EffectVertex> vertices;

  ~Cache() { Release(); }
  void Release() {
    if (texture && Window::IsOpen()) glDeleteTextures(1, &texture);
    texture = 0;
  }
  void Bake(const Node& node, const DrawList& list);
};

void GroundShadow::Cache::Bake(const Node& node, const DrawList& list) {
  Release();
  Triangles caster;
  for (const Mesh* mesh : node.GetAllInChildren<Mesh>()) {
    if (!mesh->IsEnabled() || !mesh->GetGeometry() || mesh->GetMaterial()->IsBlended()) continue;
    caster.Append(mesh->GetGeometry()->Data(), list.MatrixOf(*mesh->node));
  }
  const Vec3 origin = list.MatrixOf(node)[3], sun = Normalized(list.view.lighting.sunDirection);
  // For now a picture of unit size at the node, so that Project yields plain distances to measure
  // the outline by.
  baked = {origin, Vec2(1), -Vec2(sun.x, sun.z) / std::max(sun.y, kLowestSun)};
  Bounds outline;
  for (MeshVertex& vertex : caster.vertices) outline.Include(vertex.position = baked.Project(vertex.position));
  if (outline.IsEmpty()) return;

  const Vec2 span = glm::max(Vec2(outline.Size()), 0.01f);
  // A span of 10 units gets 50 texels and, with the margins, 58. The clamp keeps each side from 24
  // to 256.
  const glm::ivec2 inside = glm::clamp(glm::ivec2(span * kTexelsPerUnit), 16, 248), size = inside + 2 * kMarginTexels;
  const Vec2 texel = span / Vec2(inside), low = Vec2(outline.min) - texel * static_cast<float>(kMarginTexels);
  baked.corner = {low.x, 0, low.y};
  baked.size = texel * Vec2(size);
  // The fall is negative above the node, so a caster 5 units tall gives a rise of 1, and ground up
  // to that height still takes the shadow.
  baked.rise = std::max(0.1f, -outline.min.z * 0.2f);

  std::vector<float> cover(size.x * size.y);
  const auto corner = [&](std::size_t i) {
    return Vec3((Vec2(caster.vertices[caster.indices[i]].position) - low) / texel, 0);
  };
  for (std::size_t i = 0; i < caster.indices.size(); i += 3) {
    const Vec3 a = corner(i), b = corner(i + 1), c = corner(i + 2);
    // Covers needs clockwise corners. On a closed mesh, the faces turned away from the light add
    // nothing to the outline.
    if (Cross(b - a, c - a) < 0) Fill(cover, size, {a, b, c});
  }
  if (Window::IsOpen()) texture = Gl::Upload(Soften(std::move(cover), size), false);
}

void GroundShadow::Describe(Fields& fields) { fields.FIELD(radius).FIELD(strength).FIELD(reach).FIELD(silhouette); }

void GroundShadow::Submit(DrawList& list) {
  if (!silhouette || !list.view.realShadows) list.AddShadow(*this);
}

void GroundShadow::Cast(DrawList& list) {
  if (!cache) cache = std::make_shared<Cache>();
  const Mat4 matrix = list.MatrixOf(*node);
  const Lighting& lighting = list.view.lighting;
  Projector projector;
  if (silhouette) {
    // The position is left out, as the baked corner is measured from the node: moving it keeps the
    // texture, while turning or scaling it bakes anew.
    const glm::mat4x3 pose(matrix[0], matrix[1], matrix[2], lighting.sunDirection);
    std::size_t key = 0;
    Render::HashBytes(key, &pose, sizeof pose);
    if (std::exchange(cache->bakedFor, key) != key) cache->Bake(*node, list);
    if (!cache->texture) return;
    projector = cache->baked;
  } else {
    const float half = radius * glm::length(Vec3(matrix[0]));
    // Without a slide it falls straight down. A radius of 1.3 at scale 2 gives half = 2.6, a
    // picture 5.2 wide and a rise of 0.65.
    projector = {.corner = {-half, 0, -half}, .size = Vec2(2 * half), .rise = half / 4, .fades = 1};
  }
  projector.corner += Vec3(matrix[3]);
  projector.reach = reach;
  projector.color = lighting.shadow.WithAlpha(Clamp01(lighting.shadow.a * strength * (silhouette ? 1 : kBlobDarkness)));
  const Bounds volume = projector.Volume();
  if (projector.size.x <= 0 || reach <= 0 || !list.Sees(volume)) return;

  std::vector<const Render::Ground*> below;
  std::size_t key = 0;
  Render::HashBytes(key, &projector, sizeof projector);
  for (const Render::Ground& ground : list.grounds) {
    // The node's own meshes are passed over, or the shadow would land on its caster.
    if (!ground.bounds.Overlaps(volume) || ground.node == node || ground.node->IsInside(node)) continue;
    below.push_back(&ground);
    // A serial changes with the triangles, so replaced ground is draped anew even if nothing
    // moved.
    Render::HashBytes(key += ground.geometry->Serial(), &ground.matrix, sizeof ground.matrix);
  }
  if (std::exchange(cache->drapedFor, key) != key) {
    std::vector<Patch> patches;
    for (const Render::Ground* ground : below) AddPatches(patches, projector, *ground);
    cache->vertices = Drape(projector, patches);
  }
  list.Begin({Render::Effect::Stage::Shadow, Texture::Blob(), false, silhouette ? cache->texture : 0},
             projector.corner);
  list.vertices.insert(list.vertices.end(), cache->vertices.begin(), cache->vertices.end());
}
