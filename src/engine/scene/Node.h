#pragma once
// A thing in a scene: a name, a pose, a rectangle if it is part of a screen, components and children.
// The scene owns its nodes. Keep a Handle<Node>; a plain pointer is good until the end of the frame.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Node final : public Object {
 public:
  std::string name;
  std::string tag;
  int layer = 0;  // 0 to 31

  // Making and destroying. Without a parent the node is a root of the current scene. Templates: see Template.h.
  static Node* Create(std::string name, Node* parent = nullptr);
  Node* Clone(Node* parent = nullptr) const;  // keeps the local pose; references inside the tree point into the copy
  Node* Clone(Vec3 position, Quat rotation, Node* parent = nullptr) const;
  void Destroy(float afterSeconds = 0);  // at the end of the frame
  void DestroyChildren();
  void KeepAcrossScenes();

  void SetActive(bool value);
  bool IsActive() const { return active; }
  bool IsActiveInScene() const { return activeInScene; }  // with all its ancestors

  // The tree.
  Node* Parent() const { return parent; }
  void SetParent(Node* newParent, bool keepWorldPose = true);
  const std::vector<Node*>& Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  Node* Child(int index) const;  // throws when there is none
  int SiblingIndex() const;
  void SetSiblingIndex(int index);          // later siblings are drawn on top; -1 is last
  Node* Find(std::string_view path) const;  // "Buy/Label", "../Title"; a step may skip generations; null when absent
  bool IsInside(const Node* ancestor) const;
  std::string Path() const;

  // Components. The searches return null when there is none; those in children begin with the node itself.
  template <class T>
  T* Add() {
    return static_cast<T*>(Add(std::make_unique<T>()));
  }
  Component* Add(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& AllComponents() const { return components; }
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent ? found : parent->GetInParents<T>();
  }
  template <class T>
  T* GetInChildren(bool inactiveToo = false) const {
    T* found = Get<T>();
    for (auto child = children.begin(); !found && child != children.end(); ++child) {
      if (inactiveToo || (*child)->active) found = (*child)->template GetInChildren<T>(inactiveToo);
    }
    return found;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(bool inactiveToo = false) const {
    std::vector<T*> all;
    Visit(inactiveToo, [&all](Component& component) {
      if (T* found = dynamic_cast<T*>(&component)) all.push_back(found);
    });
    return all;
  }
  // The component of a descendant, which has to be there: At<Text>("Buy/Label")->SetText(...).
  template <class T>
  Handle<T> At(std::string_view path) const {
    const Node* found = Find(path);
    return found ? found->Get<T>() : nullptr;
  }

  // The pose in the parent's space.
  Vec3 LocalPosition() const;
  Quat LocalRotation() const { return rotation; }
  Vec3 LocalEuler() const { return ToEuler(rotation); }
  Vec3 LocalScale() const { return scale; }
  void SetLocalPosition(Vec3 value);
  void SetLocalRotation(Quat value);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 value);
  void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }

  // The pose in the world. On a screen, world units are canvas units from the canvas's centre, y up.
  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Quat Rotation() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  Vec3 WorldScale() const;
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Right() const { return Rotation() * kRight; }
  void SetPosition(Vec3 value);
  void SetRotation(Quat value);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void Rotate(Vec3 localDegrees) { SetLocalRotation(rotation * FromEuler(localDegrees)); }
  void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }
  Vec3 ToWorld(Vec3 localPoint) const;
  Vec3 ToLocal(Vec3 worldPoint) const;
  const Mat4& WorldMatrix() const;
  // Differs from its last reading when the world pose or the rectangle may have changed.
  std::uint32_t PoseVersion() const;
  // While this reads as it did just after some poses were read, none of those nodes has moved since.
  static std::uint32_t AnyPoseVersion();

  // The rectangle. Anchors are fractions of the parent's rectangle; where they are apart, the node stretches with it.
  Vec2 Size() const;
  Rect LocalRect() const;  // around the pivot
  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  Vec2 Pivot() const { return pivot; }
  Vec2 AnchoredPosition() const { return Vec2(offset); }  // of the pivot, from the anchors
  Vec2 SizeDelta() const { return sizeDelta; }            // the size beyond the anchors' span
  void SetSize(Vec2 value);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 value);
  void SetAnchoredPosition(Vec2 value);
  void SetSizeDelta(Vec2 value);

 private:
  friend class Lifecycle;
  Node() = default;
  void Visit(bool inactiveToo, const std::function<void(Component&)>& visit) const;
  void MarkMoved();
  void Refresh() const;
  Vec2 AnchorPoint() const;

  Node* parent = nullptr;
  std::vector<Node*> children;
  std::vector<std::unique_ptr<Component>> components;
  bool active = true;
  bool activeInScene = false;
  bool kept = false;

  Vec3 offset{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};
  Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, sizeDelta{0};

  mutable bool moved = true;
  mutable std::uint32_t poseVersion = 0;
  mutable Vec2 size{0};
  mutable Mat4 world{1};
};
