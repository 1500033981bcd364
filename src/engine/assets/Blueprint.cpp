/*
 * Turns asset files into trees of Blueprint nodes and keeps the results in one library. Of and
 * OfText go through Remembered to ReadFile, which fills in the parameters and has ReadNode build
 * the tree: ReadBase reads the template that a node is based on, and Lay puts the node's own keys,
 * children and overrides on top. Table fills in and styles plain data without making nodes.
 * Remembered and Table hold the library's mutex while they read, which RawFile relies on when it
 * adds to the files.
 */
#include "engine/assets/Blueprint.h"

#include <fmt/format.h>

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/assets/Parameters.h"

namespace {

constexpr int kDeepestNesting = 40;  // beyond this a template or style must contain itself

// Never destroyed: a background load may still be reading when the process ends.
struct Library {
  std::recursive_mutex mutex;
  std::map<std::string, std::string> templatePaths;
  // Pointers and references to entries are given out, which works because a map leaves its entries
  // in place when others are added. Only tables follow changes in what is supplied.
  std::map<std::string, AssetJson> files, tables, styles;
  std::map<std::string, Blueprint> blueprints;
  // Tables read from what a test supplied go when what is supplied changes. They stay in memory, since values read
  // from them may still point into them.
  std::set<std::string> suppliedTables;
  std::vector<std::map<std::string, AssetJson>::node_type> retired;
  std::uint64_t generation = 0;
};

AssetJson Parse(const std::string& text, const std::string& file) {
  try {
    return AssetJson::parse(text, nullptr, true, true);
  } catch (const AssetJson::exception& error) {
    throw AssetError(fmt::format("{}: {}", file, error.what()));
  }
}

// "templates/ui/Button" gives "Button". Without a slash, npos + 1 wraps round to 0 and the whole
// text stays.
std::string Stem(const std::string& path) { return path.substr(path.rfind('/') + 1); }

std::unique_ptr<Library> ReadLibrary() {
  auto library = std::make_unique<Library>();
  for (const std::string& path : Assets::List("templates", ".json")) {
    const auto [entry, isNew] = library->templatePaths.emplace(Stem(path), path);
    if (!isNew) throw AssetError(fmt::format("{}.json has the same name as {}.json", path, entry->second));
  }
  for (const std::string& path : Assets::List("styles", ".json")) {
    const AssetJson styles = Parse(*Assets::ReadText(path + ".json"), path + ".json");
    for (const auto& [name, style] : styles.items()) {
      if (!library->styles.emplace(name, style).second) throw AssetError(path + ".json: a second style " + name);
    }
  }
  return library;
}

Library& TheLibrary() {
  static Library& library = *ReadLibrary().release();
  return library;
}

// "scenes/Boot" has a slash and is taken as a path; a bare "Button" is looked up among the
// templates, whatever subfolder it lies in. An unknown name still gives a path right under
// templates/, for the error to report. The mutex isn't needed, as templatePaths stays as
// ReadLibrary filled it.
std::string FileOf(const std::string& name) {
  if (name.find('/') != std::string::npos) return name + ".json";
  const auto found = TheLibrary().templatePaths.find(name);
  return (found == TheLibrary().templatePaths.end() ? "templates/" + name : found->second) + ".json";
}

const AssetJson* RawFile(const std::string& file) {
  auto& files = TheLibrary().files;
  if (const auto found = files.find(file); found != files.end()) return &found->second;
  const std::optional<std::string> text = Assets::ReadText(file);
  return text ? &(files[file] = Parse(*text, file)) : nullptr;
}

// Merges objects key by key, while a null takes the key away and anything else replaces it. Laying
// {"a": {"y": null, "z": 3}} over {"a": {"x": 1, "y": 2}} leaves {"a": {"x": 1, "z": 3}}. An
// object with a template is a node of its own and replaces the old value whole.
void LayOver(AssetJson& base, const AssetJson& patch) {
  for (const auto& [key, value] : patch.items()) {
    const auto old = base.find(key);
    if (value.is_null()) {
      base.erase(key);
    } else if (value.is_object() && !value.contains("template")) {
      // Starts from an empty object rather than copying the patch, so that nulls inside it are
      // dropped and don't end up as values.
      if (old == base.end() || !old->is_object()) base[key] = AssetJson::object();
      LayOver(base[key], value);
    } else {
      base[key] = value;
    }
  }
}

// Puts an object's own styles beneath it. Its nulls stay, since they may yet take a template's keys away.
void ApplyOwnStyles(AssetJson& object, int depth = 0) {
  const auto found = object.find("style");
  if (found == object.end()) return;
  if (depth > kDeepestNesting) throw std::runtime_error("a style contains itself");
  AssetJson merged = AssetJson::object();
  // Later styles win over earlier ones, and the object's own keys over them all, because update
  // overwrites what is there.
  for (const AssetJson& name : found->is_array() ? *found : AssetJson::array({*found})) {
    if (name.is_null()) continue;
    const auto known = TheLibrary().styles.find(name.get<std::string>());
    if (known == TheLibrary().styles.end()) throw std::runtime_error("there is no style " + name.dump());
    AssetJson style = known->second;
    ApplyOwnStyles(style, depth + 1);
    merged.update(style, true);
  }
  object.erase("style");
  merged.update(object, true);
  object = std::move(merged);
}

void ApplyStyles(AssetJson& json) {
  if (json.is_object()) {
    if (json.contains("template")) return;  // a node in a field is worked out when it is made
    ApplyOwnStyles(json);
  }
  if (!json.is_structured()) return;
  for (AssetJson& inner : json) ApplyStyles(inner);
}

// A file whose root is another template takes that one's parameters too.
void HandOnArguments(AssetJson& instance, AssetJson& root) {
  // Moves arguments that this file doesn't declare, but a template further down does, onto its
  // root node. ReadBase then passes them on as arguments. One meant for a deeper template travels
  // a level at a time, as each ReadFile comes through here again.
  const AssetJson* base = &root;
  for (int depth = 0; depth < kDeepestNesting && base->contains("template"); ++depth) {
    base = RawFile(FileOf((*base)["template"]));
    if (!base) return;
    if (!base->contains("params")) continue;
    for (const auto& [name, fallback] : (*base)["params"].items()) {
      if (!instance.contains(name)) continue;
      root[name] = std::move(instance[name]);
      instance.erase(name);
    }
  }
}

}  // namespace

// One reader serves one file. A template met on the way gets a reader of its own through ReadFile,
// one level deeper.
class BlueprintReader {
 public:
  // A whole file, with the arguments that an instance of it gives; those are taken out of `instance`.
  static Blueprint ReadFile(const AssetJson& raw, const std::string& file, AssetJson& instance, int depth) {
    AssetJson node;
    try {
      if (depth > kDeepestNesting) throw std::runtime_error("a template contains itself");
      node = FillParameters(raw, instance);
      HandOnArguments(instance, node);
    } catch (const std::exception& error) {
      throw AssetError(fmt::format("{}: {}", file, error.what()));
    }
    // Asked before the node is moved away. A root without a name is called after its file, "Boot"
    // for scenes/Boot.json, and not after the template it is based on.
    const bool named = node.contains("name");
    Blueprint blueprint = BlueprintReader(file, depth).ReadNode(std::move(node), "");
    if (!named && file.ends_with(".json")) blueprint.name = Stem(file.substr(0, file.rfind('.')));
    return blueprint;
  }

 private:
  BlueprintReader(const std::string& file, int depth) : file(file), depth(depth) {}

  Blueprint ReadNode(AssetJson node, const std::string& parentPath) {
    std::string path = parentPath + "/";
    try {
      if (!node.is_object()) throw std::runtime_error("a node has to be an object");
      path += node.value("name", node.value("template", "(unnamed)"));
      Blueprint blueprint = ReadBase(node);
      // A template's slot is for its user. It is handed on only by a file whose root is that template.
      Lay(blueprint, std::move(node), path, parentPath.empty());
      return blueprint;
    } catch (const AssetError& inner) {
      // An error that already begins with this file has its node path, so outer nodes let it
      // through. One from a template's file gets this file and node put in front, which shows the
      // way to the mistake.
      if (std::string_view(inner.what()).starts_with(file)) throw;
      throw AssetError(fmt::format("{}: {}: {}", file, path, inner.what()));
    } catch (const std::exception& error) {
      throw AssetError(fmt::format("{}: {}: {}", file, path, error.what()));
    }
  }

  Blueprint ReadBase(AssetJson& node) const {
    if (!node.contains("template")) ApplyOwnStyles(node);
    // Asked again, since a style may have brought a template.
    if (!node.contains("template")) {
      Blueprint empty;
      empty.keys = std::make_shared<AssetJson>(AssetJson::object());
      return empty;
    }
    const std::string name = node["template"];
    const std::string templateFile = FileOf(name);
    const AssetJson* raw = RawFile(templateFile);
    if (!raw) throw std::runtime_error("there is no template " + name);
    node.erase("template");
    // Styles go in before the template is read, because they may supply its arguments. If the
    // template declares a parameter called style, the key is an argument instead and has to stay.
    if (!raw->contains("params") || !(*raw)["params"].contains("style")) ApplyOwnStyles(node);
    // Reads the template afresh instead of copying a remembered blueprint: copies share their
    // keys, and Lay changes those in place.
    return ReadFile(*raw, templateFile, node, depth + 1);
  }

  void Lay(Blueprint& blueprint, AssetJson node, const std::string& path, bool keepSlot) {
    // Needed for patches from Override, which come here without passing through ReadBase.
    ApplyOwnStyles(node);
    const auto take = [&node](const char* key) {
      AssetJson value;
      if (const auto found = node.find(key); found != node.end()) {
        value = std::move(*found);
        node.erase(found);
      }
      return value;
    };
    AssetJson children = take("children"), overrides = take("override");
    const AssetJson name = take("name"), slot = take("slot");

    blueprint.file = file;
    if (!name.is_null()) blueprint.name = name;
    for (AssetJson& value : node) ApplyStyles(value);
    LayOver(*blueprint.keys, node);

    // Looked for before the new children are read, so that a slot they bring isn't taken for the
    // template's. With a slot in "Body", the children end up inside Body; without one they go
    // under the node itself.
    Blueprint* inherited = Search(blueprint, [](const Blueprint& at) { return at.isSlot; });
    std::vector<Blueprint> added;
    for (AssetJson& child : children) added.push_back(ReadNode(std::move(child), path));
    const bool bringsSlot = slot == true || std::ranges::any_of(added, [](Blueprint& child) {
                              return Search(child, [](const Blueprint& at) { return at.isSlot; });
                            });
    // Closing the old slot leaves the one brought by the new children as the place for the next
    // user's children.
    if (inherited && (bringsSlot || !keepSlot)) inherited->isSlot = false;
    std::ranges::move(added, std::back_inserter((inherited ? *inherited : blueprint).children));
    if (slot == true) blueprint.isSlot = true;

    for (auto& [target, patch] : overrides.items()) Override(blueprint, target, std::move(patch), path);
  }

  // Each step finds the nearest node of that name at any depth below the last one, so "Row/Label"
  // may leave out the nodes between. An empty target means the root itself. Lay calls this last,
  // so that children just added can be overridden too.
  void Override(Blueprint& root, const std::string& target, AssetJson patch, const std::string& path) {
    Blueprint* at = &root;
    Blueprint* parent = nullptr;
    for (const auto& step : std::filesystem::path(target)) {
      const auto isNamed = [&step](const Blueprint& child) { return child.name == step.native(); };
      parent =
          Search(*at, [&](const Blueprint& candidate) { return std::ranges::any_of(candidate.children, isNamed); });
      if (!parent) throw std::runtime_error("there is no " + target + " to override");
      at = &*std::ranges::find_if(parent->children, isNamed);
    }
    if (!patch.is_null()) return Lay(*at, std::move(patch), path + "/" + target, true);
    // A null patch removes the node. It lies in its parent's vector, so the pointer difference is
    // its index.
    if (parent) parent->children.erase(parent->children.begin() + (at - parent->children.data()));
  }

  // The nearest one, beginning with the root itself.
  template <class Predicate>
  static Blueprint* Search(Blueprint& root, Predicate matches) {
    // These pointers lead into the children's vectors and hold only until one of those grows or
    // shrinks.
    std::vector<Blueprint*> queue{&root};
    for (std::size_t i = 0; i < queue.size(); ++i) {
      if (matches(*queue[i])) return queue[i];
      for (Blueprint& child : queue[i]->children) queue.push_back(&child);
    }
    return nullptr;
  }

  const std::string& file;
  int depth;
};

namespace {

// The key is the file for Of and the whole text for OfText. If reading throws, nothing is stored
// and the next call tries again.
template <class Source>
const Blueprint& Remembered(const std::string& key, const std::string& file, Source source) {
  const std::lock_guard lock(TheLibrary().mutex);
  auto& blueprints = TheLibrary().blueprints;
  if (const auto found = blueprints.find(key); found != blueprints.end()) return found->second;
  AssetJson noArguments = AssetJson::object();
  return blueprints.emplace(key, BlueprintReader::ReadFile(source(), file, noArguments, 0)).first->second;
}

}  // namespace

bool Blueprint::Exists(const std::string& templateName) { return Assets::Exists(FileOf(templateName)); }

const Blueprint& Blueprint::Of(const std::string& templateName) {
  const std::string file = FileOf(templateName);
  return Remembered(file, file, [&]() -> const AssetJson& {
    if (const AssetJson* raw = RawFile(file)) return *raw;
    throw AssetError(file + ": there is no such file");
  });
}

const Blueprint& Blueprint::OfText(const std::string& json, const std::string& file) {
  return Remembered(json, file, [&] { return Parse(json, file); });
}

const std::pair<const std::string, AssetJson>* Blueprint::Table(const std::string& path) {
  const std::lock_guard lock(TheLibrary().mutex);
  const std::string file = path + ".json";
  Library& library = TheLibrary();
  auto& tables = library.tables;
  // Retires tables that were read from supplied text, and also those read from the disk that a
  // supplied text now replaces. Both are then read again when next asked for.
  if (const std::uint64_t now = Assets::Generation(); now != library.generation) {
    library.generation = now;
    std::set<std::string> stale = std::exchange(library.suppliedTables, {});
    for (const auto& [name, table] : tables) {
      if (Assets::IsProvided(name)) stale.insert(name);
    }
    for (const std::string& name : stale) {
      // extract takes the entry out without moving it in memory, so pointers from earlier calls
      // still hold.
      if (tables.contains(name)) library.retired.push_back(tables.extract(name));
    }
  }
  if (const auto found = tables.find(file); found != tables.end()) return &*found;
  const std::optional<std::string> text = Assets::ReadText(file);
  if (!text) return nullptr;
  if (Assets::IsProvided(file)) library.suppliedTables.insert(file);
  const AssetJson raw = Parse(*text, file);
  try {
    AssetJson noArguments = AssetJson::object();
    AssetJson table = FillParameters(raw, noArguments);
    ApplyStyles(table);
    return &*tables.emplace(file, std::move(table)).first;
  } catch (const std::exception& error) {
    throw AssetError(fmt::format("{}: {}", file, error.what()));
  }
}
