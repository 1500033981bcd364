#pragma once
// The game's one window with its OpenGL ES 3 context. The view is the part of it that the game fills: portrait, from
// 9:16 to 9:19.5, with bars beyond that.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Math.h"

// Straight RGBA, the top row first.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;

  static Picture Load(const std::filesystem::path& file);  // throws AssetError
  static Picture Decode(const std::string& bytes);         // empty when they are no picture
  // A worker thread that decoded pictures calls this before it ends: the library keeps an error text per thread.
  static void ForgetThreadState();
  void SavePng(const std::filesystem::path& file) const;  // throws std::runtime_error
};

namespace Window {

struct Options {
  std::string title;
  glm::ivec2 size{540, 960};
  bool offscreen = false;  // needs no display
};

void Open(const Options& options);  // throws std::runtime_error, in words for the player
void Close();
bool IsOpen();  // the game also runs with none, and then draws nothing
bool IsSoftwareRenderer();

glm::ivec2 ViewSize();              // pixels; 540 x 960 while no window is open
glm::ivec2 ViewOrigin();            // of its lower left corner in the window
unsigned Framebuffer();             // for the renderer: where the view is drawn
void PretendSize(glm::ivec2 size);  // while no window is open

void PollEvents();  // feeds Input, and pauses, resumes or quits the loop
bool IsMinimised();
void SetTextEntry(bool on);

void Present();
void Finish();                                        // waits until everything is drawn
Picture Capture();                                    // the view as last drawn, before Present
Picture CaptureEnlarged(int factor, void (*draw)());  // the view drawn anew out of sight, that many times as wide

}  // namespace Window
