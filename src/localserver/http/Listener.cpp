/*
 * Serves HTTP and websockets with Boost.Asio and Beast from one io_context, run by one thread.
 * Parts accepts each socket and gives it to a Connection, which reads a request, hands it to the
 * handler, writes the reply and reads again while keep-alive lasts. An upgrade request moves the
 * socket into an AcceptedWebSocket, which then runs its own read and write chains. Both kinds of
 * object stay alive through the shared pointers held by their pending callbacks. The handlers are
 * shared by reference without a lock, so they must be set before Start.
 */
#include "localserver/http/Listener.h"

#include <deque>
#include <optional>
#include <thread>

#include <fmt/format.h>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

namespace LocalServer {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using Tcp = asio::ip::tcp;
using namespace std::chrono_literals;

constexpr std::size_t kMaxBodyBytes = 64 * 1024;
constexpr std::size_t kDrainBytes = 16 * 1024;
constexpr std::size_t kMostUnsentBytes = 8 * 1024 * 1024;  // to a websocket that has stopped reading
constexpr auto kIdleTimeout = 120s;
constexpr auto kDrainTimeout = 5s;
constexpr auto kAcceptRetryDelay = 100ms;

// Only the body is moved out. The method, target and headers are copied and stay in the request,
// so the callers can still use it for the websocket handshake or to ask for keep_alive.
HttpRequest Describe(http::request<http::string_body>& request) {
  return {std::string(request.method_string()), std::string(request.target()), std::string(request[http::field::host]),
          std::move(request.body())};
}

class AcceptedWebSocket : public WebSocket, public std::enable_shared_from_this<AcceptedWebSocket> {
 public:
  explicit AcceptedWebSocket(Tcp::socket socket) : stream(std::move(socket)) {}

  void Accept(http::request<http::string_body> request, const Listener::SocketHandler& handler) {
    // Five seconds for the opening and closing handshakes, 120 seconds without traffic before the
    // connection is dropped, and no pings sent to keep it open.
    stream.set_option(websocket::stream_base::timeout{kDrainTimeout, kIdleTimeout, false});
    stream.read_message_max(kMaxBodyBytes);
    stream.async_accept(request,
                        [self = shared_from_this(), opening = Describe(request), &handler](beast::error_code error) {
                          if (error) return;
                          // Runs before the first read, so the handler can set onText and onClosed
                          // before anything arrives. It has to set both, since calling an empty
                          // std::function throws.
                          handler(opening, self);
                          self->Read();
                        });
  }

  void Send(std::string text) override {
    if (closed) return;
    if ((unsentBytes += text.size()) > kMostUnsentBytes) return Cut();
    outbox.push_back(std::move(text));
    // Beast allows one write at a time. A size of 1 means that none is running; otherwise the
    // callback of the running write goes on to this text.
    if (outbox.size() == 1) Write();
  }

  void Close() override {
    // With texts still queued this only sets the flag, and Write starts the closing handshake once
    // the outbox is empty. A second call does nothing.
    if (!std::exchange(closed, true) && outbox.empty()) Write();
  }

 private:
  void Read() {
    stream.async_read(buffer, [self = shared_from_this()](beast::error_code error, std::size_t size) {
      if (error) {
        // After Close the flag is already set, so onClosed reports only an end that this side did
        // not ask for.
        if (!std::exchange(self->closed, true)) self->onClosed();
        return;
      }
      // The view points into the buffer, which is cleared right after, so onText must copy
      // whatever it wants to keep. Reading goes on after Close, but the texts are dropped.
      if (!self->closed) self->onText({static_cast<const char*>(self->buffer.data().data()), size});
      self->buffer.clear();
      self->Read();
    });
  }

  void Write() {
    if (outbox.empty()) {
      if (closed) stream.async_close(websocket::close_code::normal, [self = shared_from_this()](beast::error_code) {});
      return;
    }
    // The text stays at the front until it is written, because the operation refers to its memory.
    // Adding to the back of a deque does not move it.
    stream.async_write(asio::buffer(outbox.front()), [self = shared_from_this()](beast::error_code error, std::size_t) {
      if (error) return self->Cut();
      self->unsentBytes -= self->outbox.front().size();
      self->outbox.pop_front();
      self->Write();
    });
  }

  // The pending read fails, and reports it.
  void Cut() {
    beast::error_code ignored;
    stream.next_layer().close(ignored);
  }

  websocket::stream<Tcp::socket, false> stream;
  beast::flat_buffer buffer;
  std::deque<std::string> outbox;  // the first is being written
  std::size_t unsentBytes = 0;
  bool closed = false;
};

struct Handlers {
  Listener::Handler request;
  Listener::SocketHandler webSocket;
  HttpReply unreadable;
};

// One client's socket. It lives as long as an operation, or a reply that is still owed, refers to it.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(Tcp::socket socket, const Handlers& handlers) : stream(std::move(socket)), handlers(handlers) {}

  void Read() {
    // A parser handles a single message, so each request needs a new one. The buffer is kept, as
    // it may already hold the start of the next request.
    parser.emplace();
    parser->body_limit(kMaxBodyBytes);
    stream.expires_after(kIdleTimeout);
    http::async_read(stream, buffer, *parser,
                     [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnRead(error); });
  }

 private:
  void OnRead(beast::error_code error) {
    // The client left between requests or stayed silent too long, so nobody waits for a reply.
    // Returning drops the last reference, which closes the socket. Other errors, such as a body
    // over the limit, are answered before closing.
    if (error == http::error::end_of_stream || error == beast::error::timeout) return;
    if (error) return Write(handlers.unreadable, false);
    Dispatch(parser->release());
  }

  void Dispatch(http::request<http::string_body> request) {
    if (handlers.webSocket && websocket::is_upgrade(request)) {
      return std::make_shared<AcceptedWebSocket>(stream.release_socket())
          ->Accept(std::move(request), handlers.webSocket);
    }
    // The callback keeps the connection alive until the reply comes. Nothing more is read before
    // that reply is written, so replies go out in the order of the requests.
    handlers.request(Describe(request), [self = shared_from_this(), keepAlive = request.keep_alive()](HttpReply reply) {
      self->Write(std::move(reply), keepAlive);
    });
  }

  void Write(HttpReply reply, bool keepAlive) {
    // A member and not a local, because async_write refers to it until the callback runs.
    response = {};
    response.result(reply.status);
    if (reply.contentType.empty()) reply.contentType = reply.status == 200 ? "application/json" : "text/plain";
    response.set(http::field::content_type, reply.contentType);
    response.keep_alive(keepAlive);
    response.body() = std::move(reply.body);
    // Sets Content-Length from the body, so it has to follow the body's assignment.
    response.prepare_payload();
    stream.expires_after(kIdleTimeout);
    http::async_write(stream, response, [self = shared_from_this(), keepAlive](beast::error_code error, std::size_t) {
      if (error) return;
      if (keepAlive) return self->Read();
      self->stream.socket().shutdown(Tcp::socket::shutdown_send, error);
      // Set once for the whole drain: Drain does not renew it, so a client that keeps sending is
      // cut off after five seconds.
      self->stream.expires_after(kDrainTimeout);
      self->Drain();
    });
  }

  // Closing with unread input resets the connection, and the client would lose the reply.
  void Drain() {
    // The bytes are never committed to the buffer, so each read overwrites the last and the buffer
    // does not grow.
    stream.async_read_some(buffer.prepare(kDrainBytes),
                           [self = shared_from_this()](beast::error_code error, std::size_t) {
                             if (!error) self->Drain();
                           });
  }

  beast::tcp_stream stream;
  beast::flat_buffer buffer;
  std::optional<http::request_parser<http::string_body>> parser;
  http::response<http::string_body> response;
  const Handlers& handlers;
};

}  // namespace

struct Listener::Parts {
  void Accept() {
    acceptor.async_accept([this](beast::error_code error, Tcp::socket socket) {
      if (error) {  // out of file descriptors, as a rule: trying again at once would spin
        retry.expires_after(kAcceptRetryDelay);
        retry.async_wait([this](beast::error_code) { Accept(); });
        return;
      }
      socket.set_option(Tcp::no_delay(true), error);
      std::make_shared<Connection>(std::move(socket), handlers)->Read();
      Accept();
    });
  }

  // The next wait starts when the task has returned, so a task of 20 ms on an interval of 100 ms
  // runs about every 120 ms.
  void Repeat(std::chrono::milliseconds interval, std::function<void()> task) {
    ticker.expires_after(interval);
    ticker.async_wait([=, this](beast::error_code) {
      task();
      Repeat(interval, task);
    });
  }

  // Declared before the context and so destroyed after it: destroying the context frees the
  // pending callbacks and the connections they own, which refer to these handlers.
  Handlers handlers;
  asio::io_context context{1};
  Tcp::acceptor acceptor{context};
  asio::steady_timer retry{context}, ticker{context};
  Tcp::endpoint endpoint;
  std::thread thread;
};

Listener::Listener(const std::string& address, std::uint16_t port, Handler handler, HttpReply unreadable)
    : parts(std::make_unique<Parts>()) {
  parts->handlers.request = std::move(handler);
  parts->handlers.unreadable = std::move(unreadable);
  try {
    parts->acceptor = Tcp::acceptor(parts->context, Tcp::endpoint(asio::ip::make_address(address), port));
    // Asked of the socket because port 0 lets the system choose, and Url must give the real port.
    parts->endpoint = parts->acceptor.local_endpoint();
  } catch (const boost::system::system_error& error) {
    throw std::runtime_error(fmt::format("cannot listen on {} port {}: {}", address, port, error.code().message()));
  }
}

Listener::~Listener() { Stop(); }

void Listener::AcceptWebSockets(SocketHandler handler) { parts->handlers.webSocket = std::move(handler); }

void Listener::Every(std::chrono::milliseconds interval, std::function<void()> task) {
  parts->Repeat(interval, std::move(task));
}

void Listener::Start() {
  // Comes before the thread starts, since run returns at once when the context has no work.
  parts->Accept();
  parts->thread = std::thread([this] { parts->context.run(); });
}

// Pending operations are abandoned, not finished. Must be called from another thread, as a thread
// cannot join itself. A second call finds nothing to join.
void Listener::Stop() {
  parts->context.stop();
  if (parts->thread.joinable()) parts->thread.join();
}

std::string Listener::Url() const {
  const auto address = parts->endpoint.address();
  // An IPv6 address contains colons, so brackets set it apart from the port.
  const std::string host = address.is_v6() ? "[" + address.to_string() + "]" : address.to_string();
  return fmt::format("http://{}:{}", host, parts->endpoint.port());
}

void Listener::Post(std::function<void()> task) { asio::post(parts->context, std::move(task)); }

}  // namespace LocalServer
