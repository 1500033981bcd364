#include "engine/physics/Body.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Template.h"
#include "gallery/Gallery.h"

GALLERY_SET(diorama) {
  Studio studio;
  Template::Load("Diorama").Instantiate();
  Loop::Run(1.25f);
  Gallery::Shoot("diorama");
}
