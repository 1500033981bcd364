/*
 * Works out one expression as a JSON value. Evaluate makes a Calculator for the text, whose
 * methods call one another from the loosest operator in Choice to the single values in Atom,
 * taking what they have read off the front of rest. As no tree is built, both sides of a choice
 * have to be read; taken is false in the unwanted one and keeps missing values there from being
 * errors. IsTrue and AsText hold the rules for truth and text, which the filling of parameters
 * uses as well.
 */
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <numbers>

#include "engine/assets/Parameters.h"

namespace {

// Expressions count angles in degrees: sin(30) is 0.5 and atan2(1, 1) is 45.
constexpr double kDegree = std::numbers::pi / 180;

// The same seed gives the same number, from 0 up to but not including 1: the last shift leaves 53
// bits, which are divided by 2 to the 53rd. Seeds are rounded to steps of 1/1024 first.
double Scatter(double seed) {
  auto bits = static_cast<std::uint64_t>(std::llround(seed * 1024)) + 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return static_cast<double>((bits ^ bits >> 31) >> 11) / (1ull << 53);
}

struct Function {
  std::string_view name;
  // Call passes the first and the last argument, so a function of one gets the same value twice
  // and ignores the second.
  std::size_t arguments;
  double (*apply)(double, double);
};

constexpr Function kFunctions[] = {
    {"sin", 1, [](double a, double) { return std::sin(a * kDegree); }},
    {"cos", 1, [](double a, double) { return std::cos(a * kDegree); }},
    {"tan", 1, [](double a, double) { return std::tan(a * kDegree); }},
    {"atan2", 2, [](double y, double x) { return std::atan2(y, x) / kDegree; }},
    {"sqrt", 1, [](double a, double) { return std::sqrt(a); }},
    {"abs", 1, [](double a, double) { return std::abs(a); }},
    {"floor", 1, [](double a, double) { return std::floor(a); }},
    {"min", 2, [](double a, double b) { return std::min(a, b); }},
    {"max", 2, [](double a, double b) { return std::max(a, b); }},
    {"rand", 1, [](double a, double) { return Scatter(a); }},
};

// Works the text out while it reads it, from the loosest operator to the tightest.
class Calculator {
 public:
  Calculator(std::string_view text, const Scope& scope) : whole(text), rest(text), scope(scope) {}

  AssetJson Run() {
    AssetJson value = Choice();
    // Take("") succeeds on any text and is here to skip the spaces at the end.
    if (!Take("") || !rest.empty()) Fail("something is left over");
    return value;
  }

 private:
  AssetJson Choice() {
    AssetJson condition = Either();
    // With a = 0, "a == 0 ? 0 : 1 / a" still reads 1 / a to get past it, but Divisor doesn't fail
    // there and the result is dropped.
    if (!Take("?")) return condition;
    AssetJson yes = Branch(IsTrue(condition), &Calculator::Choice);
    Expect(":");
    AssetJson no = Branch(!IsTrue(condition), &Calculator::Choice);
    return IsTrue(condition) ? yes : no;
  }

  // `a || b` is a where that is true, so it also supplies a fallback.
  AssetJson Either() {
    AssetJson value = Both();
    while (Take("||")) {
      AssetJson other = Branch(!IsTrue(value), &Calculator::Both);
      if (!IsTrue(value)) value = std::move(other);
    }
    return value;
  }

  AssetJson Both() {
    AssetJson value = Comparison();
    while (Take("&&")) {
      AssetJson other = Branch(IsTrue(value), &Calculator::Comparison);
      if (IsTrue(value)) value = std::move(other);
    }
    return value;
  }

  AssetJson Comparison() {
    const AssetJson left = Sum();
    // The longer signs are tried before < and >, or "<=" would be read as "<" with a stray "=".
    // Equality takes values of any kind, while the ordering needs numbers.
    if (Take("==")) return left == Sum();
    if (Take("!=")) return left != Sum();
    if (Take("<=")) return Number(left) <= Number(Sum());
    if (Take(">=")) return Number(left) >= Number(Sum());
    if (Take("<")) return Number(left) < Number(Sum());
    if (Take(">")) return Number(left) > Number(Sum());
    return left;
  }

  AssetJson Sum() {
    for (AssetJson value = Product();;) {
      if (Take("+")) {
        const AssetJson right = Product();
        // One text is enough to join both sides. It goes from left to right, so 1 + 2 + 'a' gives
        // "3a".
        value = value.is_string() || right.is_string() ? AssetJson(AsText(value) + AsText(right))
                                                       : AssetJson(Number(value) + Number(right));
      } else if (Take("-")) {
        value = Number(value) - Number(Product());
      } else {
        return value;
      }
    }
  }

  AssetJson Product() {
    for (AssetJson value = Signed();;) {
      if (Take("*")) {
        value = Number(value) * Number(Signed());
      } else if (Take("/")) {
        value = Number(value) / Divisor();
      } else if (Take("%")) {
        value = std::fmod(Number(value), Divisor());
      } else {
        return value;
      }
    }
  }

  double Divisor() {
    const double divisor = Number(Signed());
    if (divisor == 0 && taken) Fail("a division by zero");
    return divisor;
  }

  // Parts bind tighter than the sign, so -a.x negates the x of a.
  AssetJson Signed() {
    if (Take("-")) return -Number(Signed());
    if (Take("!")) return !IsTrue(Signed());
    for (AssetJson value = Atom();;) {
      if (Take(".")) {
        value = Part(value, std::string(Name()));
      } else if (Take("[")) {
        value = Part(value, Choice());
        Expect("]");
      } else {
        return value;
      }
    }
  }

  // A key missing from an object gives null, so that || can supply a fallback. In a list, y means
  // index 1 and a number is the index itself, cut to a whole one. An unknown letter becomes a huge
  // index and fails the range check, which is worded so that NaN fails too.
  AssetJson Part(const AssetJson& value, const AssetJson& key) const {
    if (!taken) return {};
    if (value.is_object()) return value.value(AsText(key), AssetJson());
    const std::size_t axis = key.is_string() ? std::string_view("xyzw").find(AsText(key)) : 0;
    if (value.is_number() && key.is_string()) return value;  // one number stands for a whole vector
    const double index = key.is_string() ? static_cast<double>(axis) : Number(key);
    if (!value.is_array() || !(index >= 0 && index < static_cast<double>(value.size())))
      Fail("there is no part " + AsText(key));
    return value[static_cast<std::size_t>(index)];
  }

  AssetJson Atom() {
    if (Take("(")) {
      AssetJson value = Choice();
      Expect(")");
      return value;
    }
    if (Take("[")) return List("]");
    if (Take("'")) {
      const std::string text(rest.substr(0, rest.find('\'')));
      rest.remove_prefix(text.size());
      Expect("'");
      return text;
    }
    if (!rest.empty() && (std::isdigit(static_cast<unsigned char>(rest[0])) || rest[0] == '.')) {
      double number = 0;
      rest.remove_prefix(std::from_chars(rest.data(), rest.data() + rest.size(), number).ptr - rest.data());
      return number;
    }
    // The sign is optional, so $size and size mean the same.
    Take("$");
    const std::string_view name = Name();
    return Take("(") ? Call(name, List(")")) : Lookup(name);
  }

  AssetJson List(std::string_view close) {
    AssetJson items = AssetJson::array();
    while (!Take(close)) {
      if (!items.empty()) Expect(",");
      items.push_back(Choice());
    }
    return items;
  }

  AssetJson Call(std::string_view name, const AssetJson& arguments) const {
    if (name == "len" && arguments.size() == 1) return arguments[0].size();
    for (const Function& function : kFunctions) {
      if (function.name != name || function.arguments != arguments.size()) continue;
      return function.apply(Number(arguments.front()), Number(arguments.back()));
    }
    // Fails even in a branch that isn't taken, unlike a missing parameter.
    Fail(fmt::format("there is no function {} of {} arguments", name, arguments.size()));
  }

  AssetJson Lookup(std::string_view name) const {
    // Goes from the back, so that the names of an inner repeat hide those of an outer one.
    for (auto entry = scope.rbegin(); entry != scope.rend(); ++entry) {
      if (entry->first == name) return entry->second;
    }
    if (name == "true" || name == "false") return name == "true";
    if (name != "null" && taken) Fail(fmt::format("there is no parameter {}", name));
    return {};
  }

  // A branch that is not taken is read, but may hold things that can't be worked out.
  AssetJson Branch(bool isTaken, AssetJson (Calculator::*read)()) {
    // Inside a branch that isn't taken, nested branches stay untaken whatever their own condition
    // says.
    const bool outer = std::exchange(taken, taken && isTaken);
    AssetJson value = (this->*read)();
    taken = outer;
    return value;
  }

  double Number(const AssetJson& value) const {
    if (value.is_number()) return value;
    if (value.is_boolean()) return value.get<bool>();
    if (taken) Fail(value.dump() + " is no number");
    return 0;
  }

  std::string_view Name() {
    std::size_t length = 0;
    while (length < rest.size() && (std::isalnum(static_cast<unsigned char>(rest[length])) || rest[length] == '_'))
      ++length;
    if (length == 0) Fail("a name or a number is missing");
    return std::exchange(rest, rest.substr(length)).substr(0, length);
  }

  bool Take(std::string_view token) {
    while (rest.starts_with(' ')) rest.remove_prefix(1);
    if (!rest.starts_with(token)) return false;
    rest.remove_prefix(token.size());
    return true;
  }

  void Expect(std::string_view token) {
    if (!Take(token)) Fail(fmt::format("{} is missing", token));
  }

  [[noreturn]] void Fail(const std::string& problem) const {
    throw std::runtime_error(fmt::format("{} in \"{}\"", problem, whole));
  }

  std::string_view whole, rest;
  const Scope& scope;
  bool taken = true;
};

}  // namespace

AssetJson Evaluate(std::string_view expression, const Scope& scope) { return Calculator(expression, scope).Run(); }

// Null, 0, empty texts, empty lists and empty objects count as false. The text '0' is true.
bool IsTrue(const AssetJson& value) {
  if (value.is_boolean()) return value;
  if (value.is_number()) return value != 0;
  return value.is_string() ? !value.get_ref<const std::string&>().empty() : !value.empty();
}

std::string AsText(const AssetJson& value) {
  if (value.is_string()) return value;
  // Nine digits hide the rounding of doubles: 0.1 + 0.2 becomes "0.3", and 3.0 becomes "3".
  return value.is_number() ? fmt::format("{:.9g}", value.get<double>()) : value.dump();
}
