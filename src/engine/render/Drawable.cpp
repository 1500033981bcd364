/*
 * Lists the running drawables, and remembers for each whether its node finds a ModelHost among its
 * parents.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Enabled.h"
#include "engine/scene/Node.h"

const std::vector<Drawable*>& Drawable::Running() { return Render::Enabled<Drawable>(); }
void Drawable::OnEnable() { Render::Enabled<Drawable>().push_back(this); }
void Drawable::OnDisable() { std::erase(Render::Enabled<Drawable>(), this); }

// A new parent also changes the pose's version.
bool Drawable::IsHosted() const {
  const std::uint32_t pose = node->PoseVersion();
  // The parents are searched again only when the version differs.
  if (std::exchange(checkedPose, pose) != pose) hosted = node->GetInParents<ModelHost>() != nullptr;
  return hosted;
}
