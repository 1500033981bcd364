#include "services/Links.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/Desktop.h"

namespace {

constexpr const char* kSchemes[] = {"https://", "http://", "mailto:", "market://"};

constexpr char kFallbackLanguage[] = "EN";

Links::Opener chosenOpener;

// The desktop's link handler answers before it has shown anything, and on a machine without one nothing opens at all:
// the log says what the game handed over.
bool Deliver(const std::string& url) {
  Log::Debug("Opening {}", url);
  return chosenOpener ? chosenOpener(url) : Desktop::OpenUrl(url);
}

// Every byte but the unreserved ones and the slashes is escaped, so that no name of a folder can end the address.
std::string FileUrl(const std::filesystem::path& file) {
  std::string url = "file://";
  for (const unsigned char byte : std::filesystem::absolute(file).lexically_normal().string()) {
    const bool plain = std::isalnum(byte) || byte == '/' || byte == '-' || byte == '_' || byte == '.' || byte == '~';
    url += plain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
  }
  return url;
}

// The page's name comes from the app's settings and the language from the player's, but a stored setting may take the
// place of either: the file stays inside assets/.
bool StaysInAssets(const std::string& file) {
  const std::filesystem::path path(file);
  return path.is_relative() && std::ranges::none_of(path, [](const auto& part) { return part == ".."; });
}

}  // namespace

bool Links::Open(const std::string& url) {
  const bool allowed = std::ranges::any_of(kSchemes, [&url](const char* scheme) { return url.starts_with(scheme); });
  const bool opened = allowed && Deliver(url);
  if (!opened) Log::Warning("Cannot open {}", url);
  return opened;
}

bool Links::OpenPage(const std::string& page, const std::string& code) {
  if (page.find(':') != std::string::npos) return Open(page);
  for (const std::string& language : {code, std::string(kFallbackLanguage)}) {
    const std::string file = page + "." + language + ".html";
    if (!StaysInAssets(file) || !Assets::Exists(file)) continue;
    if (Deliver(FileUrl(Assets::Root() / file))) return true;
    break;
  }
  Log::Warning("Cannot open the page {}", page);
  return false;
}

void Links::SetOpener(Opener opener) { chosenOpener = std::move(opener); }
