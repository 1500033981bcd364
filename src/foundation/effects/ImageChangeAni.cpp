/*
 * Runs a routine that shows the sprites in turn and waits after each; an empty list ends it at
 * once.
 */
#include "foundation/effects/ImageChangeAni.h"

REGISTER_COMPONENT(ImageChangeAni);

void ImageChangeAni::Describe(Fields& fields) { fields.FIELD(image).FIELD(sprites).FIELD(frametime); }

Routine ImageChangeAni::Flip() {
  for (std::size_t index = 0; !sprites.empty(); ++index) {
    // With three sprites, index 3 shows the first again.
    image->sprite = sprites[index % sprites.size()];
    co_await Seconds(frametime);
  }
}
