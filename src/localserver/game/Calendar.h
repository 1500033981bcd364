// The server's time: whole seconds since 1970 in UTC, counted off into days, weekly seasons and pass seasons.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace LocalServer {

using Time = std::int64_t;

constexpr Time kMinute = 60;
constexpr Time kDay = 24 * 60 * kMinute;

// Equal stretches of time, numbered in order.
struct Period {
  static constexpr Time kFirstMonday = 4 * kDay;

  constexpr int At(Time time) const { return static_cast<int>((time - kFirstMonday) / length); }
  constexpr Time Begin(int number) const { return kFirstMonday + number * length; }
  constexpr Time End(int number) const { return Begin(number + 1); }

  Time length;
};

constexpr Period kDays{kDay};
constexpr Period kSeasons{7 * kDay};  // of the league and the championship
constexpr Period kPassSeasons{28 * kDay};

std::string DateText(Time time);  // yyyy-MM-dd HH:mm:ss
std::optional<Time> ParseDate(const std::string& text);

}  // namespace LocalServer
