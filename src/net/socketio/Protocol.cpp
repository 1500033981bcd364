/*
 * Converts between packets and their text form, with one header table serving both directions.
 * Encode writes header, namespace, acknowledgement number and body, and Decode strips them in the
 * same order. Malformed text gives a packet of kind Invalid instead of an exception. No state is
 * kept between calls.
 */
#include "net/socketio/Protocol.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

namespace SocketIo {
namespace {

using Json = nlohmann::json;

constexpr int kDeepestJson = 32;

struct Header {
  Kind kind;
  std::string_view text;
};
// No header is the beginning of another, so Decode finds the same match in whatever order they
// stand.
constexpr Header kHeaders[] = {{Kind::Open, "0"},     {Kind::Close, "1"},        {Kind::Ping, "2"},
                               {Kind::Pong, "3"},     {Kind::Upgrade, "5"},      {Kind::Noop, "6"},
                               {Kind::Connect, "40"}, {Kind::Disconnect, "41"},  {Kind::Event, "42"},
                               {Kind::Ack, "43"},     {Kind::ConnectError, "44"}};

}  // namespace

Json ParseJson(std::string_view text) {
  bool tooDeep = false;
  // The flag is needed because a callback that returns false merely discards that value, and the
  // rest could still parse.
  const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) { return !(tooDeep |= depth > kDeepestJson); };
  Json value = Json::parse(text, watchDepth, /*allow_exceptions=*/false);
  if (tooDeep || value.is_discarded()) return nullptr;
  return value;
}

std::string JsonText(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string Encode(const Packet& packet) {
  const auto header = std::ranges::find(kHeaders, packet.kind, &Header::kind);
  if (header == std::end(kHeaders)) return {};
  std::string text(header->text);
  if (packet.space != "/") text += packet.space + ',';
  if (packet.ack) text += std::to_string(*packet.ack);
  // An event named a with data b, space /s and number 7 becomes 42/s,7["a","b"].
  return text + (packet.kind == Kind::Event ? JsonText(Json::array({packet.name, packet.data})) : packet.data);
}

Packet Decode(std::string_view text) {
  const auto header = std::ranges::find_if(kHeaders, [&](const Header& known) { return text.starts_with(known.text); });
  if (header == std::end(kHeaders)) return {};
  text.remove_prefix(header->text.size());
  Packet packet{header->kind};

  // Relies on the order of Kind, where the namespace packets come last.
  if (packet.kind >= Kind::Connect && text.starts_with('/')) {
    packet.space = text.substr(0, text.find(','));
    // The minimum covers a space with no comma after it, where there is no further character to
    // remove.
    text.remove_prefix(std::min(packet.space.size() + 1, text.size()));
  }
  if (packet.kind == Kind::Event || packet.kind == Kind::Ack) {
    std::uint32_t id = 0;
    // Without digits the text stays as it is. A number too large for 32 bits is left in place too,
    // and the event then fails as JSON.
    if (const auto [end, error] = std::from_chars(text.begin(), text.end(), id); error == std::errc()) {
      packet.ack = id;
      text = {end, text.end()};
    }
  }
  if (packet.kind != Kind::Event) {
    packet.data = text;
    return packet;
  }

  const Json arguments = ParseJson(text);
  if (!arguments.is_array() || arguments.empty() || !arguments[0].is_string()) return {};
  packet.name = arguments[0];
  if (arguments.size() > 1)
    packet.data = arguments[1].is_string() ? arguments[1].get<std::string>() : JsonText(arguments[1]);
  return packet;
}

}  // namespace SocketIo
