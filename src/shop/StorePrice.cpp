/*
 * Works out a struck-through price by replacing the number inside the store's own price text, and
 * fills labels with it. Before takes the value and the decimal places from the plain price, finds
 * the number in the shown text, infers its separators from it, and puts the multiplied number back
 * between the untouched prefix and suffix. Show and Current look the product up through Checkout
 * first, and stop there when it is null.
 */
#include "shop/StorePrice.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/ui/Text.h"
#include "foundation/qxUtil.h"
#include "net/api/Checkout.h"

namespace StorePrice {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct Decimal {
  double value = 0;
  int places = 0;  // after the point
};

// The store's plain number: digits with at most one point, as "4.99".
std::optional<Decimal> ReadDecimal(std::string_view text) {
  const std::size_t point = text.find('.');
  // A digit is required at both ends, so ".99" and "4." are refused, as is a second point.
  const bool plain = !text.empty() && std::ranges::all_of(text, [](char c) { return IsDigit(c) || c == '.'; }) &&
                     text.find('.', point == text.npos ? text.npos : point + 1) == text.npos && IsDigit(text.front()) &&
                     IsDigit(text.back());
  if (!plain) return std::nullopt;
  Decimal decimal;
  if (std::from_chars(text.data(), text.data() + text.size(), decimal.value).ec != std::errc()) return std::nullopt;
  decimal.places = point == text.npos ? 0 : static_cast<int>(text.size() - point - 1);
  return decimal;
}

}  // namespace

std::optional<std::string> Before(const StoreProduct& product, int multiplier) {
  const std::optional<Decimal> price = ReadDecimal(product.localizedPrice);
  const std::string& shown = product.localizedPriceString;
  const std::size_t first = std::ranges::find_if(shown, IsDigit) - shown.begin();
  if (!price || multiplier <= 0 || first == shown.size()) return std::nullopt;
  // The number runs on through digits and the separators between them.
  std::size_t end = first;
  // A separator belongs to the number only with a digit right after it, so a full stop that closes
  // the text stays in the suffix.
  while (end < shown.size() && (IsDigit(shown[end]) || ((shown[end] == '.' || shown[end] == ',') &&
                                                        end + 1 < shown.size() && IsDigit(shown[end + 1])))) {
    ++end;
  }
  const std::string_view number(shown.data() + first, end - first);
  // The store's decimal separator is the one before as many digits as the plain number has places.
  char separator = '.';
  // With 2 places, "4,99" is read at index 4 - 2 - 1 = 1, a comma, so the comma marks the decimals
  // and the point is left for grouping.
  if (price->places > 0 && std::ssize(number) > price->places) {
    const char before = number[number.size() - price->places - 1];
    if (before == '.' || before == ',') separator = before;
  }
  const char grouping = separator == '.' ? ',' : '.';
  const bool grouped = number.find(grouping) != number.npos;
  std::string text = fmt::format("{:.{}f}", price->value * multiplier, price->places);
  if (separator != '.') std::ranges::replace(text, '.', separator);
  if (grouped) {
    // For "1,299.00" times 10 the text is "12990.00" and point is 5: a comma goes in at 2, and the
    // loop ends there, so no separator can lead the number. Without decimals the search finds
    // nothing, and the end of the text serves as the point.
    const std::size_t point = std::min(text.find(separator), text.size());
    for (std::size_t at = point; at > 3; at -= 3) text.insert(at - 3, 1, grouping);
  }
  return qxUtil::StrikeThrough(shown.substr(0, first) + text + shown.substr(end));
}

std::optional<std::string> Current(const std::string& productId) {
  const StoreProduct* product = Checkout::Product(productId);
  if (!product) return std::nullopt;
  return product->localizedPriceString;
}

void Show(const std::string& productId, Text* current, Text* before, int multiplier) {
  const StoreProduct* product = Checkout::Product(productId);
  if (!product) return;
  if (current) current->SetPlainText(product->localizedPriceString);
  if (!before) return;
  if (const auto struck = Before(*product, multiplier)) before->SetPlainText(*struck);
}

}  // namespace StorePrice
