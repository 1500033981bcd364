/*
 * Runs the game, the arena and the listener on one server thread, and holds the game's HTTP
 * replies back until a commit has been tried. A request goes either to the arena's switchboard or
 * to Game, whose replies queue in `waiting` so that one commit serves many. Calls from other
 * threads enter through Await, which posts their work to the server's thread and blocks until it
 * is done.
 */
#include "localserver/Server.h"

#include <future>
#include <vector>

#include <nlohmann/json.hpp>

#include "localserver/arena/Arena.h"
#include "localserver/game/Game.h"
#include "localserver/http/Listener.h"

namespace LocalServer {
namespace {

constexpr std::size_t kMostCallsPerCommit = 64;
constexpr std::chrono::milliseconds kArenaTick(100);

Options Complete(Options options) {
  if (options.assetsDir.empty()) {
    options.assetsDir = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
  }
  std::error_code error;
  std::filesystem::create_directories(options.dataDir, error);
  // The overload with an error code is used so that the exception can name the folder.
  if (error) throw std::runtime_error(options.dataDir.string() + ": " + error.message());
  return options;
}

}  // namespace

struct Server::Parts {
  // The callbacks capture `this` before `arena` and `waiting` are built, so the listener may start
  // only once the whole struct exists.
  explicit Parts(const Options& options)
      : game(options),
        listener(
            options.address, options.port,
            [this](HttpRequest request, Listener::Respond respond) { OnRequest(request, std::move(respond)); },
            RefusalReply(Error::BadRequest)),
        arena(game, options, std::bind_front(&Parts::WhenOnDisk, this)) {
    listener.AcceptWebSockets(std::bind_front(&Switchboard::OnWebSocket, &arena.switchboard));
    listener.Every(kArenaTick, [this] { arena.Tick(); });
  }

  void OnRequest(const HttpRequest& request, Listener::Respond respond) {
    if (Switchboard::Serves(request)) return arena.switchboard.OnRequest(request, std::move(respond));
    // The game has already answered, in memory; only the sending waits. If the commit fails, the
    // prepared reply is dropped for an error.
    WhenOnDisk([reply = game.Answer(request), respond = std::move(respond)](bool saved) mutable {
      respond(saved ? std::move(reply) : RefusalReply(Error::Internal));
    });
  }

  // Nobody hears of a change before it is on disk. The calls that arrive together share one write.
  void WhenOnDisk(std::function<void(bool saved)> then) {
    waiting.push_back(std::move(then));
    // Only the first waiter starts a commit; later ones join the one that is pending.
    if (waiting.size() == 1) CommitWhenQuiet(0);
  }

  // Lets the sockets have another turn for as long as each turn brings more calls.
  void CommitWhenQuiet(std::size_t seen) {
    listener.Post([this, seen] {
      // With one call waiting, `seen` goes from 0 to 1. If two more arrive it becomes 3, and a
      // turn that still finds 3 commits. At 64 waiters it commits without another turn.
      if (waiting.size() > seen && waiting.size() < kMostCallsPerCommit) return CommitWhenQuiet(waiting.size());
      const bool saved = game.Commit();
      // The list is emptied first, so a waiter that calls WhenOnDisk again starts a new commit.
      for (const auto& waiter : std::exchange(waiting, {})) waiter(saved);
    });
  }

  // Runs `task` on the server's thread, and returns when its changes are on disk.
  void Await(const std::function<void()>& task) {
    const auto done = std::make_shared<std::promise<bool>>();
    auto saved = done->get_future();
    // `task` can be captured by reference because the caller stays blocked below until it has run.
    // For the same reason Await must not be called on the server's thread: the posted work would
    // never get its turn.
    listener.Post([this, &task, done] {
      std::exception_ptr failure;
      try {
        task();
      } catch (...) {
        failure = std::current_exception();
      }
      // A failure in the task also waits for the commit, and get() then rethrows it to the caller.
      WhenOnDisk([done, failure](bool onDisk) { failure ? done->set_exception(failure) : done->set_value(onDisk); });
    });
    if (!saved.get()) throw std::runtime_error("the server could not save its data");
  }

  Game game;
  Listener listener;
  Arena arena;  // holds sockets, so it goes before their listener
  std::vector<std::function<void(bool)>> waiting;
};

Server::Server(Options options) : parts(std::make_unique<Parts>(Complete(std::move(options)))) {
  parts->listener.Start();
}

// Stopped while the parts still exist, since the listener's callbacks use them.
Server::~Server() { parts->listener.Stop(); }

std::string Server::Url() const { return parts->listener.Url(); }

Credentials Server::CreateAccount(const std::string& nick) {
  Credentials credentials;
  parts->Await([&] { credentials = parts->game.CreateAccount(nick); });
  return credentials;
}

nlohmann::json Server::ReadPlayer(const std::string& nick) {
  nlohmann::json copy;
  // An edit that changes nothing, so the copy is taken on the server's thread.
  EditPlayer(nick, [&](nlohmann::json& document) { copy = document; });
  return copy;
}

void Server::EditPlayer(const std::string& nick, const std::function<void(nlohmann::json&)>& edit) {
  parts->Await([&] { parts->game.EditPlayer(nick, edit); });
}

}  // namespace LocalServer
