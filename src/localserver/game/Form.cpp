/*
 * Decodes a URL-encoded body into a map once, in the constructor; the getters then look up and
 * convert. Integer and Flag read through Text, and Id through Integer, so a missing field is
 * refused there. Refusals go through Require, which throws.
 */
#include "localserver/game/Form.h"

#include <charconv>
#include <limits>

#include "localserver/game/Errors.h"

namespace LocalServer {
namespace {

template <class Number>
Number Parse(std::string_view text, int base) {
  Number number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
  // Parsing stops at the first character that is no digit, so the end test refuses 12a; empty and
  // overflowing text set the error.
  Require(error == std::errc() && end == text.data() + text.size(), Error::BadRequest);
  return number;
}

std::string Decode(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char letter = text[i] == '+' ? ' ' : text[i];
    if (letter == '%') {
      // Both digits must be present: %41 passes, since 2 < 3, and %4 does not.
      Require(i + 2 < text.size(), Error::BadRequest);
      letter = static_cast<char>(Parse<unsigned char>(text.substr(i + 1, 2), 16));
      i += 2;
    }
    Require(letter != '\0', Error::BadRequest);
    decoded += letter;
  }
  return decoded;
}

}  // namespace

Form::Form(std::string_view body) {
  while (!body.empty()) {
    const std::string_view field = body.substr(0, body.find('&'));
    // The extra 1 skips the &, which the last field lacks; hence the min.
    body.remove_prefix(std::min(field.size() + 1, body.size()));
    const std::size_t equals = field.find('=');
    Require(equals != field.npos, Error::BadRequest);
    // Splitting comes before decoding, so an encoded & or = stays part of its text. emplace fails
    // on a name already taken, which refuses duplicates.
    Require(fields.emplace(Decode(field.substr(0, equals)), Decode(field.substr(equals + 1))).second,
            Error::BadRequest);
  }
}

const std::string& Form::Text(std::string_view name) const {
  const auto field = fields.find(name);
  Require(field != fields.end(), Error::BadRequest);
  return field->second;
}

std::string_view Form::TextOrEmpty(std::string_view name) const {
  const auto field = fields.find(name);
  // The view points into this form's own map, so it must not outlive the form.
  return field == fields.end() ? std::string_view() : field->second;
}

int Form::Integer(std::string_view name, int lowest, int highest) const {
  const int number = Parse<int>(Text(name), 10);
  Require(number >= lowest && number <= highest, Error::BadRequest);
  return number;
}

int Form::Id(std::string_view name, std::size_t count) const {
  // A negative number is a BadRequest already here; with a count of 5, 0 and 6 get as far as
  // NotFound.
  const int id = Integer(name, 0, std::numeric_limits<int>::max());
  Require(id >= 1 && static_cast<std::size_t>(id) <= count, Error::NotFound);
  return id;
}

bool Form::Flag(std::string_view name) const {
  const std::string& text = Text(name);
  const bool set = text == "True" || text == "1";
  Require(set || text == "False" || text == "0", Error::BadRequest);
  return set;
}

}  // namespace LocalServer
