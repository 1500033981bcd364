#pragma once
// One profile's secrets: in the desktop's keyring, or with none in a file that only its owner can read. They live in
// memory until Open, and never reach the settings or the log. Main thread only.

#include <filesystem>
#include <string>

namespace Credentials {

enum class Keyring { Prefer, Avoid };  // tests and tools leave the player's keyring alone

// Replaces what is in memory. An empty path goes back to memory alone.
void Open(const std::filesystem::path& profileFolder, Keyring keyring = Keyring::Prefer);

std::string Get(const std::string& key);  // empty when there is none
bool Has(const std::string& key);

// False, with a warning, when the change will not outlast the process.
bool Set(const std::string& key, const std::string& secret);
bool Delete(const std::string& key);
bool DeleteAll();

}  // namespace Credentials
