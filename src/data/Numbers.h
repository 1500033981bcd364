#pragma once
// Arithmetic that is safe on numbers from the server, which may be anything.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string_view>

namespace OV::Data {

// A whole decimal number that fits the type, with an optional sign and white space around it.
template <class Integer>
std::optional<Integer> ParseWhole(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Integer value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Stops at the ends of the range instead of overflowing.
inline int Sum(std::initializer_list<int> terms) {
  std::int64_t sum = 0;
  for (const int term : terms) sum += term;
  return static_cast<int>(
      std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace OV::Data
