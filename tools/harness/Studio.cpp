/*
 * Sets up an offscreen window with a fixed random seed, saves drawn frames as PNG, and reruns the
 * program as a child process.
 */
#include "harness/Studio.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Random.h"
#include "engine/platform/Window.h"
#include "engine/render/Frame.h"
#include "engine/scene/Loop.h"
#include "foundation/qxJsonTable.h"

Studio::Studio(glm::ivec2 size) {
  setenv("SDL_AUDIODRIVER", "none", 1);
  // A window that is already open is kept, so a later Studio's size has no effect.
  if (!Window::IsOpen()) Window::Open({.title = "Tandrel Golf", .size = size, .offscreen = true});
  Random::Seed(1);
  qxJsonTable::setLocalCode(HarnessDefaults::language);
}

Studio::~Studio() { Loop::Reset(); }

void SaveFrame(const std::filesystem::path& file) {
  Frame::Draw();
  Window::Capture().SavePng(file);
}

bool RunSelf(const std::vector<std::string>& arguments) {
  std::string program = std::filesystem::read_symlink("/proc/self/exe");
  // These pointers borrow from program and arguments; the list needs the closing null.
  std::vector<char*> words{program.data()};
  for (const std::string& argument : arguments) words.push_back(const_cast<char*>(argument.c_str()));
  words.push_back(nullptr);
  pid_t child = 0;
  int status = 0;
  // Blocks until the child ends; a signal death or nonzero exit code gives false.
  return posix_spawn(&child, program.c_str(), nullptr, nullptr, words.data(), environ) == 0 &&
         waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
