#pragma once
// A node tree in a file, from which nodes are made. A name with a slash is a path under assets/
// ("StagePrefabs/BankShot"); a bare name is the file of that name anywhere under assets/templates/.
// A field of this type is written "Name", or as a node: {"template": "Name", "color": "gold"}.

#include <memory>
#include <string>

#include "engine/scene/Fields.h"

class Template {
 public:
  Template() = default;
  static Template Load(const std::string& name);      // empty when there is no such file; throws AssetError
  static Template FromText(const std::string& json);  // for tests and tools

  explicit operator bool() const { return tree != nullptr; }
  const std::string& Name() const;

  // The node keeps the file's local pose, unless a world pose is given. Throws AssetError.
  Node* Instantiate(Node* parent = nullptr) const;
  Node* Instantiate(Vec3 position, Quat rotation, Node* parent = nullptr) const;
  Node* InstantiateInactive(Node* parent = nullptr) const;  // no callback runs until it is activated

  template <class T>
  Handle<T> Instantiate(Node* parent = nullptr) const {
    return Instantiate(parent)->Get<T>();
  }

  struct Tree;

 private:
  friend struct FieldCodec<Template>;
  std::shared_ptr<Tree> tree;
};

template <>
struct FieldCodec<Template> {
  static void Read(const Value& value, Template& field);
};
