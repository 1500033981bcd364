/*
 * Turns the server's seconds into UTC text and back, with one pattern for both directions.
 */
#include "localserver/game/Calendar.h"

#include <ctime>

#include <fmt/chrono.h>

namespace LocalServer {

std::string DateText(Time time) {
  return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(static_cast<std::time_t>(time)));
}

std::optional<Time> ParseDate(const std::string& text) {
  std::tm date{};
  const char* end = strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &date);
  // Text left over after the seconds is refused as well.
  if (!end || *end) return std::nullopt;
  return timegm(&date);
}

}  // namespace LocalServer
