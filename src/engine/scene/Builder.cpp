/*
 * Turns blueprints into nodes in two passes: the first makes the whole tree, places each node and
 * attaches its components, and the second fills the components' fields. A field can thus refer to
 * a node that comes later in the file. Build takes down what it made when either pass fails, and
 * the two checks build a tree only to destroy it again. FindReference resolves the paths that
 * files use, and a flag set during a template's check tells it which missing nodes to forgive.
 */
#include "engine/scene/Builder.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/NodeSearch.h"
#include "engine/scene/Scenes.h"

namespace {

bool checkingAlone = false;

struct Anchor {
  std::string_view name;
  Vec4 span;  // min x, min y, max x, max y
};

// Here y runs from 0 at the bottom to 1 at the top. Where min and max agree on an axis, the node
// hangs from a point; where they differ, as x does in "top-fill", it stretches with its parent.
constexpr Anchor kAnchors[] = {
    {"center", {.5f, .5f, .5f, .5f}}, {"top", {.5f, 1, .5f, 1}},     {"bottom", {.5f, 0, .5f, 0}},
    {"left", {0, .5f, 0, .5f}},       {"right", {1, .5f, 1, .5f}},   {"top-left", {0, 1, 0, 1}},
    {"top-right", {1, 1, 1, 1}},      {"bottom-left", {0, 0, 0, 0}}, {"bottom-right", {1, 0, 1, 0}},
    {"fill", {0, 0, 1, 1}},           {"fill-x", {0, .5f, 1, .5f}},  {"fill-y", {.5f, 0, .5f, 1}},
    {"top-fill", {0, 1, 1, 1}},       {"bottom-fill", {0, 0, 1, 0}}, {"left-fill", {0, 0, 0, 1}},
    {"right-fill", {1, 0, 1, 1}},
};

Vec4 ReadAnchor(const Value& value) {
  if (!value.IsString()) return value.AsVec4();
  for (const Anchor& anchor : kAnchors) {
    if (anchor.name == value.String()) return anchor.span;
  }
  value.Fail("there is no anchor " + value.String());
}

// What a file says about where a node is; the keys depend on each other, so they are gathered first.
struct Placement {
  Vec3 position{0};
  Vec2 size{0};
  Vec2 pivot{0.5f};
  Vec4 anchor{0.5f};
  Vec4 margin{0};  // left, top, right, bottom

  void ApplyTo(Node& node) {
    const Vec2 low(margin.x, margin.w), high(margin.z, margin.y);
    for (int axis = 0; axis < 2; ++axis) {
      // On an axis that doesn't stretch, size and position stand as written and the margin is
      // ignored. On one that does, the margins replace the size: left 10, right 30 and pivot 0.5
      // give a size of -40 and move the position by 10 * 0.5 - 30 * 0.5 = -10.
      if (anchor[axis] == anchor[axis + 2]) continue;
      size[axis] = -low[axis] - high[axis];
      position[axis] += low[axis] * (1 - pivot[axis]) - high[axis] * pivot[axis];
    }
    node.SetLocalPosition(position);
    node.SetAnchors({anchor.x, anchor.y}, {anchor.z, anchor.w});
    node.SetPivot(pivot);
    node.SetSizeDelta(size);
    node.SetAnchoredPosition(Vec2(position));
  }
};

class Construction {
 public:
  std::vector<Node*> roots;

  void MakeNodes(const Blueprint& blueprint, Node* parent, bool isRoot) {
    const Value keys(blueprint.Keys(), blueprint.File());
    const std::optional<Value> active = keys.Member("active");
    Node* node = Lifecycle::MakeNode(blueprint.name, parent, !active || active->Bool());
    // Recorded before any key is read, so that Build can destroy the node if one of them fails.
    if (isRoot) roots.push_back(node);

    Placement placement;
    for (auto& [key, value] : Value(blueprint.Keys(), blueprint.File(), node).Members()) {
      if (std::isupper(static_cast<unsigned char>(key[0]))) {
        AddComponent(*node, key, std::move(value));
      } else {
        ReadKey(*node, placement, key, value);
      }
    }
    placement.ApplyTo(*node);
    for (const Blueprint& child : blueprint.children) MakeNodes(child, node, false);
  }

  void ReadFields() const {
    for (const auto& [component, value] : components) ReadField(value, *component);
  }

 private:
  void AddComponent(Node& node, std::string_view key, Value value) {
    // What follows a '#' is dropped: "Text#2" makes a Text, so a node can hold several of a kind
    // under different keys.
    std::unique_ptr<Component> made = Components::Make(key.substr(0, key.find('#')));
    if (!made) value.Fail("there is no such component");
    const std::optional<Value> enabled = value.Member("enabled");
    components.emplace_back(Lifecycle::Attach(node, std::move(made), !enabled || enabled->Bool()), std::move(value));
  }

  static void ReadKey(Node& node, Placement& placement, std::string_view key, const Value& value) {
    if (key == "position") {
      placement.position = value.AsVec3();
    } else if (key == "size") {
      placement.size = value.AsVec2();
    } else if (key == "anchor") {
      placement.anchor = ReadAnchor(value);
    } else if (key == "pivot") {
      placement.pivot = value.AsVec2();
    } else if (key == "margin") {
      placement.margin = value.AsVec4();
    } else if (key == "rotation") {
      // A bare number is a turn about z.
      node.SetLocalEuler(value.IsNumber() ? Vec3(0, 0, value.Float()) : value.AsVec3());
    } else if (key == "scale") {
      node.SetLocalScale(value.AsVec3(1));
    } else if (key == "tag") {
      node.tag = value.String();
    } else if (key == "layer") {
      node.layer = value.Int();
      if (node.layer < 0 || node.layer > 31) value.Fail("layers run from 0 to 31");
    } else if (key != "active") {
      // "active" passes without a word, because MakeNodes has already used it.
      value.Fail("there is no such key or parameter");
    }
  }

  std::vector<std::pair<Component*, Value>> components;
};

void BuildAndDiscard(std::span<const Blueprint> blueprints) {
  for (Node* root : Builder::Build(blueprints, nullptr)) Lifecycle::DestroyNow(*root);
}

}  // namespace

std::vector<Node*> Builder::Build(std::span<const Blueprint> blueprints, Node* parent) {
  Construction construction;
  try {
    for (const Blueprint& blueprint : blueprints) construction.MakeNodes(blueprint, parent, true);
    construction.ReadFields();
  } catch (...) {
    for (Node* root : construction.roots) Lifecycle::DestroyNow(*root);
    throw;
  }
  return construction.roots;
}

void Builder::CheckScene(const std::string& name) { BuildAndDiscard(Blueprint::Of("scenes/" + name).children); }

void Builder::CheckTemplate(const std::string& name) {
  struct Alone {
    // The destructor lowers the flag even when the build throws; otherwise later builds would
    // forgive missing nodes too.
    Alone() { checkingAlone = true; }
    ~Alone() { checkingAlone = false; }
  } alone;
  BuildAndDiscard({&Blueprint::Of(name), 1});
}

bool Builder::IsCheckingAlone() { return checkingAlone; }

Node* FindReference(const Value& where, std::string_view path) {
  if (!where.Owner()) where.Fail("a table can't refer to a node");
  Node* found = nullptr;
  if (path.starts_with('#')) {
    std::string_view rest = path.substr(1);
    const std::string_view first = TakeStep(rest);
    // Climbs from the owner and takes the first level where the node or a descendant has the name,
    // so the nearest match wins over the rest of the scene. If the remaining steps then fail, the
    // climb isn't resumed.
    for (Node* at = where.Owner(); at && !found; at = at->Parent()) found = at->name == first ? at : at->Find(first);
    if (!found) found = Scenes::FindNode(first);
    if (found) found = found->Find(rest);
  } else {
    found = where.Owner()->Find(path);
  }
  // Only paths that can leave the template are forgiven, and the caller then gets null. A path
  // that leads down from the owner has to resolve even here.
  const bool mayBeOutside = checkingAlone && (path.starts_with('#') || path.starts_with(".."));
  if (!found && !mayBeOutside) where.Fail("there is no node " + std::string(path));
  return found;
}
