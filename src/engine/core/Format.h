#pragma once
// Fills the numbered placeholders of the text tables: {0}, {0:D2}, {0:F2}, {0:N0} (1,234), {0:00}, {0:#,##0}, {0:0.#}.
// It never throws: a placeholder that is malformed or has no argument stays as it was written.

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

struct FormatArgument {
  FormatArgument(std::integral auto number) : value(static_cast<long long>(number)) {}
  FormatArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}
  FormatArgument(const char* text) : value(std::string_view(text)) {}
  FormatArgument(std::string_view text) : value(text) {}
  FormatArgument(const std::string& text) : value(std::string_view(text)) {}

  std::variant<long long, double, std::string_view> value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FormatList(pattern, {FormatArgument(args)...});
}
