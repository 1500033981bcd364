// The server's end of Socket.IO, for any standard client: long polling, websockets, and the upgrade from one to the
// other. It knows the default namespace only, and nothing of the game. All of it runs on the listener's thread.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "localserver/http/Listener.h"
#include "net/socketio/Protocol.h"

namespace LocalServer {

class Switchboard {
 public:
  using ClientId = std::string;  // a secret: whoever knows it can poll in the client's place

  struct Handlers {
    std::function<void(const ClientId&, const SocketIo::Packet& event)> onEvent;
    std::function<void(const ClientId&)> onGone;  // not after Dismiss, and never from inside Emit
  };

  explicit Switchboard(Handlers handlers) : handlers(std::move(handlers)) {}

  static bool Serves(const HttpRequest& request) { return request.target.starts_with(SocketIo::kPath); }
  void OnRequest(const HttpRequest& request, Listener::Respond respond);
  void OnWebSocket(const HttpRequest& request, std::shared_ptr<WebSocket> socket);
  void KeepAlive();  // pings, and drops the silent; to be called several times a second

  // They do nothing for a client that is gone.
  void Emit(const ClientId& id, const std::string& name, const std::string& data);
  void Acknowledge(const ClientId& id, std::uint32_t ack);
  void Dismiss(const ClientId& id);

 private:
  using Stopwatch = std::chrono::steady_clock;

  struct Client {
    std::shared_ptr<WebSocket> socket, probe;  // a probe is a websocket that is not in use yet
    Listener::Respond poll;                    // a request that waits for packets
    std::vector<std::string> unpolled;
    bool joined = false;
    Stopwatch::time_point lastPong = Stopwatch::now();
    bool pinged = false;
  };

  ClientId Admit(std::shared_ptr<WebSocket> socket);
  Client* Find(const ClientId& id);
  void OnPacket(const ClientId& id, std::string_view text);
  void OnProbe(const ClientId& id, std::string_view text);
  void Send(Client& client, const SocketIo::Packet& packet);
  void Flush(Client& client);
  void Drop(const ClientId& id);

  Handlers handlers;
  std::map<ClientId, Client> clients;
};

std::string RandomId();

}  // namespace LocalServer
