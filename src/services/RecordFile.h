#pragma once
// A JSON object in a file that only its owner can read. A kill at any instant leaves the old file or the new one.
// Trouble is logged as a warning that names the file and never quotes it.

#include <filesystem>
#include <nlohmann/json.hpp>

namespace RecordFile {

// Empty when there is no file. A damaged one is set aside under another name.
nlohmann::json Read(const std::filesystem::path& file);
bool Write(const std::filesystem::path& file, const nlohmann::json& record);

std::string ToText(const nlohmann::json& record);  // broken UTF-8 is replaced

}  // namespace RecordFile
