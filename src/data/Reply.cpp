/*
 * Wraps a parsed JSON tree in small handles that share ownership of the whole document. Parse
 * makes the root; lookups make handles that point at an inner value. The scalar readers go through
 * Text, so a number and the same number in quotes read alike.
 */
#include "data/Reply.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <utility>

#include "data/Numbers.h"
#include "foundation/qxUtil.h"

namespace OV::Data {
namespace {

using Json = nlohmann::json;

// An absent handle is viewed as JSON null, so callers need no null check. Code that must tell it
// from a real null tests `held` itself.
const Json& View(const std::shared_ptr<const void>& value) {
  static const Json kAbsent;
  return value ? *static_cast<const Json*>(value.get()) : kAbsent;
}

}  // namespace

Reply Reply::Parse(std::string_view text) {
  auto document = std::make_shared<const Json>(Json::parse(text, nullptr, /*allow_exceptions=*/false));
  return document->is_discarded() || document->is_null() ? Reply() : Reply(std::move(document));
}

bool Reply::IsArray() const { return View(held).is_array(); }
bool Reply::IsString() const { return View(held).is_string(); }

Reply Reply::operator[](std::string_view key) const {
  const Json& json = View(held);
  // On anything but an object, find returns end(), so looking up a key in an array or a text gives
  // an absent reply.
  const auto member = json.find(key);
  // This shared pointer points at the member but counts as an owner of the whole document, so the
  // member outlives the parent handle.
  return member == json.end() ? Reply() : Reply({held, &*member});
}

Reply Reply::At(std::size_t position) const {
  return IsArray() && position < Count() ? Reply({held, &View(held)[position]}) : Reply();
}

// The library gives a lone number or string a size of 1, hence the test for an array or object.
std::size_t Reply::Count() const { return View(held).is_structured() ? View(held).size() : 0; }

std::vector<Reply> Reply::Children() const {
  std::vector<Reply> children;
  if (Count() == 0) return children;
  children.reserve(Count());
  for (const Json& child : View(held)) children.push_back(Reply({held, &child}));
  return children;
}

std::string Reply::Text() const {
  const Json& json = View(held);
  if (!held || json.is_structured()) return {};
  if (!json.is_string()) return json.dump();
  std::string text = json.get<std::string>();
  std::erase(text, '"');
  return text;
}

int Reply::Int() const {
  const Json& json = View(held);
  // A number too large for int gives 0 instead of wrapping, as 3000000000 does.
  if (json.is_number_unsigned()) return std::in_range<int>(json.get<std::uint64_t>()) ? json.get<int>() : 0;
  return ParseWhole<int>(Text()).value_or(0);
}

std::uint64_t Reply::Uint64() const { return ParseWhole<std::uint64_t>(Text()).value_or(0); }

double Reply::Number() const {
  // The text is parsed as JSON once more, so a quoted "2.5" gives 2.5, while "abc" is discarded
  // and gives 0.
  const Json number = Json::parse(Text(), nullptr, /*allow_exceptions=*/false);
  return number.is_number() ? number.get<double>() : 0;
}

bool Reply::Bool() const {
  std::string text = Text();
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return !text.empty() && text != "false";
}

std::string Reply::LocalTime() const { return qxUtil::ConvertServerTimeToLocalTime(Text()); }

void Reply::Update(std::string_view key, int& field) const {
  // Only absence protects the field: a key that is present with an unreadable value sets it to 0.
  if (const Reply value = (*this)[key]) field = value.Int();
}

void Reply::Update(std::string_view key, std::uint64_t& field) const {
  if (const Reply value = (*this)[key]) field = value.Uint64();
}

}  // namespace OV::Data
