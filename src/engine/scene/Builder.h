#pragma once
// Makes nodes from a blueprint. They are complete, references and all, but not yet awake: see Lifecycle::Awaken.

#include <span>

#include "engine/assets/Blueprint.h"
#include "engine/scene/Node.h"

namespace Builder {

// On an AssetError nothing is left behind.
std::vector<Node*> Build(std::span<const Blueprint> blueprints, Node* parent);

// Builds an asset without waking it, to see that it can be built. A template that is checked alone may refer to nodes
// and actions that only its surroundings will supply.
void CheckScene(const std::string& name);
void CheckTemplate(const std::string& name);
bool IsCheckingAlone();

}  // namespace Builder

// The node that a path in a file names. Fails when there is none, except in a template that is checked alone.
Node* FindReference(const Value& where, std::string_view path);
