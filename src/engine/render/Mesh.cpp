/*
 * Puts solid meshes on a draw list, either one by one or merged by a StaticBatch into larger
 * pieces. The two are tied by the handle that Merge() sets: a mesh that has it stays off the
 * scene's list, and one that changes drops it and marks the batch stale. RefreshAll() then merges
 * stale batches again, before the meshes are submitted, since it settles which of them draw
 * themselves.
 */
#include "engine/render/Mesh.h"

#include <map>
#include <tuple>

#include "engine/animation/Animator.h"
#include "engine/render/DrawList.h"
#include "engine/render/Enabled.h"
#include "engine/render/GroundShadow.h"

REGISTER_COMPONENT(Mesh);
REGISTER_COMPONENT(StaticBatch);

void Mesh::Describe(Fields& fields) { fields.Add("parts", geometry).FIELD(material).FIELD(tint).FIELD(ground); }

void Mesh::SetGeometry(GeometryRef value) {
  geometry = std::move(value);
  // Forgets the pose, so that the next WorldBounds() measures the new geometry whatever its serial
  // is.
  boundsPose = ~0u;
  LeaveBatch();
}

void Mesh::SetMaterial(MaterialRef value) {
  material = value ? std::move(value) : Material::Plain();
  ownsMaterial = false;
  LeaveBatch();
}

Material& Mesh::OwnMaterial() {
  if (!ownsMaterial) SetMaterial(std::make_shared<Material>(*material));
  // Set last, because SetMaterial() clears it.
  ownsMaterial = true;
  return *material;
}

const Bounds& Mesh::WorldBounds() const {
  const std::uint32_t pose = node->PoseVersion();
  const std::size_t serial = geometry ? geometry->Serial() : 0;  // which changes when it is replaced in place
  // Kept out of the condition below, where a changed serial would skip this exchange and leave the
  // old pose behind.
  const bool moved = std::exchange(boundsPose, pose) != pose;
  if (std::exchange(boundsSerial, serial) != serial || moved) {
    worldBounds = geometry ? geometry->Extent().Transformed(node->WorldMatrix()) : Bounds{};
  }
  return worldBounds;
}

void Mesh::Submit(Render::DrawList& list) {
  if (!geometry) return;
  if (tint != Color{}) LeaveBatch();
  const Mat4 matrix = list.MatrixOf(*node);
  const Bounds bounds = list.IsOfScene() ? WorldBounds() : geometry->Extent().Transformed(matrix);
  // Comes before the return for batched meshes, so that shadows can land on those too.
  if (ground && !material->IsBlended()) list.grounds.push_back({node, geometry.get(), matrix, bounds});
  if (batch && batch->IsRunning() && list.IsOfScene()) return;
  // A blob tells the player where a ball is, and a second shadow beside it would mislead.
  const GroundShadow* shadow = list.view.realShadows ? node->GetInParents<GroundShadow>() : nullptr;
  list.Add({geometry.get(), material.get(), matrix, tint, bounds, !shadow || shadow->silhouette});
}

void Mesh::OnDisable() {
  Drawable::OnDisable();
  LeaveBatch();
}

void Mesh::LeaveBatch() {
  if (batch) batch->Rebuild();
  batch = nullptr;
}

void StaticBatch::Describe(Fields& fields) { fields.FIELD(region); }

void StaticBatch::OnEnable() {
  Drawable::OnEnable();
  Render::Enabled<StaticBatch>().push_back(this);
}

void StaticBatch::OnDisable() {
  Drawable::OnDisable();
  std::erase(Render::Enabled<StaticBatch>(), this);
}

void StaticBatch::RefreshAll() {
  for (StaticBatch* batch : Render::Enabled<StaticBatch>()) {
    if (std::exchange(batch->stale, false)) batch->Merge();
  }
}

void StaticBatch::Submit(Render::DrawList& list) {
  if (!list.IsOfScene()) return;
  const Mat4& matrix = node->WorldMatrix();
  for (const auto& [geometry, material] : pieces) {
    list.Add({geometry.get(), material.get(), matrix, {}, geometry->Extent().Transformed(matrix)});
  }
}

void StaticBatch::Merge() {
  const auto standsStill = [this](const Mesh& mesh) {
    // An Animator at or above the batch's node moves the merged triangles along with it, as they
    // are stored relative to that node. One further down would move a mesh away from its merged
    // copy.
    const Animator* animator = mesh.node->GetInParents<Animator>();
    return !animator || node->IsInside(animator->node) || animator->node == node;
  };
  const Mat4 toLocal = glm::inverse(node->WorldMatrix());
  std::map<std::tuple<MaterialRef, int, int>, Triangles> merged;
  for (Mesh* mesh : node->GetAllInChildren<Mesh>()) {
    if (mesh->node->GetInParents<StaticBatch>() != this) continue;
    // Cleared first, so that a mesh passed over below goes back to drawing itself.
    mesh->batch = nullptr;
    if (!mesh->IsRunning() || !mesh->geometry || mesh->material->IsBlended() || mesh->tint != Color{} ||
        mesh->node->layer != node->layer || !standsStill(*mesh)) {
      continue;
    }
    // With a region of 150, a centre at x = 160 falls in cell 1 and one at x = -10 in cell -1.
    // Height does not split pieces, and the lower limit of 1 keeps a region of 0 from dividing by
    // zero.
    const glm::ivec3 cell = glm::floor(mesh->WorldBounds().Center() / std::max(region, 1.f));
    merged[{mesh->material, cell.x, cell.z}].Append(mesh->geometry->Data(), toLocal * mesh->node->WorldMatrix());
    mesh->batch = this;
  }
  pieces.clear();
  for (auto& [key, triangles] : merged)
    pieces.push_back({std::make_shared<Geometry>(std::move(triangles)), std::get<0>(key)});
}
