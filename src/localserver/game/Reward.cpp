/*
 * Turns rewards into JSON and back: by name for files and stored data, by number for the
 * protocol's tables.
 */
#include "localserver/game/Reward.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace LocalServer {
namespace {

// The position of a name is the number of its Goods value, so both lists must keep the same order
// and length.
constexpr std::array<std::string_view, 12> kNames{"none", "gem",         "gold",        "chest", "character", "club",
                                                  "ball", "magicTicket", "luckyTicket", "skin",  "skill",     "emoji"};

}  // namespace

void to_json(Json& json, const Reward& reward) {
  json = {{"type", kNames[static_cast<int>(reward.type)]}, {"num", reward.num}, {"param", reward.param}};
}

// Needs "type" and "num", while a missing "param" counts as 0. An unknown name throws before its
// position is used.
void from_json(const Json& json, Reward& reward) {
  const auto name = json.at("type").get<std::string>();
  const auto known = std::ranges::find(kNames, name);
  if (known == kNames.end()) throw std::runtime_error("unknown kind of reward \"" + name + "\"");
  reward = {static_cast<Goods>(known - kNames.begin()), json.at("num").get<int>(), json.value("param", 0)};
}

// Here the kind goes out as its number, since the library writes an enum as an integer: a gem is
// 1, not "gem".
Json RewardRow(const Reward& reward, const char* paramKey) {
  return {{"TYPE", reward.type}, {"NUM", reward.num}, {paramKey, reward.param}};
}

}  // namespace LocalServer
