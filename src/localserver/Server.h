// The stand-in for Tandrel Golf's servers: one port, one thread of its own, and a data folder that outlives it.
// The game embeds it and tandrel-server runs it alone; either way a client reaches it over real sockets.
// docs/protocol.md describes what it answers.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace LocalServer {

struct Options {
  std::filesystem::path dataDir;    // made if missing; holds game.db and, if wanted, settings.json
  std::filesystem::path assetsDir;  // holds Economy/; when empty, assets/ beside the running program
  std::string address = "127.0.0.1";
  std::uint16_t port = 0;  // 0 picks a free one
  // The wall clock. It is called on the server's thread.
  std::function<std::chrono::system_clock::time_point()> clock = [] { return std::chrono::system_clock::now(); };
  std::optional<std::uint64_t> seed;  // makes chests and wheels repeat; keys and secrets stay random
};

// What a device keeps to log in with.
struct Credentials {
  std::string userKey;
  std::string secretKey;
};

class Server {
 public:
  // Listens before it returns. A damaged file or a busy port throws std::runtime_error with one line that names it.
  explicit Server(Options options);
  ~Server();

  std::string Url() const;  // http://HOST:PORT

  // For tests and tools, from any thread. A player is a JSON document with the members of `Player` (game/Player.h).
  // An unknown or taken nick, or an edit that leaves no valid player, throws std::runtime_error and changes nothing.
  Credentials CreateAccount(const std::string& nick);
  nlohmann::json ReadPlayer(const std::string& nick);
  void EditPlayer(const std::string& nick, const std::function<void(nlohmann::json&)>& edit);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};

}  // namespace LocalServer
