#pragma once
// The loaded scenes. A scene is the file assets/scenes/NAME.json; a load takes effect at the start of the next frame.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

// A scene being read in the background.
struct SceneLoad {
  static constexpr float kReady = 0.9f;  // where the progress waits while activation is held

  bool allowActivation = true;
  float progress = 0;
  bool isDone = false;
};

namespace Scenes {

enum class Mode { Replace, Additive };

void SetOrder(std::vector<std::string> names);  // what the indices mean
void Load(const std::string& name, Mode mode = Mode::Replace);
void Load(int index, Mode mode = Mode::Replace);
std::shared_ptr<SceneLoad> LoadInBackground(const std::string& name, Mode mode = Mode::Replace);
void LoadNow(const std::string& name, Mode mode = Mode::Replace);  // outside a frame; throws AssetError
const std::string& Current();
Signal<const std::string&>& Loaded();

const std::vector<Node*>& Roots();
Node* FindNode(std::string_view path);  // "Canvas/Shop"; the first step is any node of that name

// The first one on an active node, or null.
template <class T>
T* Find() {
  for (Node* root : Roots()) {
    if (T* found = root->IsActive() ? root->GetInChildren<T>() : nullptr) return found;
  }
  return nullptr;
}

}  // namespace Scenes
