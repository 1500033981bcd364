#include "services/Links.h"

#include "engine/core/Log.h"
#include "engine/platform/Desktop.h"
#include "services/Settings.h"

namespace {

constexpr const char* kSchemes[] = {"https://", "http://", "mailto:", "market://"};

Links::Opener chosenOpener;

}  // namespace

bool Links::Open(const std::string& url) {
  const bool allowed = std::ranges::any_of(kSchemes, [&url](const char* scheme) { return url.starts_with(scheme); });
  const bool opened = allowed && (chosenOpener ? chosenOpener(url) : Desktop::OpenUrl(url));
  if (!opened) Log::Warning("Cannot open {}", url);
  return opened;
}

void Links::SetOpener(Opener opener) { chosenOpener = std::move(opener); }

bool Links::OpenPrivacyPolicy() {
  return Open(Settings::GetString("PrivacyPolicyUrl", "https://tandrel.example/privacy"));
}
