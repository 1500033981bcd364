#pragma once
// The player's stored settings. They live in memory until Open gives them a file; from then on every change is written
// at once, so that a kill at any instant leaves the old file or the new one. A value of another type reads as the
// default. The account's keys belong in Credentials: setting "USERKEY" or "SECRETKEY" here is refused. Main thread
// only.

#include <filesystem>
#include <string>

namespace Settings {

// Replaces what is in memory. A damaged file is set aside and reported; an empty path goes back to memory alone.
void Open(const std::filesystem::path& file);

std::string GetString(const std::string& key, const std::string& fallback = {});
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
bool Has(const std::string& key);

void SetString(const std::string& key, const std::string& value);
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void Delete(const std::string& key);
void DeleteAll();

bool Save();  // tries a failed write again; false, with a warning, while the file is behind

}  // namespace Settings
