#pragma once
// What the engine's drawing code shares. The game itself never includes this.

#include <GLES3/gl3.h>

#include <string>

#include "engine/core/Math.h"
#include "engine/platform/Window.h"

namespace Gl {

// The sources come without their #version and precision lines. Throws std::runtime_error with the compiler's words.
GLuint Link(const std::string& vertexSource, const std::string& fragmentSource);

// Clamped and filtered; the colours are multiplied by their alpha on the way.
GLuint Upload(const Picture& picture, bool mipmaps);
void Premultiply(Picture& picture);

void CountDrawCall();

}  // namespace Gl
