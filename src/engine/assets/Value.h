#pragma once
// A piece of an asset file that knows where it stands, so that a mistake is reported with its file and node.
// Each reading throws AssetError when the file holds something else.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

class Component;
class Node;

using AssetJson = nlohmann::ordered_json;

class Value {
 public:
  // `owner` is the node that paths start from; a data file has none. The JSON and the file name outlive the value.
  Value(const AssetJson& json, const std::string& file, Node* owner = nullptr, std::string field = {});
  static std::optional<Value> OfFile(const std::string& path);  // assets/PATH.json, with its styles applied

  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsList() const;
  bool IsObject() const;

  bool Bool() const;
  double Number() const;
  float Float() const { return static_cast<float>(Number()); }
  int Int() const { return static_cast<int>(Number()); }
  const std::string& String() const;
  int Choice(std::span<const char* const> names) const;  // one of the names, or its index
  // A single number stands for all of a vector's parts, and [x, y] for [x, y, z].
  Vec2 AsVec2() const;
  Vec3 AsVec3(float z = 0) const;
  Vec4 AsVec4() const;
  Color AsColor() const;  // "#rrggbb", "#rrggbbaa", a name from assets/palette.json, "ink/0.5" or [r, g, b, a]
  Node* AsNode() const;
  Component* AsComponent(const std::type_info& type, bool (*matches)(Component&)) const;

  std::vector<Value> Items() const;
  std::vector<std::pair<std::string, Value>> Members() const;  // in the file's order
  std::optional<Value> Member(const std::string& key) const;

  const AssetJson& Json() const { return *json; }
  Node* Owner() const { return owner; }
  Value At(Node* found, std::string_view name) const;  // stands for a node that was found without being written
  [[noreturn]] void Fail(const std::string& problem) const;

 private:
  Value Inner(const AssetJson& inner, std::string_view key) const;

  const AssetJson* json;
  const std::string* file;
  Node* owner;
  std::string field;
  Node* target = nullptr;
};
