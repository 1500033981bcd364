/*
 * Reads the options, then opens the profile, the window and the sound, and plays until the player
 * quits. The work sits in a lambda that Run calls after parsing, so the variables it captures
 * already hold the player's choices, and an exception from it becomes a message and an exit code.
 */
#include "app/Application.h"
#include "app/CommandLine.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Window.h"

int main(int count, char** words) {
  std::string profile = "default", server, scene = Application::kBootScene;
  Window::Options window{.title = "Tandrel Golf"};

  CommandLine line("tandrel", "Tandrel Golf: pull back, let go, and stop the needle.");
  line.Option("--profile", profile, "another player on this machine");
  line.Option("--server", server, "the game server's URL; without it the game runs its own");
  line.Size("--size", window.size, "the window's size");
  line.Option("--scene", scene, "start in another scene");
  return line.Run(count, words, [&] {
    if (!server.empty() && !server.starts_with("http://") && !server.starts_with("https://")) {
      throw std::runtime_error("--server: " + server + " has to begin with http:// or https://");
    }
    // Checked before the Application is built, so a mistyped scene ends the program before a
    // profile is locked or a window opened.
    if (!Application::HasScene(scene)) throw std::runtime_error("--scene: there is no scene " + scene);
    Application application({.profileFolder = Profile::FolderOf(profile), .serverUrl = server});
    Window::Open(window);
    Audio::Open();
    application.Play(scene);
    Audio::Close();
    return true;
  });
}
