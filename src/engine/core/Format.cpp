/*
 * Fills numbered placeholders in a pattern with numbers and texts. FormatList scans the pattern
 * and hands what stands between braces to Fill, which picks the argument, has ReadStyle turn the
 * style into a NumberStyle, and lets Styled write the number. A nullopt from the helpers means
 * that the placeholder is malformed, and FormatList then copies it as it stands.
 */
#include "engine/core/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

constexpr int kMostDigits = 20;

// "#,##0.0#" is read as one whole digit, one to two decimals, grouped.
struct NumberStyle {
  int wholeDigits = 1;
  int leastDecimals = 0;
  int mostDecimals = 0;
  bool grouped = false;
};

std::optional<int> WholeNumber(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars takes a minus sign and stops quietly at a stray letter, so both are checked besides
  // its own error, which covers overflow.
  if (error != std::errc() || end != text.data() + text.size() || number < 0) return std::nullopt;
  return number;
}

std::optional<NumberStyle> ReadStyle(std::string_view style) {
  if (style.find_first_not_of("0#,.") == std::string_view::npos) {
    const std::string_view whole = style.substr(0, style.find('.'));
    const std::string_view decimals = style.substr(std::min(whole.size() + 1, style.size()));
    const auto zeros = [](std::string_view part) { return static_cast<int>(std::ranges::count(part, '0')); };
    return NumberStyle{std::max(zeros(whole), 1), zeros(decimals), static_cast<int>(decimals.size()),
                       whole.find(',') != std::string_view::npos};
  }
  // An empty style has gone into the branch above, so style[0] exists.
  const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(style[0])));
  // Without a number, D means one digit and the others two decimals, so "F" equals "F2".
  const std::optional<int> digits = style.size() > 1 ? WholeNumber(style.substr(1)) : kind == 'D' ? 1 : 2;
  if (!digits || *digits > kMostDigits) return std::nullopt;
  if (kind == 'D') return NumberStyle{.wholeDigits = *digits};
  if (kind == 'F' || kind == 'N') return NumberStyle{1, *digits, *digits, kind == 'N'};
  return std::nullopt;
}

std::string Styled(long double number, const NumberStyle& style) {
  if (!std::isfinite(number)) return fmt::format("{}", number);
  const long double unit = std::pow(10.0L, style.mostDecimals);
  // Done here because fmt would send an exact half to the even digit: 2.5 without decimals has to
  // be 3, not 2.
  const long double rounded = std::round(std::abs(number) * unit) / unit;  // halves go away from zero
  const std::string digits = fmt::format("{:.{}f}", rounded, style.mostDecimals);

  std::string whole = digits.substr(0, digits.find('.'));
  std::string decimals = digits.substr(std::min(whole.size() + 1, digits.size()));
  while (std::ssize(decimals) > style.leastDecimals && decimals.back() == '0') decimals.pop_back();
  // Padding comes before the commas, so that the added zeros are grouped as well.
  if (std::ssize(whole) < style.wholeDigits) whole.insert(0, style.wholeDigits - whole.size(), '0');
  // Working from the right keeps the places still to come unmoved: 1234567 gets a comma at 4, then
  // at 1, and reads 1,234,567.
  for (auto at = std::ssize(whole) - 3; style.grouped && at > 0; at -= 3) whole.insert(at, ",");
  // What rounds to zero loses its sign: -0.4 without decimals is "0".
  return (number < 0 && rounded != 0 ? "-" : "") + whole + (decimals.empty() ? "" : "." + decimals);
}

// `inside` is what stands between the braces.
std::optional<std::string> Fill(std::string_view inside, std::initializer_list<FormatArgument> arguments) {
  const std::size_t colon = std::min(inside.find(':'), inside.size());
  const std::optional<int> index = WholeNumber(inside.substr(0, colon));
  if (!index || *index >= std::ssize(arguments)) return std::nullopt;

  const auto& value = arguments.begin()[*index].value;
  // A text ignores its style, even a malformed one.
  if (const auto* text = std::get_if<std::string_view>(&value)) return std::string(*text);
  const auto* whole = std::get_if<long long>(&value);
  // "{0:}" counts as "{0}". Seven significant digits hide the noise of a float widened to double,
  // so 0.1f prints as 0.1.
  if (colon + 1 >= inside.size())
    return whole ? std::to_string(*whole) : fmt::format("{:.7g}", std::get<double>(value));
  const std::optional<NumberStyle> style = ReadStyle(inside.substr(colon + 1));
  if (!style) return std::nullopt;
  return Styled(whole ? static_cast<long double>(*whole) : std::get<double>(value), *style);
}

}  // namespace

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
  std::string text;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const char letter = pattern[at];
    if ((letter == '{' || letter == '}') && at + 1 < pattern.size() && pattern[at + 1] == letter) {
      // Skips the first of two equal braces; the append at the end of the loop writes the second.
      ++at;
    } else if (const std::size_t end = letter == '{' ? pattern.find('}', at) : pattern.npos; end != pattern.npos) {
      // On failure only the '{' is copied and the scan goes on right behind it, so "{x {0}" still
      // gets its {0} filled.
      if (const auto filled = Fill(pattern.substr(at + 1, end - at - 1), arguments)) {
        text += *filled;
        // Moves past the placeholder in the pattern, so braces inside a filled-in text are not
        // read again.
        at = end;
        continue;
      }
    }
    text += letter;
  }
  return text;
}
