/*
 * Makes nodes from blueprints, looked up by name or parsed from text. Copies of a Template share
 * one Tree, so the blueprint that the first build looks up serves them all. Both Instantiate
 * methods awaken the node as their last step, while InstantiateInactive leaves that out and
 * deactivates it instead.
 */
#include "engine/scene/Template.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/scene/Builder.h"
#include "engine/scene/Lifecycle.h"

// The file is worked out when the first node is made, since a scene names many templates that it may never need.
struct Template::Tree {
  std::string name;
  const Blueprint* blueprint = nullptr;

  Node* Build(Node* parent) {
    if (!blueprint) blueprint = &Blueprint::Of(name);
    return Builder::Build({blueprint, 1}, parent).front();
  }
};

namespace {

Node* BuildFrom(const std::shared_ptr<Template::Tree>& tree, Node* parent) {
  // An empty Template is legal to hold and to test; it throws once a node is asked of it.
  if (!tree) throw MissingObject(typeid(Template));
  return tree->Build(parent);
}

}  // namespace

Template Template::Load(const std::string& name) {
  Template loaded;
  if (Blueprint::Exists(name)) loaded.tree = std::make_shared<Tree>(Tree{name});
  return loaded;
}

Template Template::FromText(const std::string& json) {
  Template made;
  const Blueprint& blueprint = Blueprint::OfText(json, "(text)");
  // The blueprint is set at once, so Build does not look for a file of that name.
  made.tree = std::make_shared<Tree>(Tree{blueprint.name, &blueprint});
  return made;
}

const std::string& Template::Name() const {
  static const std::string kNone;
  return tree ? tree->name : kNone;
}

Node* Template::Instantiate(Node* parent) const {
  Node* node = BuildFrom(tree, parent);
  Lifecycle::Awaken(node);
  return node;
}

Node* Template::Instantiate(Vec3 position, Quat rotation, Node* parent) const {
  Node* node = BuildFrom(tree, parent);
  // The pose is set before Awaken, so callbacks that run there already see it.
  node->SetPosition(position);
  node->SetRotation(rotation);
  Lifecycle::Awaken(node);
  return node;
}

Node* Template::InstantiateInactive(Node* parent) const {
  Node* node = BuildFrom(tree, parent);
  node->SetActive(false);
  return node;
}

void FieldCodec<Template>::Read(const Value& value, Template& field) {
  if (value.IsObject()) {
    field = Template::FromText(value.Json().dump());
    return;
  }
  field = Template::Load(value.String());
  // By now the field has been overwritten with an empty Template.
  if (!field) value.Fail("there is no template " + value.String());
}
