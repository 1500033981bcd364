#pragma once
// Draws a throw's arc from its node as a flat ribbon, as long as the arc lands on something, and records where.

#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Geometry.h"
#include "engine/render/Material.h"

class Mesh;

class ParabolicPointer : public Component {
 public:
  enum class Landing { None, Other, Floor };

  Vec3 InitialVelocity = kForward * 10.f;  // in the node's space
  Vec3 Acceleration = kUp * -9.8f;
  int PointCount = 10;
  float PointSpacing = 0.5f;
  float GraphicThickness = 0.2f;

  // Of the last frame.
  std::vector<Vec3> ParabolaPoints;
  Vec3 SelectedPoint{0};
  Landing TPointOnNavMesh = Landing::None;
  float CurrentParabolaAngle = 0;
  bool ShouldDrawMarker = false;

  void Describe(Fields& fields) override;
  void ForceUpdateCurrentAngle();

  template <class T>
  static T ParabolicCurve(T p0, T v0, T a, float t) {
    return p0 + v0 * t + a * (0.5f * t * t);
  }
  template <class T>
  static T ParabolicCurveDeriv(T v0, T a, float t) {
    return v0 + a * t;
  }
  static Vec3 ProjectVectorOntoPlane(Vec3 planeNormal, Vec3 point);
  // Samples the arc about `spacing` apart along it, into `points` (which starts with p0), up to the first solid thing
  // that it hits; triggers do not stop it.
  static Landing CalculateParabolicCurve(Vec3 p0, Vec3 v0, Vec3 a, float spacing, int count, std::vector<Vec3>& points,
                                         LayerMask layers);
  // Lowers a launch steeper than 45 degrees to 45, at the speed of InitialVelocity; gives the elevation (negative
  // downwards).
  float ClampInitialVelocity(Vec3& velocity, Vec3* normalized = nullptr) const;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  // Lays the ribbon along `points` into `mesh`, in place.
  void GenerateMesh(Geometry& mesh, const std::vector<Vec3>& points, Vec3 forward, float uvOffset);
  void Draw(Vec3 forward);

  MaterialRef GraphicMaterial, TGraphicMaterial, RedGraphicMaterial;
  LayerMask m_MaskLayers = LayerMask::All();
  // Nothing is drawn unless all four are there.
  GeometryRef SelectionPadMesh;
  MaterialRef SelectionPadFadeMaterial, SelectionPadCircleMaterial, SelectionPadBottomMaterial;
  Handle<Mesh> ribbon, overlay;  // both show ParabolaMesh
  std::shared_ptr<Geometry> ParabolaMesh;
  Triangles ribbonShape;  // kept, so that a frame's ribbon is laid out where the last one was
  float m_scrollTime = 0;
};
