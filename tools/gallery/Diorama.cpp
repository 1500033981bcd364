#include "engine/physics/Body.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Template.h"
#include "gallery/Gallery.h"

GALLERY_SET(diorama) {
  Studio studio;
  Template::Load("Diorama").Instantiate()->At<Body>("Ball")->velocity = {1, 9, 20};
  Loop::Run(1.25f);
  Gallery::Shoot("diorama");
}

// Every shape that a mesh can be written in, each in a ModelView of its own.
GALLERY_SET(shapes) {
  Studio studio;
  Template::Load("ShapeSheet").Instantiate();
  Loop::Run(0.1f);
  Gallery::Shoot("shapes");
}
