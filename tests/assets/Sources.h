#pragma once
// The game's own source files and asset files as text, for the checks that look for every text and sound that they can
// ask for, and the little parsing those checks share.

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"

namespace Sources {

struct File {
  std::string name;  // relative to the repository, "src/play/shot/Ball.cpp"
  std::string text;
};

// Every file under the repository's `folder` whose extension is one of `extensions`, sorted by name.
inline std::vector<File> Under(const std::string& folder, const std::vector<std::string>& extensions) {
  const std::filesystem::path repository = canonical(Assets::Root()).parent_path();
  std::vector<File> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(repository / folder)) {
    if (std::ranges::find(extensions, entry.path().extension().string()) == extensions.end()) continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    files.push_back({relative(entry.path(), repository).string(), text.str()});
  }
  std::ranges::sort(files, {}, &File::name);
  return files;
}

// The code of the game itself, not of its stand-in servers, which ask for no text and play no sound.
inline std::vector<File> GameCode() {
  std::vector<File> files = Under("src", {".cpp", ".h"});
  std::erase_if(files, [](const File& file) { return file.name.starts_with("src/localserver/"); });
  return files;
}

// Where the literal that opens at `at` ends (its closing quote), or npos: "a\"b", 'x', R"(a"b)".
inline std::size_t EndOfLiteral(const std::string& text, std::size_t at) {
  const char quote = text[at];
  if (quote == '"' && at > 0 && text[at - 1] == 'R') {
    const std::size_t open = text.find('(', at);
    if (open == std::string::npos) return open;
    const std::size_t close = text.find(")" + text.substr(at + 1, open - at - 1) + "\"", open);
    return close == std::string::npos ? close : close + open - at;
  }
  for (std::size_t end = at + 1; end < text.size(); ++end) {
    if (text[end] == '\\')
      ++end;
    else if (text[end] == quote)
      return end;
  }
  return std::string::npos;
}

// The arguments of the call whose opening bracket is at `open`, split at the commas that belong to it.
inline std::vector<std::string> Arguments(const std::string& text, std::size_t open) {
  std::vector<std::string> arguments(1);
  int depth = 0;
  for (std::size_t at = open + 1; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '"' || c == '\'') {  // a literal's commas and brackets are its own
      const std::size_t end = EndOfLiteral(text, at);
      if (end == std::string::npos) break;
      arguments.back() += text.substr(at, end - at + 1);
      at = end;
      continue;
    }
    if (depth == 0 && (c == ')' || c == '}' || c == ']')) break;
    if (depth == 0 && c == ',') {
      arguments.emplace_back();
      continue;
    }
    depth += (c == '(' || c == '{' || c == '[') - (c == ')' || c == '}' || c == ']');
    arguments.back() += c;
  }
  return arguments;
}

// The literals that an argument can be: "a", or either side of `flag ? "a" : "b"`. None for anything else.
inline std::vector<std::string> LiteralsOf(const std::string& argument) {
  static const std::regex kLiteral(R"re(^\s*"(\w+)"\s*$)re"), kChoice(R"re(^[^"?]*\?\s*"(\w+)"\s*:\s*"(\w+)"\s*$)re");
  std::smatch match;
  if (std::regex_match(argument, match, kLiteral)) return {match.str(1)};
  if (std::regex_match(argument, match, kChoice)) return {match.str(1), match.str(2)};
  return {};
}

// Line number of an offset, for messages.
inline int LineOf(const std::string& text, std::size_t offset) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

}  // namespace Sources
