#pragma once
// The log, for any thread. An error is something that should never happen: journeys fail on it. Trouble that comes
// from outside (a server, a rival, a damaged settings file) is a warning.

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace Log {

enum class Level { Debug, Info, Warning, Error };

void SetLevel(Level lowestShown);  // Info at first, or Debug with TANDREL_DEBUG set
void Write(Level level, std::string_view line);
std::vector<std::string> TakeErrors();  // those written since the last call

template <class... Args>
void Debug(fmt::format_string<Args...> pattern, Args&&... args) {
  Write(Level::Debug, fmt::vformat(pattern, fmt::make_format_args(args...)));
}
template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
  Write(Level::Info, fmt::vformat(pattern, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
  Write(Level::Warning, fmt::vformat(pattern, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
  Write(Level::Error, fmt::vformat(pattern, fmt::make_format_args(args...)));
}

}  // namespace Log
