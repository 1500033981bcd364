#pragma once
// Pictures of a model on its own, over a clear background: for screens (see ModelView) and for baked portraits.
// Everything is measured in the space of the root node that is given, wherever that stands. These need an open window.

#include <memory>
#include <optional>

#include "engine/platform/Window.h"
#include "engine/render/Daylight.h"

struct ModelShot {
  Vec3 from{0, 0, -20};
  Vec3 lookAt{0};
  float fov = 25;                 // degrees, vertical
  std::optional<Lighting> light;  // without it, a studio's: from above the camera's left shoulder

  void Describe(Fields& fields);
};

// The root has to be active in the scene.
Picture PhotographModel(const Node& root, const ModelShot& shot, glm::ivec2 size);

// Keeps such a picture on the graphics card, and draws it again only when the model has changed.
class ModelTexture {
 public:
  ModelTexture();
  ~ModelTexture();

  struct Result {
    unsigned texture = 0;  // premultiplied, the bottom row first
    Rect used{};           // from 0 to 1; outside it the texture holds nothing of use
  };

  // Leaves the framebuffer, viewport and scissor as they were.
  Result Update(const Node& root, const ModelShot& shot, glm::ivec2 size);

 private:
  struct State;
  std::unique_ptr<State> state;
};
