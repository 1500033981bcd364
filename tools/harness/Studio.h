#pragma once
// The engine without a display, on the fast clock: for pictures and figures that need no account and no server.

#include <filesystem>
#include <string>

#include "engine/core/Math.h"

// What the command line chose for the whole run.
struct HarnessDefaults {
  static inline glm::ivec2 size{540, 960};
  static inline std::string language = "EN";
};

class Studio {
 public:
  explicit Studio(glm::ivec2 size = HarnessDefaults::size);
  ~Studio();
};

// Draws the frame as it stands and saves it.
void SaveFrame(const std::filesystem::path& file);

// Runs this program again with other arguments, and tells whether that went well.
bool RunSelf(const std::vector<std::string>& arguments);
