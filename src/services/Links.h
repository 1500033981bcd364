#pragma once
// Opens web and store pages outside the game.

#include <functional>
#include <string>

namespace Links {

using Opener = std::function<bool(const std::string& url)>;

// Only http, https, mailto and market addresses, since a server may supply one. False, with a warning, on failure.
bool Open(const std::string& url);
bool OpenPrivacyPolicy();       // at the address in the setting "PrivacyPolicyUrl"
void SetOpener(Opener opener);  // in place of the desktop's, for tests and tools; an empty one restores that

}  // namespace Links
