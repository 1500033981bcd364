#pragma once
// Opens web and store pages outside the game.

#include <functional>
#include <string>

namespace Links {

using Opener = std::function<bool(const std::string& url)>;

// Only http, https, mailto and market addresses, since a server may supply one. False, with a warning, on failure.
bool Open(const std::string& url);
// A page that ships with the game, "pages/privacy" for assets/pages/privacy.FR.html, in the language `code` where there
// is one and else in English, opened as a file. An address with a scheme goes to Open instead, as a build for the
// store may name its own in a setting.
bool OpenPage(const std::string& page, const std::string& code);
void SetOpener(Opener opener);  // in place of the desktop's, for tests and tools; an empty one restores that

}  // namespace Links
