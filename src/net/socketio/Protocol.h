#pragma once
// The text packets of Socket.IO 5 over Engine.IO 4, for both ends of a connection. Binary packets are not understood.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace SocketIo {

inline constexpr std::string_view kPath = "/socket.io/";
inline constexpr std::size_t kMostPacketBytes = 64 * 1024;

enum class Kind {
  Invalid,
  // The transport's.
  Open,
  Close,
  Ping,
  Pong,
  Upgrade,
  Noop,
  // A namespace's.
  Connect,
  Disconnect,
  Event,
  Ack,
  ConnectError,
};

struct Packet {
  Kind kind = Kind::Invalid;
  std::string data;  // an event's first argument (as JSON text unless it is a string); else what follows the header
  std::string name;  // of an event
  std::string space = "/";
  std::optional<std::uint32_t> ack;  // on an event that wants an answer, and on that answer
};

std::string Encode(const Packet& packet);
Packet Decode(std::string_view text);

// JSON from the other end. It is null when the text is not JSON, or is nested deeper than any honest message.
nlohmann::json ParseJson(std::string_view text);
std::string JsonText(const nlohmann::json& value);  // compact; bytes that are not UTF-8 are replaced

}  // namespace SocketIo
