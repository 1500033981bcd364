// The server's port and its one thread. It speaks HTTP/1.1 with keep-alive, and websockets, and knows nothing of the
// game. The handler and every posted task run on that thread, one at a time, so what they share needs no lock.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace LocalServer {

struct HttpRequest {
  std::string method;
  std::string target;  // path and query
  std::string host;    // as the client wrote it
  std::string body;
};

struct HttpReply {
  int status = 200;
  std::string body;
  std::string contentType;  // when empty, JSON for a success and plain text for a failure
};

// An accepted websocket. Its callbacks never run from inside Send or Close, and not at all after Close.
class WebSocket {
 public:
  virtual ~WebSocket() = default;
  virtual void Send(std::string text) = 0;
  virtual void Close() = 0;  // after what was sent

  std::function<void(std::string_view text)> onText;
  std::function<void()> onClosed;
};

class Listener {
 public:
  using Respond = std::function<void(HttpReply)>;  // called once, at once or later, on the listener's thread
  using Handler = std::function<void(HttpRequest, Respond)>;
  using SocketHandler = std::function<void(const HttpRequest&, std::shared_ptr<WebSocket>)>;

  // Binds the port, or throws std::runtime_error. A request that is not HTTP, or too long, gets `unreadable`.
  Listener(const std::string& address, std::uint16_t port, Handler handler, HttpReply unreadable);
  ~Listener();

  // Before Start.
  void AcceptWebSockets(SocketHandler handler);
  void Every(std::chrono::milliseconds interval, std::function<void()> task);  // for one task

  void Start();
  void Stop();  // returns when the thread has ended

  std::string Url() const;
  void Post(std::function<void()> task);  // from any thread; runs after the requests that have already arrived

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};

}  // namespace LocalServer
