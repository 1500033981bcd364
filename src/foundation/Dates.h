#pragma once
// Wall-clock times without a zone, as the game keeps them: texts "yyyy-MM-dd HH:mm:ss" on the device's clock.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

using DateTime = std::chrono::local_time<std::chrono::microseconds>;
using TimeSpan = std::chrono::duration<double>;  // count() is seconds

// Whole days, hours (0 to 23), minutes and seconds of a span; none is positive for a negative span.
struct SpanParts {
  int days, hours, minutes, seconds;
};

namespace Dates {

DateTime Now();  // follows Clock
std::chrono::seconds UtcOffset();

// "2024-03-01", with or without " 23:59", seconds and a fraction; also with slashes, a 'T', and a 'Z', which is
// ignored.
std::optional<DateTime> Parse(std::string_view text);
std::string ToText(DateTime time, const char* strftimePattern = "%Y-%m-%d %H:%M:%S");

TimeSpan Until(std::string_view text);  // negative for the past, and zero for a text that is no date
SpanParts Split(TimeSpan span);

}  // namespace Dates
