/*
 * Finds, reads and lists assets, from the disk or from texts supplied in memory, which win over a
 * file of the same path. Exists and ReadText ask Provided first and then look under Root. What is
 * supplied is shared between threads behind one mutex, and each change to it raises the
 * generation.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

namespace Assets {
namespace {

std::mutex mutex;  // scenes are read in the background
std::map<std::string, std::string, std::less<>> provided;
std::atomic<std::uint64_t> generation = 0;

// Returns a copy made under the lock, so the text stays good when another thread changes the map.
std::optional<std::string> Provided(std::string_view path) {
  const std::lock_guard lock(mutex);
  const auto found = provided.find(path);
  return found == provided.end() ? std::nullopt : std::optional(found->second);
}

// Some names are put together from what a server sent.
bool StaysInside(std::string_view path) { return !path.starts_with('/') && path.find("..") == path.npos; }

}  // namespace

const std::filesystem::path& BuiltRoot() {
  static const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return folder;
}

const std::filesystem::path& Root() {
  static const std::filesystem::path folder = BuiltRoot() / "assets";
  return folder;
}

bool Exists(std::string_view path) {
  std::error_code error;
  return Provided(path) || (StaysInside(path) && std::filesystem::is_regular_file(Root() / path, error));
}

std::optional<std::string> ReadText(std::string_view path) {
  if (auto text = Provided(path)) return text;
  // Exists also turns down paths that would lead out of the folder.
  if (!Exists(path)) return std::nullopt;
  std::ostringstream text;
  text << std::ifstream(Root() / path, std::ios::binary).rdbuf();
  return std::move(text).str();
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
  std::vector<std::string> names;
  const auto add = [&](std::string_view path) {
    if (path.ends_with(extension)) names.emplace_back(path.substr(0, path.size() - extension.size()));
  };
  std::error_code error;
  // A folder that can't be opened sets the error and gives no entries, so only supplied names
  // remain.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Root() / folder, error)) {
    add(entry.path().lexically_relative(Root()).native());
  }
  const std::lock_guard lock(mutex);
  for (const auto& [path, text] : provided) {
    if (path.starts_with(std::string(folder) + "/")) add(path);
  }
  // A path both on the disk and supplied comes up twice, and unique only drops neighbours, hence
  // the sorting first.
  std::ranges::sort(names);
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

void Provide(std::string path, std::string text) {
  const std::lock_guard lock(mutex);
  provided[std::move(path)] = std::move(text);
  ++generation;
}

void ForgetProvided() {
  const std::lock_guard lock(mutex);
  // With nothing supplied the generation stays, so tables aren't looked through for no reason.
  if (provided.empty()) return;
  provided.clear();
  ++generation;
}

bool IsProvided(std::string_view path) { return Provided(path).has_value(); }

std::uint64_t Generation() { return generation; }

}  // namespace Assets
