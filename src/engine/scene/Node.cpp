/*
 * Builds, copies, rearranges and searches node trees, leaving ownership and callbacks to
 * Lifecycle. Create and Clone assemble a tree quietly and call Awaken as their last step, so
 * callbacks see it complete. Moving a node to another parent goes through Unlink and Link for the
 * sibling lists and then UpdateActivity, which tells the components whose state has changed.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <unordered_map>

#include "engine/scene/Fields.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/NodeSearch.h"

namespace {

// Copies a tree in two passes, so that a reference finds its target wherever that stands in the tree.
class TreeCopy final : public Remap {
 public:
  AnyHandle operator()(const AnyHandle& original) const override {
    const auto found = copies.find(original.Target());
    return found == copies.end() ? original : AnyHandle(found->second);
  }

  Node* Copy(const Node& original, Node* parent) {
    const std::vector<Node*> children = original.Children();  // the copy may become one of them
    Node* copy = Lifecycle::MakeNode(original.name, parent, original.IsActive());
    copies[&original] = copy;
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->SetAnchors(original.AnchorMin(), original.AnchorMax());
    copy->SetPivot(original.Pivot());
    copy->SetSizeDelta(original.SizeDelta());
    copy->SetLocalPosition(original.LocalPosition());
    // SetLocalPosition has supplied the depth; this replaces x and y with the original's offset
    // from its anchors, which holds under a parent of another size too.
    copy->SetAnchoredPosition(original.AnchoredPosition());
    copy->SetLocalRotation(original.LocalRotation());
    copy->SetLocalScale(original.LocalScale());
    for (const auto& component : original.AllComponents()) {
      Component* made = Lifecycle::Attach(*copy, Components::MakeLike(*component), component->IsEnabled());
      copies[component.get()] = made;
      components.emplace_back(component.get(), made);
    }
    for (const Node* child : children) Copy(*child, copy);
    return copy;
  }

  void CopyFields() const {
    for (const auto& [original, copy] : components) CopyField(*original, *copy, *this);
  }

 private:
  std::unordered_map<const Object*, Object*> copies;
  std::vector<std::pair<Component*, Component*>> components;
};

Node* QuietCopy(const Node& original, Node* parent) {
  TreeCopy tree;
  Node* copy = tree.Copy(original, parent);
  // Fields can be copied only now that every twin is in the map, and they have to be there before
  // the caller's Awaken runs OnCreate.
  tree.CopyFields();
  return copy;
}

}  // namespace

Node* Node::Create(std::string name, Node* parent) {
  Node* node = Lifecycle::MakeNode(std::move(name), parent, true);
  Lifecycle::Awaken(node);
  return node;
}

Node* Node::Clone(Node* newParent) const {
  Node* copy = QuietCopy(*this, newParent);
  Lifecycle::Awaken(copy);
  return copy;
}

Node* Node::Clone(Vec3 position, Quat worldRotation, Node* newParent) const {
  Node* copy = QuietCopy(*this, newParent);
  copy->SetPosition(position);
  copy->SetRotation(worldRotation);
  Lifecycle::Awaken(copy);
  return copy;
}

void Node::Destroy(float afterSeconds) { Lifecycle::DestroyLater(*this, afterSeconds); }

// They leave at once, so that a list can be filled again in the same frame.
void Node::DestroyChildren() {
  for (Node* child : std::vector<Node*>(children)) {
    child->SetActive(false);
    child->SetParent(nullptr, false);
    child->Destroy();
  }
}

void Node::KeepAcrossScenes() {
  SetParent(nullptr);
  kept = true;
}

void Node::SetActive(bool value) {
  if (active == value) return;
  active = value;
  Lifecycle::UpdateActivity(*this);
}

void Node::SetParent(Node* newParent, bool keepWorldPose) {
  if (newParent == parent) return;
  if (newParent && newParent->IsInside(this)) throw std::logic_error(Path() + " can't be put inside itself");
  const Vec3 worldPosition = Position();
  const Quat worldRotation = Rotation();
  const Vec3 worldScale = WorldScale();
  const Vec2 oldSize = Size();
  // Unlink finds the old sibling list through parent, so it has to run before Link replaces that.
  Lifecycle::Unlink(*this);
  Lifecycle::Link(*this, newParent);
  if (keepWorldPose) {
    const Vec3 inherited = parent ? parent->WorldScale() : Vec3(1);
    // World scale 2 under a parent scaled by 4 becomes a local 0.5. With a zero in any axis there
    // is no such quotient, and the local scale stays as it was.
    if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(worldScale / inherited);
    SetSize(oldSize);
    SetPosition(worldPosition);
    SetRotation(worldRotation);
  }
  Lifecycle::UpdateActivity(*this);
}

Node* Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw std::out_of_range(Path() + " has no child " + std::to_string(index));
  return children[index];
}

int Node::SiblingIndex() const {
  const std::vector<Node*>& siblings = Lifecycle::Siblings(*this);
  return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  std::vector<Node*>& siblings = Lifecycle::Siblings(*this);
  std::erase(siblings, this);
  // The index counts the siblings without this node: in A, B, C, moving A to 1 first leaves B, C
  // and then gives B, A, C. Negative or too large means last.
  siblings.insert(index < 0 || index > std::ssize(siblings) ? siblings.end() : siblings.begin() + index, this);
}

Node* Node::Find(std::string_view path) const {
  Node* at = const_cast<Node*>(this);
  while (at && !path.empty()) {
    // For "Buy/Label" the nearest Buy among the descendants is chosen first, then the nearest
    // Label below that one; the choice of Buy isn't reconsidered. An empty path gives the node
    // itself.
    const std::string_view step = TakeStep(path);
    if (step == "..") {
      at = at->parent;
    } else if (step != ".") {
      at = FindNearest(at->children, [step](const Node& node) { return node.name == step; });
    }
  }
  return at;
}

bool Node::IsInside(const Node* ancestor) const { return this == ancestor || (parent && parent->IsInside(ancestor)); }

std::string Node::Path() const { return parent ? parent->Path() + "/" + name : name; }

Component* Node::Add(std::unique_ptr<Component> component) {
  Component* added = Lifecycle::Attach(*this, std::move(component), true);
  // On a live node OnCreate and OnEnable run before Add returns, while OnStart waits for
  // StartNewComponents.
  Lifecycle::UpdateRunning(*added);
  return added;
}

void Node::Visit(bool inactiveToo, const std::function<void(Component&)>& visit) const {
  // The starting node is visited even when inactive; only children are filtered, by their own
  // flag.
  for (const auto& component : components) visit(*component);
  for (const Node* child : children) {
    if (inactiveToo || child->active) child->Visit(inactiveToo, visit);
  }
}
