/*
 * Carries Socket.IO packets over HTTP long polling or a WebSocket, and lets a polling client move
 * to a socket with its queue intact. Both ways in lead to OnPacket, which hands the events of
 * joined clients to the handlers. Outgoing packets, except the answer to a probe, pass through
 * Send into `unpolled`, and Flush empties that queue into the socket or the held poll. KeepAlive
 * has to be called regularly, since it alone sends pings and finds silent clients.
 */
#include "localserver/arena/Switchboard.h"

#include <fmt/format.h>
#include <sodium.h>

#include <nlohmann/json.hpp>

namespace LocalServer {
namespace {

using SocketIo::Kind, SocketIo::Packet;
using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kPingInterval = 5s, kPingTimeout = 15s;
constexpr char kSeparator = '\x1e';  // between the packets of one HTTP body
constexpr std::size_t kMostUnpolled = 10'000;

const HttpReply kBadRequest{400, R"({"code":3,"message":"Bad request"})"};

HttpReply Plain(std::string body) { return {200, std::move(body), "text/plain; charset=UTF-8"}; }

std::string QueryValue(const HttpRequest& request, std::string_view name) {
  // The character before the name is part of the search, so "sid=" is not found at the end of a
  // longer name. In "?EIO=4&sid=ab" the second round finds "&sid=" and returns "ab".
  for (const char before : {'?', '&'}) {
    const std::string key = fmt::format("{}{}=", before, name);
    if (const std::size_t at = request.target.find(key); at != std::string::npos) {
      const std::string rest = request.target.substr(at + key.size());
      return rest.substr(0, rest.find('&'));
    }
  }
  return {};
}

bool AsksFor(const HttpRequest& request, std::string_view transport) {
  return Switchboard::Serves(request) && QueryValue(request, "EIO") == "4" &&
         QueryValue(request, "transport") == transport;
}

}  // namespace

std::string RandomId() {
  // Twelve random bytes become 24 hex digits.
  std::array<unsigned char, 12> bytes;
  randombytes_buf(bytes.data(), bytes.size());
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

void Switchboard::OnRequest(const HttpRequest& request, Listener::Respond respond) {
  if (!AsksFor(request, "polling")) return respond(kBadRequest);
  ClientId id = QueryValue(request, "sid");
  // A GET without an id opens a session. Admit queues the Open packet, and the Flush below sends
  // it as the reply to this same request.
  if (id.empty() && request.method == "GET") id = Admit(nullptr);
  Client* client = Find(id);
  if (!client || client->socket) return respond(kBadRequest);

  // With nothing queued, the request is held until Send has something for it. A second GET in the
  // meantime gets a 400, and the first stays held.
  if (request.method == "GET" && !client->poll) {
    client->poll = std::move(respond);
    return Flush(*client);
  }
  if (request.method != "POST") return respond(kBadRequest);
  for (std::size_t from = 0; from < request.body.size();) {
    const std::string_view rest = std::string_view(request.body).substr(from);
    const std::string_view text = rest.substr(0, rest.find(kSeparator));
    // Goes by id and not by `client`, because an earlier packet of the same body may have dropped
    // the client.
    OnPacket(id, text);
    from += text.size() + 1;
  }
  respond(Plain("ok"));
}

void Switchboard::OnWebSocket(const HttpRequest& request, std::shared_ptr<WebSocket> socket) {
  if (!AsksFor(request, "websocket")) return socket->Close();
  ClientId id = QueryValue(request, "sid");
  if (id.empty()) {
    id = Admit(socket);
  } else if (Client* client = Find(id); client && !client->socket && !client->probe) {
    client->probe = socket;
  } else {
    return socket->Close();
  }

  // The callbacks keep the id and look the client up each time, as it may be gone by then.
  socket->onText = [this, id](std::string_view text) {
    if (const Client* client = Find(id)) client->socket ? OnPacket(id, text) : OnProbe(id, text);
  };
  socket->onClosed = [this, id] {
    Client* client = Find(id);
    // Losing a probe leaves the session polling; losing the session's own socket ends it.
    if (client && !std::exchange(client->probe, nullptr)) Drop(id);
  };
}

Switchboard::ClientId Switchboard::Admit(std::shared_ptr<WebSocket> socket) {
  const ClientId id = RandomId();
  // Only a client that polls is offered the move to a WebSocket.
  const nlohmann::json terms = {{"sid", id},
                                {"upgrades", socket ? nlohmann::json::array() : nlohmann::json::array({"websocket"})},
                                {"pingInterval", kPingInterval.count()},
                                {"pingTimeout", kPingTimeout.count()},
                                {"maxPayload", SocketIo::kMostPacketBytes}};
  Send(clients[id] = {std::move(socket)}, {Kind::Open, terms.dump()});
  return id;
}

Switchboard::Client* Switchboard::Find(const ClientId& id) {
  const auto found = clients.find(id);
  return found == clients.end() ? nullptr : &found->second;
}

void Switchboard::OnProbe(const ClientId& id, std::string_view text) {
  Client& client = *Find(id);
  const Packet packet = SocketIo::Decode(text);
  if (packet.kind == Kind::Ping) {
    client.probe->Send(Encode(Packet{Kind::Pong, packet.data}));
    Send(client, {Kind::Noop});  // the client moves over once its poll has returned
  } else if (packet.kind == Kind::Upgrade) {
    // The held poll is answered before the socket is set, because Flush prefers the socket and
    // would leave that request without a reply.
    if (client.poll) Send(client, {Kind::Noop});
    client.socket = std::exchange(client.probe, nullptr);
    Flush(client);
  }
}

void Switchboard::OnPacket(const ClientId& id, std::string_view text) {
  Client* client = Find(id);
  if (!client) return;
  const Packet packet = SocketIo::Decode(text);
  // Only the main namespace is served. A Connect to another one gets an error, and its other
  // packets are ignored.
  if (packet.space != "/") {
    if (packet.kind == Kind::Connect)
      Send(*client, {Kind::ConnectError, R"({"message":"Invalid namespace"})", "", packet.space});
    return;
  }
  switch (packet.kind) {
    case Kind::Pong:
      client->lastPong = Stopwatch::now();
      client->pinged = false;
      break;
    case Kind::Connect:
      client->joined = true;
      Send(*client, {Kind::Connect, nlohmann::json{{"sid", RandomId()}}.dump()});
      break;
    case Kind::Event:
      // Events sent before Connect are ignored.
      if (client->joined) handlers.onEvent(id, packet);
      break;
    case Kind::Close:
    case Kind::Disconnect: Drop(id); break;
    default: break;
  }
}

void Switchboard::KeepAlive() {
  const Stopwatch::time_point now = Stopwatch::now();
  std::vector<ClientId> silent;
  for (auto& [id, client] : clients) {
    // Counted from the last pong: one ping goes out after 5 s, and the client is dropped after 5 +
    // 15 = 20 s. A pong at 6 s moves these to 11 s and 26 s.
    if (now - client.lastPong > kPingInterval + kPingTimeout || client.unpolled.size() > kMostUnpolled) {
      silent.push_back(id);
    } else if (now - client.lastPong > kPingInterval && !std::exchange(client.pinged, true)) {
      Send(client, {Kind::Ping});
    }
  }
  // Done after the loop, since Drop erases from the map that the loop walks over.
  for (const ClientId& id : silent) Drop(id);
}

void Switchboard::Emit(const ClientId& id, const std::string& name, const std::string& data) {
  if (Client* client = Find(id); client && client->joined) Send(*client, {Kind::Event, data, name});
}

void Switchboard::Acknowledge(const ClientId& id, std::uint32_t ack) {
  if (Client* client = Find(id)) Send(*client, {.kind = Kind::Ack, .data = "[]", .ack = ack});
}

void Switchboard::Dismiss(const ClientId& id) {
  Client* client = Find(id);
  // Clearing `joined` first keeps Drop from reporting the client as gone, and makes a second
  // Dismiss do nothing.
  if (!client || !std::exchange(client->joined, false)) return;
  Send(*client, {Kind::Disconnect});
  // One who polls has yet to fetch the news, and hangs up after reading it.
  if (client->socket) Drop(id);
}

void Switchboard::Send(Client& client, const Packet& packet) {
  client.unpolled.push_back(Encode(packet));
  Flush(client);
}

void Switchboard::Flush(Client& client) {
  if (client.socket) {
    // A socket gets one message per packet, while a poll gets the whole queue in one body.
    for (std::string& text : client.unpolled) client.socket->Send(std::move(text));
    client.unpolled.clear();
  } else if (client.poll && !client.unpolled.empty()) {
    const std::string body = fmt::to_string(fmt::join(std::exchange(client.unpolled, {}), std::string(1, kSeparator)));
    // A held request can be answered once, so it is taken out before the call, which also makes
    // room for the next GET.
    std::exchange(client.poll, nullptr)(Plain(body));
  }
}

void Switchboard::Drop(const ClientId& id) {
  // Taken out of the map first, so that callbacks set off by the closing below find no client and
  // do not drop it twice. `entry` keeps the client and its id alive until the end.
  auto entry = clients.extract(id);
  if (!entry) return;
  Client& client = entry.mapped();
  // A held poll is answered with Close, so the request does not stay open.
  if (client.poll) Send(client, {Kind::Close});
  if (client.socket) client.socket->Close();
  if (client.probe) client.probe->Close();
  if (client.joined) handlers.onGone(entry.key());
}

}  // namespace LocalServer
