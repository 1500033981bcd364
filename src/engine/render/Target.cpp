// Where lists are painted, and how finely.

#include <cstdlib>

#include "engine/render/Paint.h"
#include "engine/render/Smoothing.h"

namespace Render {
namespace {

constexpr int kSamples = 4;
constexpr GLenum kBlueFirst = 0x80e1;  // GL_BGRA_EXT

// In a window's own byte order, a software renderer copies the picture there without shading it again.
GLenum FormatFor(Smoothing smoothing) {
  // Worked out once, at the first call, which needs a current GL context. Both extensions are
  // required, since the same format creates and fills the texture and also reads it back.
  static const bool blueFirst = [] {
    const std::string_view offered = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return Window::IsSoftwareRenderer() && offered.find("GL_EXT_texture_format_BGRA8888") != offered.npos &&
           offered.find("GL_EXT_read_format_bgra") != offered.npos;
  }();
  // A multisampled blit needs the same format on both sides, and the drawn buffer is GL_RGBA8, so
  // that case stays with GL_RGBA.
  return blueFirst && smoothing != Smoothing::Multisampled ? kBlueFirst : GL_RGBA;
}

}  // namespace

const Quality& Quality::Current() {
  static const Quality quality = [] {
    const char* wish = std::getenv("TANDREL_QUALITY");
    // The variable wins over the renderer's default. Names other than "high" and "low" give
    // Smoothing::Afterwards.
    const std::string_view name = wish ? wish : Window::IsSoftwareRenderer() ? "medium" : "high";
    if (name == "high") return Quality{Smoothing::Multisampled, true};
    return Quality{name == "low" ? Smoothing::None : Smoothing::Afterwards};
  }();
  return quality;
}

FramebufferScope::FramebufferScope() : scissored(glIsEnabled(GL_SCISSOR_TEST)) {
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
  glGetIntegerv(GL_VIEWPORT, &viewport.x);
  // Left on, the scissor test would also cut clears and blits into another framebuffer.
  glDisable(GL_SCISSOR_TEST);
}

FramebufferScope::~FramebufferScope() {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
  if (scissored) glEnable(GL_SCISSOR_TEST);
}

void Target::Bind(glm::ivec2 newSize, Smoothing newSmoothing) {
  const int samples = newSmoothing == Smoothing::Multisampled ? kSamples : 0;
  // The GL objects are made again only when the size or the smoothing changes; otherwise a call
  // just binds.
  if (newSize != size || newSmoothing != smoothing) {
    Release();
    size = newSize, smoothing = newSmoothing;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const GLenum format = FormatFor(smoothing);
    glTexImage2D(GL_TEXTURE_2D, 0, format, size.x, size.y, 0, format, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
      glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &resolved);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);

    const auto attach = [&](GLuint& buffer, GLenum storage, GLenum attachment) {
      glGenRenderbuffers(1, &buffer);
      glBindRenderbuffer(GL_RENDERBUFFER, buffer);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, storage, size.x, size.y);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    if (samples) {
      glGenFramebuffers(1, &drawn);
      glBindFramebuffer(GL_FRAMEBUFFER, drawn);
      attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    // Goes to the framebuffer bound last: drawn when multisampled, otherwise resolved. With 0
    // samples the storage is an ordinary one, which matches the texture beside it.
    attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, samples ? drawn : resolved);
  glViewport(0, 0, size.x, size.y);
}

// Brings the pixels from low up to high into the texture. Multisampled ones are blitted there, and
// Afterwards takes them through memory; without smoothing they were drawn there in the first
// place. Leaves resolved bound.
GLuint Target::Resolve(glm::ivec2 low, glm::ivec2 high) const {
  if (smoothing == Smoothing::Multisampled) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
    glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, resolved);
  if (const glm::ivec2 span = high - low; smoothing == Smoothing::Afterwards && span.x > 0 && span.y > 0) {
    static std::vector<std::uint32_t> pixels;
    const std::size_t count = span.x * span.y;
    // Grows but never shrinks, so count, not the vector's size, must go to SmoothEdges, which
    // works out the rows from it: 640 * 360 pixels at a width of 640 make 360 rows.
    pixels.resize(std::max(pixels.size(), count));
    glReadPixels(low.x, low.y, span.x, span.y, FormatFor(smoothing), GL_UNSIGNED_BYTE, pixels.data());
    SmoothEdges({pixels.data(), count}, span.x);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, low.x, low.y, span.x, span.y, FormatFor(smoothing), GL_UNSIGNED_BYTE,
                    pixels.data());
  }
  return texture;
}

void Target::Release() {
  if (texture && Window::IsOpen()) {
    // GL ignores the name 0, so drawn and color need no check when nothing was multisampled.
    const GLuint framebuffers[] = {drawn, resolved}, renderbuffers[] = {color, depth};
    glDeleteFramebuffers(2, framebuffers);
    glDeleteRenderbuffers(2, renderbuffers);
    glDeleteTextures(1, &texture);
  }
  drawn = resolved = color = depth = texture = 0;
}

}  // namespace Render
