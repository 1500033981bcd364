#pragma once
// The files that ship with the game. Paths are relative to assets/, which the build links beside the programs.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A damaged asset. The message names the file, and the node where there is one.
struct AssetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

namespace Assets {

const std::filesystem::path& Root();
const std::filesystem::path& BuiltRoot();  // the programs' folder; the build draws assets/art/*.svg to art/ in it

bool Exists(std::string_view path);
std::optional<std::string> ReadText(std::string_view path);
// Every file of that kind under a folder, sorted, without the extension: "scenes/Boot".
std::vector<std::string> List(std::string_view folder, std::string_view extension);

// Lets tests and tools supply a file that is not on the disk, until they forget what they supplied.
void Provide(std::string path, std::string text);
void ForgetProvided();
bool IsProvided(std::string_view path);
// Counts the changes to what is supplied, so that a table read once knows when to read it again.
std::uint64_t Generation();

}  // namespace Assets
