#include "play/shot/ParabolicPointer.h"

#include "engine/core/Clock.h"
#include "engine/render/Mesh.h"

REGISTER_COMPONENT(ParabolicPointer);

namespace {

constexpr float kSteepest = 45;  // degrees
constexpr float kScrollsPerSecond = 5;
constexpr Vec3 kOverlayLift{0, 0.001f, 0};
constexpr std::uint32_t kTwoSidedQuad[] = {0, 1, 2, 2, 1, 3, 2, 1, 0, 3, 1, 2};

}  // namespace

void ParabolicPointer::Describe(Fields& fields) {
  fields.FIELD(InitialVelocity).FIELD(Acceleration).FIELD(PointCount).FIELD(PointSpacing).FIELD(m_MaskLayers);
  fields.FIELD(GraphicThickness).FIELD(GraphicMaterial).FIELD(TGraphicMaterial).FIELD(RedGraphicMaterial);
  fields.FIELD(SelectionPadMesh).FIELD(SelectionPadFadeMaterial);
  fields.FIELD(SelectionPadCircleMaterial).FIELD(SelectionPadBottomMaterial);
}

// One ribbon, which changes every frame, shown by two meshes: the plain one and the glow over it.
void ParabolicPointer::OnCreate() {
  ParabolaMesh = std::make_shared<Geometry>(Triangles{});
  ParabolaPoints.reserve(PointCount + 1);
  for (Handle<Mesh>* mesh : {&ribbon, &overlay}) {
    *mesh = Node::Create("Parabolic Pointer", node)->Add<Mesh>();
    (*mesh)->node->layer = node->layer;
    (*mesh)->SetGeometry(ParabolaMesh);
    (*mesh)->SetEnabled(false);
  }
}

void ParabolicPointer::OnDisable() {
  for (Mesh* mesh : {ribbon.Get(), overlay.Get()}) {
    if (mesh) mesh->SetEnabled(false);
  }
}

Vec3 ParabolicPointer::ProjectVectorOntoPlane(Vec3 planeNormal, Vec3 point) {
  const Vec3 normal = Normalized(planeNormal);
  return point - normal * glm::dot(point, normal);
}

float ParabolicPointer::ClampInitialVelocity(Vec3& velocity, Vec3* normalized) const {
  const Vec3 flat = ProjectVectorOntoPlane(kUp, velocity);
  const float elevation = glm::degrees(std::atan2(velocity.y, glm::length(flat)));
  if (elevation <= kSteepest) {
    if (normalized) *normalized = Normalized(velocity);
    return elevation;
  }
  // Turned down in its own upright plane, which is the 45-degree direction above its heading.
  const Vec3 steepest = Normalized(Normalized(flat) + kUp);
  if (normalized) *normalized = steepest;
  velocity = steepest * glm::length(InitialVelocity);
  return kSteepest;
}

void ParabolicPointer::ForceUpdateCurrentAngle() {
  Vec3 velocity = node->Rotation() * InitialVelocity;
  CurrentParabolaAngle = ClampInitialVelocity(velocity);
}

ParabolicPointer::Landing ParabolicPointer::CalculateParabolicCurve(Vec3 p0, Vec3 v0, Vec3 a, float spacing, int count,
                                                                    std::vector<Vec3>& points, LayerMask layers) {
  points = {p0};
  float time = 0;
  for (int i = 0; i < count; ++i) {
    const float speed = glm::length(ParabolicCurveDeriv(v0, a, time));
    if (speed == 0 || spacing <= 0) break;  // an arc that stands still lands nowhere
    time += spacing / speed;
    const Vec3 last = points.back(), next = ParabolicCurve(p0, v0, a, time);
    // A ball flies on through a coin, a pickup or a sensor, so the arc does too: it comes down only on what is solid.
    const auto hit = PhysicsWorld::Main().Raycast(last, Normalized(next - last), glm::distance(last, next), layers,
                                                  PhysicsWorld::Triggers::Ignore);
    points.push_back(hit ? hit->point : next);
    if (hit) return hit->collider->node->tag == "Floor" ? Landing::Floor : Landing::Other;
  }
  return Landing::None;
}

void ParabolicPointer::GenerateMesh(Geometry& mesh, const std::vector<Vec3>& points, Vec3 forward, float uvOffset) {
  Vec3 across = Normalized(glm::cross(forward, kUp));
  // A throw straight up or down has no side of its own: the ribbon then lies across the pointer, not at no width.
  if (across == Vec3(0)) across = node->Rotation() * kRight;
  const Vec3 half = across * (GraphicThickness / 2);
  ribbonShape.vertices.clear();
  ribbonShape.indices.clear();
  for (std::uint32_t i = 0; i < points.size(); ++i) {
    float along = static_cast<float>(i) - uvOffset;
    if (i > 1 && i + 1 == points.size()) {  // the shorter last piece keeps the sprite's scale
      along -= 1 - glm::distance(points[i], points[i - 1]) / glm::distance(points[i - 2], points[i - 1]);
    }
    ribbonShape.vertices.push_back({.position = node->ToLocal(points[i] - half), .uv = {0, along}});
    ribbonShape.vertices.push_back({.position = node->ToLocal(points[i] + half), .uv = {1, along}});
    if (i == 0) continue;
    for (const std::uint32_t corner : kTwoSidedQuad) ribbonShape.indices.push_back(2 * (i - 1) + corner);
  }
  mesh.Replace(ribbonShape);
}

void ParabolicPointer::OnFrame() {
  Vec3 velocity = node->Rotation() * InitialVelocity;
  CurrentParabolaAngle = ClampInitialVelocity(velocity);
  TPointOnNavMesh = CalculateParabolicCurve(node->Position(), velocity, Acceleration, PointSpacing, PointCount,
                                            ParabolaPoints, m_MaskLayers);
  SelectedPoint = ParabolaPoints.back();
  ShouldDrawMarker = TPointOnNavMesh != Landing::None && SelectionPadMesh && SelectionPadFadeMaterial &&
                     SelectionPadCircleMaterial && SelectionPadBottomMaterial;
  m_scrollTime += Clock::Delta() * kScrollsPerSecond;
  Draw(velocity);
  if (m_scrollTime >= 1) m_scrollTime = 0;
}

void ParabolicPointer::Draw(Vec3 forward) {
  const bool onFloor = TPointOnNavMesh == Landing::Floor;
  ribbon->node->layer = overlay->node->layer = node->layer;  // drawn with the pointer, whatever it was moved to
  ribbon->SetEnabled(ShouldDrawMarker);
  overlay->SetEnabled(ShouldDrawMarker && onFloor);
  if (!ShouldDrawMarker) return;
  GenerateMesh(*ParabolaMesh, ParabolaPoints, forward, m_scrollTime);
  ribbon->SetMaterial(onFloor ? GraphicMaterial : RedGraphicMaterial);
  overlay->SetMaterial(TGraphicMaterial);
  overlay->node->SetPosition(node->Position() + kOverlayLift);
}
