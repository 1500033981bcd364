// Reads one of the server's JSON files.
#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace LocalServer {

// Whatever goes wrong, in the file or in `read`, throws std::runtime_error with the file's name.
template <class Read>
void ReadJsonFile(const std::filesystem::path& file, Read read) {
  try {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot be read");
    read(nlohmann::json::parse(stream));
  } catch (const std::exception& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
  }
}

}  // namespace LocalServer
