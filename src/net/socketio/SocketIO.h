#pragma once
// A Socket.IO client over a websocket. It never reconnects by itself, and no call waits for the network.
//
// Handlers run on the one thread that all clients share. Besides the server's events there are "connect", "error" (the
// connection could not be made) and "disconnect" with its reason: "transport close", "transport error", "ping timeout"
// or "io server disconnect".

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace qx {

class SocketIO {
 public:
  using Handler = std::function<void(const std::string& argument)>;
  using Handlers = std::map<std::string, Handler>;
  class Connection;

  ~SocketIO() { Disconnect(); }

  // Replaces the socket. The address is http, https, ws or wss; a certificate must be trusted and name the host.
  void Connect(const std::string& uri, Handlers handlers);
  // What was emitted still goes out, and no handler of this socket runs once it has returned. Not from a handler.
  void Disconnect();
  bool IsConnected() const;  // from Connect to Disconnect, whatever the server does

  void Emit(const std::string& eventName, const std::string& data);  // any thread; dropped before "connect"

  // For those who run the game faster than the network. It returns when the server has answered all that came before
  // and the handlers have run, or when the connection has ended. The server must acknowledge the event "sync".
  void WaitForServer(std::chrono::milliseconds patience);

 private:
  std::shared_ptr<Connection> Current() const;

  mutable std::mutex lock;
  std::shared_ptr<Connection> socket;
};

}  // namespace qx
