// A quantity of one kind of goods, as the tables, the gift box and the wire all describe it.
#pragma once

#include <array>

#include <nlohmann/json_fwd.hpp>

namespace LocalServer {

using Json = nlohmann::json;

// The numbers are the protocol's. Files spell them as names: "gem", "magicTicket".
enum class Goods { None, Gem, Gold, Chest, Character, Club, Ball, MagicTicket, LuckyTicket, Skin, Skill, Emoji };

constexpr std::array kItemKinds{Goods::Character, Goods::Club, Goods::Ball};

constexpr int KindIndex(Goods kind) { return static_cast<int>(kind) - static_cast<int>(Goods::Character); }

struct Reward {
  Goods type = Goods::None;
  int num = 0;    // how many; of a skin, whose it is
  int param = 0;  // which chest, item, skin, skill or emoji set

  bool operator==(const Reward&) const = default;
};

void to_json(Json& json, const Reward& reward);
void from_json(const Json& json, Reward& reward);

// {"TYPE", "NUM", "PARAM"}, as most of the protocol's tables have it. Some call the last one "PARM".
Json RewardRow(const Reward& reward, const char* paramKey = "PARAM");

}  // namespace LocalServer
