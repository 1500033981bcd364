// What an operator may set in settings.json, in the data folder, while the server runs. The file is optional.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "localserver/game/Calendar.h"
#include "localserver/game/Economy.h"

namespace LocalServer {

using Version = std::array<int, 3>;

Version ParseVersion(std::string_view text);  // "1.2" is 1.2.0; what cannot be read counts as 0

struct Settings {
  int maintenanceState = 0;
  Time maintenanceUntil = 0;
  Version lowestVersion{};
  std::string forwardTo;  // another game server for clients to move to
  std::string arena;      // when empty, the address under which the client reached this server
  int noticeBanner = 1;   // 0 for no notice
  std::string noticeText = "NOTICE";
  std::map<std::string, std::vector<Reward>> giftCodes;
};

class SettingsFile {
 public:
  SettingsFile(std::filesystem::path file, const Economy& economy);  // throws when the file is damaged

  // Follows the file. An edit that damages it is logged, and the settings from before stay.
  const Settings& Current();

 private:
  using Stamp = std::pair<std::filesystem::file_time_type, std::uintmax_t>;

  void Refresh();

  std::filesystem::path file;
  const Economy& economy;
  std::optional<Stamp> stamp;
  Settings settings;
};

}  // namespace LocalServer
