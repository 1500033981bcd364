/*
 * Reads typed values out of parsed asset JSON and turns a mismatch into an AssetError that tells
 * where it is. A Value borrows the JSON and the file name, and carries an owner node and a dotted
 * field path. Items, Members and Member step inwards through Inner, which extends that path. The
 * typed readings check the JSON's type first and end in Fail when it does not fit. At makes values
 * for nodes that were found rather than written, and AsNode returns those without a search.
 */
#include "engine/assets/Value.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/Blueprint.h"
#include "engine/scene/Builder.h"
#include "engine/scene/NodeSearch.h"

namespace {

// The text has to be '#' with six or eight hex digits. Comparing the end pointer rejects one that
// stops early, such as "#12g456".
std::optional<Color> HexColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  unsigned bits = 0;
  if (std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr != text.data() + text.size())
    return std::nullopt;
  // With eight digits the lowest byte is the alpha: "#ff000080" gives Hex(0xff0000, 128 / 255),
  // about half opaque.
  return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, (bits & 255) / 255.f);
}

std::optional<Color> NamedColor(const std::string& name) {
  // Looked up at the first call only, so a palette that is absent then counts as absent from there
  // on.
  static const auto* palette = Blueprint::Table("palette");
  if (!palette || !palette->second.contains(name)) return std::nullopt;
  // An entry is read like a colour anywhere else, so it may name another entry. Passing the
  // palette's own file makes a mistake in it point there.
  return Value(palette->second[name], palette->first).AsColor();
}

}  // namespace

Value::Value(const AssetJson& json, const std::string& file, Node* owner, std::string field)
    : json(&json), file(&file), owner(owner), field(std::move(field)) {}

std::optional<Value> Value::OfFile(const std::string& path) {
  const auto* table = Blueprint::Table(path);
  return table ? std::optional(Value(table->second, table->first)) : std::nullopt;
}

bool Value::IsNull() const { return json->is_null(); }
bool Value::IsBool() const { return json->is_boolean(); }
bool Value::IsNumber() const { return json->is_number(); }
bool Value::IsString() const { return json->is_string(); }
bool Value::IsList() const { return json->is_array(); }
bool Value::IsObject() const { return json->is_object(); }

bool Value::Bool() const {
  if (!IsBool()) Fail("has to be true or false");
  return json->get<bool>();
}

double Value::Number() const {
  if (!IsNumber()) Fail("has to be a number");
  return json->get<double>();
}

const std::string& Value::String() const {
  if (!IsString()) Fail("has to be a text");
  return json->get_ref<const std::string&>();
}

int Value::Choice(std::span<const char* const> names) const {
  for (int i = 0; i < std::ssize(names); ++i) {
    // A number is compared with the index, a text with the name, and other types fail inside
    // String(). A number out of range reaches the Fail below.
    if (IsNumber() ? Int() == i : String() == names[i]) return i;
  }
  Fail(fmt::format("has to be one of {}", fmt::join(names, ", ")));
}

namespace {

// `vector` brings the defaults, and a list shorter than `most` leaves its last parts untouched.
// With AsVec3(5), [1, 2] becomes (1, 2, 5), while the single number 3 becomes (3, 3, 3).
Vec4 ReadVector(const Value& value, std::size_t least, std::size_t most, Vec4 vector) {
  if (value.IsNumber()) return Vec4(value.Float());
  const AssetJson& parts = value.Json();
  if (!value.IsList() || parts.size() < least || parts.size() > most) value.Fail(fmt::format("needs {} numbers", most));
  for (int i = 0; i < std::ssize(parts); ++i) {
    if (!parts[i].is_number()) value.Fail(parts[i].dump() + " is no number");
    vector[i] = parts[i].get<float>();
  }
  return vector;
}

}  // namespace

Vec2 Value::AsVec2() const { return Vec2(ReadVector(*this, 2, 2, Vec4(0))); }
Vec3 Value::AsVec3(float z) const { return Vec3(ReadVector(*this, 2, 3, Vec4(z))); }
Vec4 Value::AsVec4() const { return ReadVector(*this, 4, 4, Vec4(0)); }

Color Value::AsColor() const {
  if (IsList()) {
    // Starting from ones makes [r, g, b] opaque.
    const Vec4 parts = ReadVector(*this, 3, 4, Vec4(1));
    return {parts.r, parts.g, parts.b, parts.a};
  }
  const std::size_t slash = String().find('/');
  const std::string name = String().substr(0, slash);
  std::optional<Color> color = name.starts_with('#') ? HexColor(name) : NamedColor(name);
  if (!color) Fail("there is no colour " + name);
  // "ink/0.5" has found "ink" by now and gets 0.5 as its alpha. If no number follows the slash,
  // from_chars leaves the alpha as it was.
  if (slash != std::string::npos) std::from_chars(&String()[slash + 1], String().data() + String().size(), color->a);
  return *color;
}

// A value made by At has its node already, and a written null means no node. Only a text is
// searched for.
Node* Value::AsNode() const { return target || IsNull() ? target : FindReference(*this, String()); }

// A path may name a control and mean a part of it, such as a button's label.
Component* Value::AsComponent(const std::type_info& type, bool (*matches)(Component&)) const {
  Node* named = AsNode();
  if (!named) return nullptr;
  Component* found = nullptr;
  FindNearest({named}, [&](const Node& node) {
    for (const auto& component : node.AllComponents()) {
      // `!found` keeps the first match when a node has several.
      if (!found && matches(*component)) found = component.get();
    }
    return found != nullptr;
  });
  if (!found) Fail(fmt::format("{} has no {}", named->Path(), Components::NameOf(type)));
  return found;
}

std::vector<Value> Value::Items() const {
  std::vector<Value> items;
  // The star is cut off and the rest looked up as a node, whose children become the items. Without
  // such a node the list is empty.
  if (IsString() && String().ends_with('*')) {
    const Node* parent = FindReference(*this, std::string_view(String()).substr(0, String().size() - 1));
    for (Node* child : parent ? parent->Children() : std::vector<Node*>()) items.push_back(At(child, child->name));
    return items;
  }
  if (!IsList()) Fail("has to be a list");
  items.reserve(json->size());
  // The size before the push is the item's index, so the third item of "rows" is reported as
  // "rows.2".
  for (const AssetJson& item : *json) items.push_back(Inner(item, std::to_string(items.size())));
  return items;
}

std::vector<std::pair<std::string, Value>> Value::Members() const {
  if (!IsObject()) Fail("has to be an object");
  std::vector<std::pair<std::string, Value>> members;
  members.reserve(json->size());
  // Iterating the underlying object_t gives pairs of key and value; iterating the JSON itself
  // would give the values alone.
  for (const auto& [key, member] : json->get_ref<const AssetJson::object_t&>())
    members.emplace_back(key, Inner(member, key));
  return members;
}

std::optional<Value> Value::Member(const std::string& key) const {
  if (!IsObject()) Fail("has to be an object");
  const auto found = json->find(key);
  // An absent key gives nullopt, but a key written as null gives a Value whose IsNull() is true.
  return found == json->end() ? std::nullopt : std::optional(Inner(*found, key));
}

// What is found for a struct is read as an empty object, whose references are then looked for beneath that node.
Value Value::At(Node* found, std::string_view name) const {
  // Static, because a Value only points at its JSON and would dangle with a local one.
  static const AssetJson kEmpty = AssetJson::object();
  Value value = Inner(kEmpty, name);
  // Inner has passed on this value's owner, so it is replaced afterwards: paths now start at
  // `found`, and so do the messages of Fail.
  value.target = value.owner = found;
  return value;
}

Value Value::Inner(const AssetJson& inner, std::string_view key) const {
  return Value(inner, *file, owner, field.empty() ? std::string(key) : field + "." + std::string(key));
}

void Value::Fail(const std::string& problem) const {
  // Reads as file, node path, field and problem, leaving out the node or the field when there is
  // none.
  throw AssetError(*file + ": " + (owner ? owner->Path() + ": " : "") + (field.empty() ? "" : field + ": ") + problem);
}
