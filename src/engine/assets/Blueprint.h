#pragma once
// A node of an asset file with its templates, parameters and styles worked out, so that making nodes from it is quick.
// Blueprints are kept for the life of the process. Any thread may ask for one; mistakes throw AssetError.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Value.h"

class Blueprint {
 public:
  static bool Exists(const std::string& templateName);
  static const Blueprint& Of(const std::string& templateName);
  static const Blueprint& OfText(const std::string& json, const std::string& file);

  // A data file with its arithmetic and styles worked out, and the name to report it by; null when there is none.
  static const std::pair<const std::string, AssetJson>* Table(const std::string& path);

  const AssetJson& Keys() const { return *keys; }  // the pose and the components
  const std::string& File() const { return file; }

  std::string name;
  std::vector<Blueprint> children;

 private:
  friend class BlueprintReader;
  std::shared_ptr<AssetJson> keys;
  std::string file;
  bool isSlot = false;
};
