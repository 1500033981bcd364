/*
 * Replaces the expressions in a parsed file with their values and writes out its repeated items.
 * FillParameters starts the scope from the declared parameters, then Fill goes down through
 * objects, lists and texts. The scope is used as a stack, to which Append adds the names of one
 * round and from which it takes them off again.
 */
#include "engine/assets/Parameters.h"

#include <algorithm>

namespace {

constexpr int kMostRepeats = 10000;

AssetJson Fill(const AssetJson& json, Scope& scope);

AssetJson FillText(const std::string& text, const Scope& scope) {
  // A text that is one whole expression keeps the type of its value: with size 3, "$size" gives
  // the number 3, but "${size} px" the text "3 px". "$5" stays as it is, since a letter has to
  // follow.
  const bool isName = text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]));
  if (isName || (text.size() > 1 && text[0] == '=')) return Evaluate(std::string_view(text).substr(1), scope);

  std::string filled;
  std::size_t done = 0;
  for (std::size_t open; (open = text.find("${", done)) != text.npos;) {
    const std::size_t close = text.find('}', open);
    if (close == text.npos) throw std::runtime_error("a brace is not closed in " + text);
    filled.append(text, done, open - done);
    filled += AsText(Evaluate(std::string_view(text).substr(open + 2, close - open - 2), scope));
    done = close + 1;
  }
  return filled.append(text, done);
}

AssetJson FillObject(const AssetJson& object, Scope& scope, std::initializer_list<std::string_view> skipped) {
  AssetJson filled = AssetJson::object();
  auto& members = filled.get_ref<AssetJson::object_t&>();
  members.reserve(object.size());  // growing would copy every member, with all that is inside it
  for (const auto& [key, value] : object.get_ref<const AssetJson::object_t&>()) {
    if (std::ranges::find(skipped, key) != skipped.end()) continue;
    AssetJson member = Fill(value, scope);
    // A value that comes out as null leaves its key out. A null written in the file stays, since
    // it may take away a template's key.
    if (!member.is_null() || value.is_null()) members.emplace_back(key, std::move(member));
  }
  return filled;
}

// The condition is worked out first, so an unwanted item may hold expressions that would fail.
void AppendIfWanted(const AssetJson& item, Scope& scope, AssetJson& list) {
  if (item.contains("if") && !IsTrue(Fill(item["if"], scope))) return;
  list.push_back(FillObject(item, scope, {"if", "repeat", "each", "as"}));
}

void Append(const AssetJson& item, Scope& scope, AssetJson& list) {
  if (!item.is_object()) return list.push_back(Fill(item, scope));
  const bool hasEach = item.contains("each");
  if (!hasEach && !item.contains("repeat")) return AppendIfWanted(item, scope, list);

  const AssetJson source = Fill(item[hasEach ? "each" : "repeat"], scope);
  const int count = hasEach ? static_cast<int>(source.size()) : source.get<int>();
  if (count > kMostRepeats) throw std::runtime_error("too many repeats");
  const std::size_t outer = scope.size();
  for (int i = 0; i < count; ++i) {
    scope.emplace_back(item.value("as", "i"), i);
    if (hasEach) scope.emplace_back("item", source.at(i));
    if (hasEach && source[i].is_object()) {
      // Added last, so a member called i or item hides the name set above.
      for (const auto& [key, value] : source[i].items()) scope.emplace_back(key, value);
    }
    AppendIfWanted(item, scope, list);
    scope.resize(outer);
  }
}

AssetJson Fill(const AssetJson& json, Scope& scope) {
  if (json.is_string()) return FillText(json.get_ref<const std::string&>(), scope);
  if (json.is_object()) return FillObject(json, scope, {});
  if (!json.is_array()) return json;
  AssetJson list = AssetJson::array();
  for (const AssetJson& item : json) Append(item, scope, list);
  return list;
}

}  // namespace

AssetJson FillParameters(const AssetJson& file, AssetJson& instance) {
  Scope scope;
  if (!file.is_object()) return Fill(file, scope);
  if (const auto params = file.find("params"); params != file.end()) {
    for (const auto& [name, fallback] : params->items()) {
      const auto given = instance.find(name);
      // A fallback can use the parameters declared before it, and is worked out only when no
      // argument is given. Arguments are used as they come and taken out of the instance, which
      // keeps just its other keys.
      scope.emplace_back(name, given == instance.end() ? Fill(fallback, scope) : std::move(*given));
      instance.erase(name);
    }
  }
  return FillObject(file, scope, {"params"});
}
