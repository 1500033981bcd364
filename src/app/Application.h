#pragma once
// The running game: a profile with its settings and credentials, the server it talks to, and the scenes.

#include <memory>
#include <optional>

#include "app/Profile.h"
#include "localserver/Server.h"
#include "services/Credentials.h"

class Application {
 public:
  static constexpr const char* kBootScene = "Boot";

  struct Options {
    std::filesystem::path profileFolder;
    std::string serverUrl;  // when empty, the game runs its own server on the profile's data
    Credentials::Keyring keyring = Credentials::Keyring::Prefer;
    std::optional<std::uint64_t> serverSeed;
  };

  explicit Application(const Options& options);  // throws std::runtime_error
  ~Application();

  void Play(const std::string& firstScene);  // in the open window and in real time, until the player quits

  // A scene that the game can start in: a plain name under assets/scenes/, such as "DevLoadout".
  static bool HasScene(const std::string& name);

  LocalServer::Server* EmbeddedServer() const { return server.get(); }

 private:
  Profile profile;
  std::unique_ptr<LocalServer::Server> server;
};
