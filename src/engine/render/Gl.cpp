/*
 * Builds shader programs from source and textures from pictures, and hands the caller the GL names
 * to own. Shader failures throw with the driver's log, while textures come out premultiplied,
 * filtered and clamped.
 */
#include "engine/render/Gl.h"

#include <stdexcept>

namespace Gl {
namespace {

constexpr const char* kPreamble = "#version 300 es\nprecision highp float;\n";

void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* const parts[] = {kPreamble, source.c_str()};
  // GL joins the two strings, and the version line has to come first.
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char words[1024] = "";
    glGetShaderInfoLog(shader, sizeof words, nullptr, words);
    throw std::runtime_error(std::string("A shader does not compile: ") + words);
  }
  glAttachShader(program, shader);
  // Only marked for deletion while it is attached, so it lasts as long as the program needs it.
  glDeleteShader(shader);
}

}  // namespace

GLuint Link(const std::string& vertexSource, const std::string& fragmentSource) {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, vertexSource);
  Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    char words[1024] = "";
    glGetProgramInfoLog(program, sizeof words, nullptr, words);
    throw std::runtime_error(std::string("A shader does not link: ") + words);
  }
  return program;
}

void Premultiply(Picture& picture) {
  for (std::size_t at = 0; at < picture.pixels.size(); at += 4) {
    std::uint8_t* pixel = &picture.pixels[at];
    // Adding 127 rounds to the nearest: 3 at alpha 128 gives (384 + 127) / 255 = 2, where plain
    // division gives 1.
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
  }
}

GLuint Upload(const Picture& picture, bool mipmaps) {
  // A copy, so that the caller's picture keeps its colours.
  Picture ready = picture;
  Premultiply(ready);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, ready.width, ready.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               ready.pixels.data());
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  // A filter that reads mipmaps would make a texture without them incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace Gl
