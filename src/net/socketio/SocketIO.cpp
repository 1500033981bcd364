/*
 * Runs a Socket.IO client over a WebSocket, with its protocol work on one background thread. The
 * public calls take the current Connection under a lock and post their work to that thread, so the
 * connection's state, outbox and timer need no lock of their own. Connection handles joining,
 * pings and leaving, while WebSocketConnection supplies the plain or TLS transport beneath it.
 * Handlers run on the network thread, and both an error and a wanted close finish in End.
 */
#include "net/socketio/SocketIO.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <future>
#include <nlohmann/json.hpp>
#include <regex>
#include <thread>

#include "net/socketio/Protocol.h"

namespace qx {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using Tcp = asio::ip::tcp;
using SocketIo::Kind, SocketIo::Packet;
using namespace std::chrono_literals;

// The first limit spans everything from the name lookup to the joined namespace, not each step.
constexpr std::chrono::milliseconds kConnectPatience = 20s, kClosePatience = 2s, kExitPatience = 250ms;
// Also replaces a ping term that is missing or not below it. At 600000 milliseconds it keeps
// accepted values within an int.
constexpr std::chrono::milliseconds kLongestSilence = 10min;  // whatever a server asks for

class NetworkThread {
 public:
  static asio::io_context& Context() {
    static NetworkThread shared;
    return shared.context;
  }

 private:
  // A player who quits still gets to say goodbye.
  ~NetworkThread() {
    // Without the guard, run returns as soon as no work is left. What remains after the short wait
    // is cut off by stop, and the last wait keeps the context alive until the thread has left it.
    work.reset();
    running.wait_for(kExitPatience);
    context.stop();
    running.wait();
  }

  asio::io_context context{1};
  asio::executor_work_guard<asio::io_context::executor_type> work{context.get_executor()};
  // Declared last, because the thread starts at once and uses the context above.
  std::future<void> running = std::async(std::launch::async, [this] { context.run(); });
};

struct Address {
  bool secure = false;
  std::string authority, host, port;  // the host is empty when the text is no address
  std::string space = "/";
};

Address ParseAddress(const std::string& uri) {
  static const std::regex kForm(R"((?:http|ws)(s?)://((?:\[([\w:.]+)\]|([\w.-]+))(?::(\d{1,5}))?)(/[\w/.-]*)?)");
  constexpr std::size_t kLongestUri = 1000;
  std::smatch part;
  // The length is checked before matching, since std::regex may recurse deeply on long text.
  if (uri.size() > kLongestUri || !std::regex_match(uri, part, kForm)) return {};
  const bool secure = part[1].length() > 0;
  // Groups 3 and 4 are the host with and without brackets. One of them is empty, so joining them
  // gives whichever matched.
  return {secure, part[2], part[3].str() + part[4].str(),
          part[5].matched ? part[5].str()
          : secure        ? "443"
                          : "80",
          part[6].matched ? part[6].str() : "/"};
}

}  // namespace

// The protocol's side of one socket. All but Silence belongs to the network thread.
class SocketIO::Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(Address address, Handlers handlers) : address(std::move(address)), handlers(std::move(handlers)) {}
  virtual ~Connection() = default;

  // Not part of the constructor, because Expect calls shared_from_this, which needs an owner to
  // exist already.
  void Open() {
    if (address.host.empty()) return End("not an address");
    Expect(kConnectPatience);
    Dial();
  }

  // Text that comes before the join or after leaving is dropped, not kept for later.
  void Emit(std::string text) {
    if (state == State::Joined) Send(std::move(text));
  }

  void Sync(std::promise<void> done) {
    // Returning destroys the promise, which wakes the waiter at once.
    if (state > State::Joined) return;
    syncs.push_back(std::move(done));
    if (state == State::Joined) SendSync();
  }

  // Runs twice in an orderly close: first to send the goodbye, then from CloseGracefully, when the
  // state is already Leaving and End follows.
  void Leave() {
    if (state != State::Joined) return End("io client disconnect");
    Send(Text(Kind::Disconnect));
    state = State::Leaving;
    Expect(kClosePatience);
  }

  // Tell holds the same lock while a handler runs, so this waits for that handler, and none starts
  // afterwards.
  void Silence() {
    const std::lock_guard guard(handlersLock);
    handlers.clear();
  }

  // Touches only its arguments and the constant address, so SocketIO::Emit can call it on the
  // caller's thread.
  std::string Text(Kind kind, std::string data = {}, std::string name = {}) const {
    return Encode(Packet{kind, std::move(data), std::move(name), address.space});
  }

 protected:
  virtual void Dial() = 0;
  virtual void Write(const std::string& text) = 0;
  virtual void CloseGracefully() = 0;
  virtual void CloseNow() = 0;

  // A completion handler that goes on only after a success, and while the connection lasts.
  template <class Next>
  auto Then(Next next) {
    // Holding self keeps the connection alive while the operation is pending. After Fail the state
    // is Ended, so next is skipped, as it is when a success arrives late.
    return [self = shared_from_this(), next](beast::error_code error, auto&&... results) {
      if (error) self->Fail(error);
      if (self->state != State::Ended) next(results...);
    };
  }

  void OnWritten() {
    // The text is removed only now because the write was reading it in place.
    outbox.pop_front();
    if (!outbox.empty()) return Write(outbox.front());
    // Reached with an empty outbox, so the goodbye has gone out before the close begins.
    if (state == State::Leaving) CloseGracefully();
  }

  void OnText(const std::string& text) {
    if (state == State::Leaving) return;
    const Packet packet = SocketIo::Decode(text);
    switch (packet.kind) {
      case Kind::Open: return OnOpen(SocketIo::ParseJson(packet.data));
      case Kind::Close: return End("transport close");
      // Each ping renews the deadline, and the reply returns its data.
      case Kind::Ping: Expect(silence); return Send(Encode(Packet{Kind::Pong, packet.data}));
      case Kind::Connect: return OnJoined();
      case Kind::ConnectError: return End(packet.data);
      case Kind::Disconnect: return End("io server disconnect");
      case Kind::Event: return Tell(packet.name, packet.data);
      case Kind::Ack:
        // Syncs all carry the number 0, so answers are matched by order. Removing the promise
        // wakes its waiter.
        if (!syncs.empty()) syncs.pop_front();
        return;
      default: return;
    }
  }

  const Address address;

 private:
  enum class State { Connecting, Joined, Leaving, Ended };

  void OnOpen(const nlohmann::json& terms) {
    const auto milliseconds = [&](const char* key) {
      const bool given = terms.contains(key) && terms[key].is_number_unsigned() && terms[key] < kLongestSilence.count();
      return given ? std::chrono::milliseconds(terms[key].get<int>()) : kLongestSilence;
    };
    // Terms of 25000 and 20000 allow 45 seconds between pings.
    silence = milliseconds("pingInterval") + milliseconds("pingTimeout");
    Send(Text(Kind::Connect));
  }

  void OnJoined() {
    if (state != State::Connecting) return;
    state = State::Joined;
    Expect(silence);
    Tell("connect", {});
    // Each sync that was waiting for the join needs an answer of its own.
    for (std::size_t i = 0; i < syncs.size(); ++i) SendSync();
  }

  void SendSync() { Send(Encode(Packet{Kind::Event, "", "sync", address.space, 0})); }

  void Send(std::string text) {
    outbox.push_back(std::move(text));
    // A size of 1 means that no write is under way. Otherwise OnWritten carries on, since the
    // stream allows one write at a time.
    if (outbox.size() == 1) Write(outbox.front());
  }

  void Expect(std::chrono::milliseconds within) {
    // Setting a new expiry cancels the earlier wait, whose handler then does nothing, so one
    // deadline counts at a time.
    watchdog.expires_after(within);
    watchdog.async_wait([self = shared_from_this()](beast::error_code cancelled) {
      if (!cancelled) self->End("ping timeout");
    });
  }

  void Fail(beast::error_code error) {
    const bool closed = error == websocket::error::closed || error == asio::error::eof;
    End(state == State::Connecting ? error.message() : closed ? "transport close" : "transport error");
  }

  void End(const std::string& reason) {
    // The state changes first, so operations that CloseNow aborts cannot report a second end.
    const State before = std::exchange(state, State::Ended);
    if (before == State::Ended) return;
    watchdog.cancel();
    CloseNow();
    // A connection that never joined reports "error"; one that had joined reports "disconnect".
    Tell(before == State::Connecting ? "error" : "disconnect", reason);
    syncs.clear();
  }

  void Tell(const std::string& event, const std::string& argument) {
    const std::lock_guard guard(handlersLock);
    if (const auto handler = handlers.find(event); handler != handlers.end()) handler->second(argument);
  }

  std::mutex handlersLock;
  Handlers handlers;
  State state = State::Connecting;
  std::deque<std::string> outbox;        // the first is being written
  std::deque<std::promise<void>> syncs;  // dropping one wakes whoever waits for it
  std::chrono::milliseconds silence = kLongestSilence;
  asio::steady_timer watchdog{NetworkThread::Context()};
};

namespace {

// The choice is made at compile time, so a plain connection carries no TLS layer. The stream's
// false argument leaves out message compression.
template <bool kSecure>
class WebSocketConnection : public SocketIO::Connection {
 public:
  using Connection::Connection;

 private:
  using Stream = websocket::stream<std::conditional_t<kSecure, asio::ssl::stream<Tcp::socket>, Tcp::socket>, false>;

  Tcp::socket& Socket() { return beast::get_lowest_layer(*stream); }

  void Dial() override {
    if constexpr (kSecure) {
      asio::ssl::context tls(asio::ssl::context::tls_client);
      SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
      SSL_CTX_set_default_verify_paths(tls.native_handle());
      stream.emplace(NetworkThread::Context(), tls);
      stream->next_layer().set_verify_mode(asio::ssl::verify_peer);
      // The certificate must belong to the host that was asked for, not merely come from a trusted
      // issuer.
      stream->next_layer().set_verify_callback(asio::ssl::host_name_verification(address.host));
      // Names the host during the handshake, so a server with several certificates can choose the
      // right one.
      SSL_set_tlsext_host_name(stream->next_layer().native_handle(), address.host.c_str());
    } else {
      stream.emplace(NetworkThread::Context());
    }
    resolver.async_resolve(address.host, address.port, Then([this](const auto& endpoints) {
                             asio::async_connect(Socket(), endpoints, Then([this](const auto&) { OnReached(); }));
                           }));
  }

  void OnReached() {
    beast::error_code ignored;
    Socket().set_option(Tcp::no_delay(true), ignored);
    if constexpr (kSecure) {
      stream->next_layer().async_handshake(asio::ssl::stream_base::client, Then([this] { Upgrade(); }));
    } else {
      Upgrade();
    }
  }

  void Upgrade() {
    // A longer message fails the read, which ends the connection through Then.
    stream->read_message_max(SocketIo::kMostPacketBytes);
    // Asks for the WebSocket transport directly, without a polling phase. The namespace is not in
    // this path; it follows in the Connect packet.
    stream->async_handshake(address.authority, std::string(SocketIo::kPath) + "?EIO=4&transport=websocket",
                            Then([this] { Read(); }));
  }

  void Read() {
    stream->async_read(buffer, Then([this](std::size_t) {
                         OnText(beast::buffers_to_string(buffer.data()));
                         buffer.clear();
                         // If OnText has ended the connection, this read fails on the closed
                         // socket and the loop stops.
                         Read();
                       }));
  }

  void Write(const std::string& text) override {
    stream->async_write(asio::buffer(text), Then([this](std::size_t) { OnWritten(); }));
  }

  void CloseGracefully() override {
    stream->async_close(websocket::close_code::normal, Then([this] { Leave(); }));
  }

  void CloseNow() override {
    beast::error_code ignored;
    resolver.cancel();
    // There is no stream yet when the address was rejected before Dial.
    if (stream) Socket().close(ignored);
  }

  Tcp::resolver resolver{NetworkThread::Context()};
  std::optional<Stream> stream;
  beast::flat_buffer buffer;
};

}  // namespace

// The old connection is silenced before the new one exists. A malformed address is not reported
// here but through the "error" handler, later and on the network thread.
void SocketIO::Connect(const std::string& uri, Handlers handlers) {
  Disconnect();
  const Address address = ParseAddress(uri);
  const std::lock_guard guard(lock);
  if (address.secure) {
    socket = std::make_shared<WebSocketConnection<true>>(address, std::move(handlers));
  } else {
    socket = std::make_shared<WebSocketConnection<false>>(address, std::move(handlers));
  }
  asio::post(NetworkThread::Context(), [opened = socket] { opened->Open(); });
}

void SocketIO::Disconnect() {
  std::shared_ptr<Connection> old;
  {
    const std::lock_guard guard(lock);
    // Only the swap is done under the lock. Silence may wait for a running handler, and that
    // handler may need this lock to call Emit.
    old.swap(socket);
  }
  if (!old) return;
  old->Silence();
  // The task keeps the old connection alive while it says goodbye, though its handlers hear no
  // more of it.
  asio::post(NetworkThread::Context(), [old = std::move(old)] { old->Leave(); });
}

bool SocketIO::IsConnected() const { return Current() != nullptr; }

void SocketIO::Emit(const std::string& eventName, const std::string& data) {
  const std::shared_ptr<Connection> current = Current();
  if (!current) return;
  // Tasks posted from one thread run in order, so its events keep their order too.
  asio::post(NetworkThread::Context(), [current, text = current->Text(Kind::Event, data, eventName)]() mutable {
    current->Emit(std::move(text));
  });
}

// The sync is written after whatever this thread emitted before it. The wait ends with the answer,
// the end of the connection or the patience, and the caller is not told which. On the network
// thread it would block the very work it waits for.
void SocketIO::WaitForServer(std::chrono::milliseconds patience) {
  const std::shared_ptr<Connection> current = Current();
  if (!current) return;
  std::promise<void> done;
  const std::future<void> answered = done.get_future();
  asio::post(NetworkThread::Context(), [current, done = std::move(done)]() mutable { current->Sync(std::move(done)); });
  answered.wait_for(patience);
}

// Returns a shared owner, so the connection outlasts a Disconnect made meanwhile by another
// thread.
std::shared_ptr<SocketIO::Connection> SocketIO::Current() const {
  const std::lock_guard guard(lock);
  return socket;
}

}  // namespace qx
