/*
 * Shoots the KitSheet template alone, then with KitPopup put up over it.
 */
#include "engine/scene/Loop.h"
#include "engine/scene/Template.h"
#include "gallery/Gallery.h"

GALLERY_SET(kit) {
  Studio studio;
  Template::Load("KitSheet").Instantiate();
  Loop::Run(0.1f);
  Gallery::Shoot("kit");
  Template::Load("KitPopup").Instantiate();
  Loop::Run(0.5f);
  Gallery::Shoot("kit_popup");
}
