#include <fmt/format.h>

#include "engine/scene/Loop.h"
#include "engine/scene/Template.h"
#include "gallery/Gallery.h"

// Each landscape as the player sees it when aiming, and when the camera turns to the golfer after a hole.
GALLERY_SET(zone) {
  for (const char* zone : {"Farm", "Meadow", "Beach", "Jungle", "Desert", "Snow", "Volcano", "Blossom", "City"}) {
    const std::string name = fmt::format("zone_{}", zone);
    Studio studio;
    Template::Load(fmt::format("{}Zone", zone)).Instantiate();
    const Node* views = Template::Load("ZoneViews").Instantiate();
    for (Node* camera : views->Find("Cameras")->Children()) {
      camera->SetActive(true);
      Loop::Run(0.1f);
      Gallery::Shoot(name + "_" + camera->name);
      camera->SetActive(false);
    }
  }
}
