/*
 * Reads the operator's settings and follows changes to their file. SettingsFile compares the
 * file's time and size at each request, and parses it only when they differ. Parse starts from
 * fresh defaults, so a key that is taken out of the file returns to its default.
 */
#include "localserver/game/Settings.h"

#include <charconv>

#include <spdlog/spdlog.h>

#include "localserver/game/JsonFile.h"

namespace LocalServer {
namespace {

constexpr int kPlannedMaintenance = 2;

Settings Parse(const Json& json, const Economy& economy) {
  Settings settings;
  if (!json.is_object()) throw std::runtime_error("must hold an object");
  // An unknown key is an error, so that a misspelt one is noticed instead of having no effect.
  for (const auto& [key, value] : json.items()) {
    if (key == "maintenance") {
      const auto until = ParseDate(value.at("until"));
      if (!until) throw std::runtime_error("\"until\" must be a date like 2030-01-31 18:00:00");
      settings.maintenanceUntil = *until;
      settings.maintenanceState = value.value("state", kPlannedMaintenance);
    } else if (key == "lowestVersion") {
      settings.lowestVersion = ParseVersion(value.get<std::string>());
    } else if (key == "forwardTo") {
      value.get_to(settings.forwardTo);
    } else if (key == "arena") {
      value.get_to(settings.arena);
    } else if (key == "notice") {
      settings.noticeBanner = value.at("banner");
      settings.noticeText = value.value("text", "");
    } else if (key == "giftCodes") {
      value.get_to(settings.giftCodes);
    } else {
      throw std::runtime_error("unknown setting \"" + key + "\"");
    }
  }
  for (const auto& [code, rewards] : settings.giftCodes) {
    for (const Reward& reward : rewards) {
      if (!economy.Exists(reward)) throw std::runtime_error("no such reward: " + Json(reward).dump());
    }
  }
  return settings;
}

}  // namespace

// Stops at the first part not followed by a dot, leaving the rest 0: "1.2" gives 1, 2, 0 and
// "1.x.3" gives 1, 0, 0.
Version ParseVersion(std::string_view text) {
  Version version{};
  const char* at = text.data();
  const char* const end = at + text.size();
  for (int& number : version) {
    at = std::from_chars(at, end, number).ptr;
    if (at == end || *at++ != '.') break;
  }
  return version;
}

SettingsFile::SettingsFile(std::filesystem::path file, const Economy& economy)
    : file(std::move(file)), economy(economy) {
  // Not caught here, unlike in Current(), so a damaged file stops the construction.
  Refresh();
}

// The reference is to the member itself, so a later call may change what it shows.
const Settings& SettingsFile::Current() {
  try {
    Refresh();
  } catch (const std::runtime_error& error) {
    spdlog::error("{}", error.what());
  }
  return settings;
}

void SettingsFile::Refresh() {
  std::error_code missing;
  std::optional<Stamp> now;
  const auto written = std::filesystem::last_write_time(file, missing);
  if (!missing) now.emplace(written, std::filesystem::file_size(file, missing));
  // The new stamp is kept before the file is read, so a damaged edit is tried and logged once, not
  // at every call.
  if (std::exchange(stamp, now) == now) return;
  if (now) {
    // The assignment comes after Parse has succeeded, which is what keeps the former settings when
    // it throws.
    ReadJsonFile(file, [&](const Json& json) { settings = Parse(json, economy); });
  } else {
    // A file that has been removed brings back the defaults.
    settings = {};
  }
}

}  // namespace LocalServer
