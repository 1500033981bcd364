/*
 * Owns the SDL window and its GL context, and passes what happens in them to Input and Loop.
 * Everything hangs on the shared `pixels` and `framebuffer`: ViewSize and ViewOrigin derive the
 * view from the first, and Capture reads from the second. HiddenSurface swaps both for a while,
 * which is how a larger picture is drawn with the same code. Without a window the size can still
 * be asked for and set, while presenting and capturing do nothing.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/render/Gl.h"
#include "engine/scene/Loop.h"

namespace Window {
namespace {

constexpr float kShortest = 1920.f / 1080;  // height over width
constexpr float kTallest = 2340.f / 1080;
constexpr glm::ivec2 kSmallest{180, 320};

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
// The whole drawable area, bars included, in real pixels rather than the window's points.
glm::ivec2 pixels{540, 960};
// 0 is the window itself; a HiddenSurface puts its own here.
GLuint framebuffer = 0;
bool software = false;
bool minimised = false;
bool onDisplay = false;

[[noreturn]] void Refuse(const std::string& what) {
  // Copied before Close, whose SDL calls may replace the error text.
  const std::string reason = SDL_GetError();
  Close();
  throw std::runtime_error(what + " (" + reason + ")");
}

// The graphics driver never frees some of what it keeps for itself, and loses it when it is unloaded with the last
// window: each window opened after that would load it afresh and lose a little more. So what the context brought in
// stays loaded.
void KeepTheDriverLoaded() {
  std::vector<std::string> loaded;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* names) {
        // The main program is listed with an empty name, and is skipped.
        if (*info->dlpi_name) static_cast<std::vector<std::string>*>(names)->push_back(info->dlpi_name);
        return 0;
      },
      &loaded);
  // RTLD_NOLOAD loads nothing new: it only finds what is already there, so that RTLD_NODELETE can
  // mark it to stay.
  for (const std::string& name : loaded) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

void MeasureWindow() { SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y); }

Vec2 InView(int x, int y) {
  glm::ivec2 points;
  SDL_GetWindowSize(window, &points.x, &points.y);
  // SDL counts points from the top left, the view counts pixels from its lower left; the half aims
  // at the middle of a point. In a window of 540 x 960 points with 1080 x 1920 pixels, the point
  // (0, 0) becomes (0.5, 959.5) and then (1, 1919).
  return Vec2(x + 0.5f, points.y - y - 0.5f) * Vec2(pixels) / Vec2(points) - Vec2(ViewOrigin());
}

void OnKey(SDL_Keycode key) {
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::FeedKey(Input::Key::Enter);
  if (key == SDLK_BACKSPACE) Input::FeedKey(Input::Key::Erase);
  if (key == SDLK_p) Input::FeedKey(Input::Key::P);
}

void OnWindowEvent(int event) {
  if (event == SDL_WINDOWEVENT_SIZE_CHANGED) MeasureWindow();
  if (event == SDL_WINDOWEVENT_MINIMIZED) minimised = true;
  if (event == SDL_WINDOWEVENT_RESTORED || event == SDL_WINDOWEVENT_MAXIMIZED) minimised = false;
  Loop::SetPaused(minimised);
}

// Stands in for the window's own pixels while it lives.
class HiddenSurface {
 public:
  // `pixels` changes before the buffers are made, since Attach takes their size from it.
  explicit HiddenSurface(glm::ivec2 size) : windowPixels(std::exchange(pixels, size)) {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Attach(buffers[0], GL_RGB8, GL_COLOR_ATTACHMENT0);
    Attach(buffers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  }
  // Deleting a bound framebuffer makes GL bind 0 again, so drawing returns to the window. `pixels`
  // and `framebuffer` have to go back together, or the view would be measured on one surface and
  // drawn on another.
  ~HiddenSurface() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(2, buffers);
    framebuffer = 0;
    pixels = windowPixels;
  }

 private:
  static void Attach(GLuint& buffer, GLenum format, GLenum attachment) {
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, pixels.x, pixels.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  }

  glm::ivec2 windowPixels;
  GLuint buffers[2]{};
};

}  // namespace

void Open(const Options& options) {
  onDisplay = !options.offscreen;
  // The override priority wins even over an SDL_VIDEODRIVER set in the environment. Like the other
  // hints for the video system, it has to be set before the system starts.
  if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // the first finger is the mouse
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  // Otherwise SDL catches SIGINT and SIGTERM and turns them into a quit event.
  if (options.offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Refuse("There is no display to open a window on");
  // Without a display SDL falls back to a window that nobody can see.
  if (onDisplay && !std::getenv("SDL_VIDEODRIVER") && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
    // Gives Refuse a reason to quote, since SDL itself reported no error here.
    SDL_SetError("neither DISPLAY nor WAYLAND_DISPLAY leads to one");
    Refuse("There is no display to open a window on");
  }

  // SDL reads these attributes when it creates the window and the context, so they come first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                            options.size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window) context = SDL_GL_CreateContext(window);
  // Also catches a window that could not be created, as the context then stays null.
  if (!context) Refuse("The game needs OpenGL ES 3.0, and could not start it");
  // Only now, because creating the context is what loads the driver.
  KeepTheDriverLoaded();

  SDL_SetWindowMinimumSize(window, kSmallest.x, kSmallest.y);
  // On a display Present waits for the screen's refresh; offscreen nothing should hold it back.
  SDL_GL_SetSwapInterval(onDisplay ? 1 : 0);
  // SDL may start with text input on; it stays off until SetTextEntry asks for it.
  SDL_StopTextInput();
  MeasureWindow();
  const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  software = std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                                 [&](const char* name) { return renderer.find(name) != renderer.npos; });
}

// Works from any stage of Open, as Refuse needs, and may be repeated for the window and context,
// which are null afterwards. The context goes before the window that it belongs to.
void Close() {
  if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
  if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool IsOpen() { return context != nullptr; }
bool IsSoftwareRenderer() { return software; }
bool IsMinimised() { return minimised; }

glm::ivec2 ViewSize() {
  // The width gives way in a wide window, then the height in a tall one. 1000 x 1600 pixels give a
  // view of 900 x 1600 with bars of 50 at the sides; 540 x 1400 give 540 x 1170 with bars of 115
  // above and below. The view is never smaller than 1 x 1, so it can be divided by.
  const int width = std::min(pixels.x, static_cast<int>(std::lround(pixels.y / kShortest)));
  return glm::max(glm::ivec2(width, std::min(pixels.y, static_cast<int>(std::lround(width * kTallest)))), 1);
}

glm::ivec2 ViewOrigin() { return (pixels - ViewSize()) / 2; }

void PretendSize(glm::ivec2 size) {
  if (!window) pixels = size;
}

unsigned Framebuffer() { return framebuffer; }

void PollEvents() {
  for (SDL_Event event; window && SDL_PollEvent(&event);) {
    // Means something only for button events, and only their cases use it.
    const bool primary = event.button.button == SDL_BUTTON_LEFT;
    switch (event.type) {
      case SDL_QUIT: Loop::Quit(); break;
      case SDL_WINDOWEVENT: OnWindowEvent(event.window.event); break;
      case SDL_MOUSEMOTION: Input::FeedMove(InView(event.motion.x, event.motion.y)); break;
      case SDL_MOUSEBUTTONDOWN:
        if (primary) Input::FeedPress(InView(event.button.x, event.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (primary) Input::FeedRelease(InView(event.button.x, event.button.y));
        break;
      case SDL_MOUSEWHEEL: Input::FeedWheel(event.wheel.preciseY); break;
      case SDL_KEYDOWN: OnKey(event.key.keysym.sym); break;
      case SDL_TEXTINPUT: Input::FeedText(event.text.text); break;
    }
  }
}

void SetTextEntry(bool on) {
  if (window) on ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Present() {
  if (window && onDisplay) SDL_GL_SwapWindow(window);
}

void Finish() {
  if (context) glFinish();
}

Picture Capture() {
  if (!context) return {};
  const glm::ivec2 size = ViewSize();
  const std::size_t row = size.x * 4;
  Picture picture{size.x, size.y, std::vector<std::uint8_t>(row * size.y)};
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glReadPixels(ViewOrigin().x, ViewOrigin().y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  // GL hands over the bottom row first, a Picture starts with the top one. An odd middle row stays
  // in place.
  for (int y = 0; y < size.y / 2; ++y) {
    std::swap_ranges(&picture.pixels[y * row], &picture.pixels[(y + 1) * row], &picture.pixels[(size.y - 1 - y) * row]);
  }
  // What blending left in the alpha channel must not make the picture see-through.
  for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
  return picture;
}

Picture CaptureEnlarged(int factor, void (*draw)()) {
  if (!context) return {};
  // While this lives, ViewSize gives the enlarged size to both `draw` and Capture. It is destroyed
  // only after Capture has read the pixels.
  const HiddenSurface surface(ViewSize() * factor);
  draw();
  return Capture();
}

}  // namespace Window
