#pragma once
// Whatever a camera can see. It is drawn while it is running: SetEnabled(false) hides it.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace Render {
class DrawList;
}

// Marks a component that draws the models below its node itself, so that no camera does.
struct ModelHost {
  virtual ~ModelHost() = default;
};

class Drawable : public Component {
 public:
  static const std::vector<Drawable*>& Running();
  bool IsHosted() const;

  virtual void Submit(Render::DrawList& list) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  mutable std::uint32_t checkedPose = ~0u;
  mutable bool hosted = false;
};
