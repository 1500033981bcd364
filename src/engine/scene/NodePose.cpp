/*
 * Keeps a node's pose and rectangle relative to its parent, and works out the world matrix and
 * size only when they are read. Setters change the local values and call MarkMoved, which marks
 * the subtree; a reader calls Refresh, which first brings the ancestors up to date, then caches
 * the result and raises the version.
 */
#include "engine/scene/Node.h"

namespace {
std::uint32_t anyPoseVersion = 0;
}

// A moved node's descendants are always marked as moved too, so the marking can stop there. A node that is marked
// has not been read since, so nothing that read it can miss a second move.
void Node::MarkMoved() {
  if (moved) return;
  moved = true;
  ++anyPoseVersion;
  for (Node* child : children) child->MarkMoved();
}

void Node::Refresh() const {
  if (!moved) return;
  // Reading the parent's size and matrix refreshes it first, so a node that isn't marked has no
  // marked ancestor, as MarkMoved relies on.
  size = sizeDelta + (parent ? parent->Size() * (anchorMax - anchorMin) : Vec2(0));
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Mat4 local(Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
                   Vec4(LocalPosition(), 1));
  world = parent ? parent->WorldMatrix() * local : local;
  moved = false;
  ++poseVersion;
}

Vec2 Node::AnchorPoint() const {
  // Anchors are fractions of the parent's rectangle, but the result is measured from its pivot:
  // with a parent 200 wide, both anchors at 1 and its pivot at 0.5, x is 200 * (1 - 0.5) = 100.
  return parent ? parent->Size() * (glm::mix(anchorMin, anchorMax, pivot) - parent->pivot) : Vec2(0);
}

Vec3 Node::LocalPosition() const { return offset + Vec3(AnchorPoint(), 0); }

void Node::SetLocalPosition(Vec3 value) {
  value -= Vec3(AnchorPoint(), 0);
  if (std::exchange(offset, value) != value) MarkMoved();
}

void Node::SetLocalRotation(Quat value) {
  if (value == rotation) return;
  rotation = glm::normalize(value);
  MarkMoved();
}

void Node::SetLocalScale(Vec3 value) {
  if (std::exchange(scale, value) != value) MarkMoved();
}

// Multiplies rotations up the tree instead of reading the world matrix, whose axes also carry the
// scale.
Quat Node::Rotation() const { return parent ? parent->Rotation() * rotation : rotation; }

Vec3 Node::WorldScale() const { return parent ? parent->WorldScale() * scale : scale; }

void Node::SetPosition(Vec3 value) { SetLocalPosition(parent ? parent->ToLocal(value) : value); }

void Node::SetRotation(Quat value) { SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * value : value); }

Vec3 Node::ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }

Vec3 Node::ToLocal(Vec3 worldPoint) const {
  const glm::mat3 axes(WorldMatrix());
  // A popup that is scaled to nothing has no inside.
  if (std::abs(glm::determinant(axes)) < 1e-30f) return Vec3(0);
  return glm::inverse(axes) * (worldPoint - Position());
}

const Mat4& Node::WorldMatrix() const {
  Refresh();
  return world;
}

std::uint32_t Node::PoseVersion() const {
  Refresh();
  return poseVersion;
}

std::uint32_t Node::AnyPoseVersion() { return anyPoseVersion; }

Vec2 Node::Size() const {
  Refresh();
  return size;
}

Rect Node::LocalRect() const { return {-pivot * Size(), (1.f - pivot) * Size()}; }

// For a parent 100 wide and anchors at 0 and 1, a size of 80 is stored as -20.
void Node::SetSize(Vec2 value) { SetSizeDelta(value - (parent ? parent->Size() * (anchorMax - anchorMin) : Vec2(0))); }

void Node::SetAnchors(Vec2 min, Vec2 max) {
  if (min == anchorMin && max == anchorMax) return;
  anchorMin = min;
  anchorMax = max;
  MarkMoved();
}

void Node::SetPivot(Vec2 value) {
  if (std::exchange(pivot, value) != value) MarkMoved();
}

void Node::SetAnchoredPosition(Vec2 value) {
  if (value == Vec2(offset)) return;
  offset = Vec3(value, offset.z);
  MarkMoved();
}

void Node::SetSizeDelta(Vec2 value) {
  if (std::exchange(sizeDelta, value) != value) MarkMoved();
}
