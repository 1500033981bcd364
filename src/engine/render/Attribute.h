#pragma once

#include "engine/render/Gl.h"

namespace Gl {

// Feeds a shader's input from the bound array buffer.
inline void FloatAttribute(GLuint location, int floats, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
}

}  // namespace Gl
