#pragma once
// What turns a large photograph of a model into a finished sprite. Lengths are pixels of the picture that is given.

#include "engine/platform/Window.h"

namespace Retouch {

// Scales what the picture shows until it fills `size` but for the margin, and centres it.
Picture Fit(const Picture& picture, glm::ivec2 size, float margin);
Picture Outline(const Picture& picture, float width, Color ink);
// Sets the picture on a tile of that colour, lighter in the middle, and rounds the corners off.
Picture OnTile(const Picture& picture, Color color, float cornerRadius);
Picture Shrink(const Picture& picture, int factor);

}  // namespace Retouch
