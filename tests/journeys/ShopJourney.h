#pragma once
// What the shop's journeys share: the days on which an offer shows, the goods that a purchase should bring, and a
// lobby that is still usable after one.

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/Reward.h"
#include "data/Shop.h"
#include "engine/audio/Audio.h"
#include "harness/Lobby.h"
#include "localserver/game/Calendar.h"
#include "shell/popup/MessagePopup.h"

namespace ShopJourney {

using nlohmann::json;
using OV::Data::PopupStoreInfo;
using OV::Data::RewardType;
namespace Data = OV::Data;

inline constexpr char kThanks[] = "MessagePopup/Ok";

// An offer rests on one day in four, and offer 3's variant follows the day too.
inline bool OnShow(int day, int offer) {
  const int rotation = offer == 7 ? 6 : offer;
  return (day + rotation) % 4 != 0;
}

inline int Today() { return LocalServer::kDays.At(Lobby::ServerTimeIn(std::chrono::seconds(0))); }

inline int DayWhere(const std::function<bool(int)>& fits) {
  for (int day = Today();; ++day) {
    if (fits(day)) return day;
  }
}

struct Goods {
  std::int64_t gems = 0, gold = 0;  // exactly, unless `goldAtLeast`
  bool goldAtLeast = false;
  int gifts = 0;                                          // chests sent to the gift box
  std::vector<std::pair<RewardType, Data::Prize>> cards;  // kind, and the item with its pieces
};

inline const char* KindName(RewardType type) {
  return type == RewardType::Character ? "characters" : type == RewardType::GolfClub ? "clubs" : "balls";
}

inline int PiecesOf(const json& player, RewardType type, int id) {
  for (const json& item : player[KindName(type)]) {
    if (item["id"] == id) return item["pieces"].get<int>();
  }
  return 0;
}

// What an offer's popup showed: its table, as the client holds it.
inline Goods FromTable(const std::vector<PopupStoreInfo>& table) {
  Goods goods;
  for (const PopupStoreInfo& entry : table) {
    switch (entry.type) {
      case RewardType::Gem: goods.gems += entry.num; break;
      case RewardType::Gold: goods.gold += entry.num; break;
      case RewardType::Box: goods.gifts += entry.num; break;  // a gift for each chest
      default: goods.cards.push_back({entry.type, entry});
    }
  }
  return goods;
}

inline void OpenShop(Game& game) { game.Tap("BottomBar/Shop"); }

inline std::function<void(json&)> OnDay(int day, int level = 7) {
  return [day, level](json& player) {
    player["today"] = {{"day", day}, {"greeted", true}, {"specialsSeen", true}};
    player["level"] = level;
  };
}

inline const std::vector<PopupStoreInfo>& Table(int offer) {
  const std::array tables = {&Data::Shop::popupStoreTable1, &Data::Shop::popupStoreTable2,
                             &Data::Shop::popupStoreTable3, &Data::Shop::popupStoreTable4,
                             &Data::Shop::popupStoreTable5, &Data::Shop::popupStoreTable6,
                             &Data::Shop::popupStoreTable7};
  return *tables.at(offer - 1);
}

inline void ExpectGranted(const Goods& goods, const json& before, const json& after) {
  const std::int64_t gems = after["gems"].get<std::int64_t>() - before["gems"].get<std::int64_t>();
  const std::int64_t gold = after["gold"].get<std::int64_t>() - before["gold"].get<std::int64_t>();
  EXPECT_EQ(gems, goods.gems);
  if (goods.goldAtLeast) {
    EXPECT_GE(gold, goods.gold);
  } else {
    EXPECT_EQ(gold, goods.gold);
  }
  EXPECT_EQ(after["gifts"].size(), before["gifts"].size() + goods.gifts);
  for (const auto& [type, card] : goods.cards) {
    EXPECT_EQ(PiecesOf(after, type, card.param), PiecesOf(before, type, card.param) + card.num) << card.param;
  }
}

inline void WaitForCounters(Game& game, const json& player) {
  game.WaitUntil(
      [&] {
        return game.TextOf("TopBar/Gems/Value") == player["gems"].dump() &&
               game.TextOf("TopBar/Gold/Value") == player["gold"].dump();
      },
      "the counters at the server's balances");
}

struct Shop : testing::Test {
  Game game;
};

// The lobby waits on nothing, and its shop still answers a tap.
inline void ExpectUsable(Game& game, const char* after) {
  game.WaitUntil(
      [&] { return !game.Sees("PanelLoading") && !game.Sees("TestStoreSheet") && !game.Sees("MessagePopup"); },
      "a still lobby");
  EXPECT_TRUE(game.CanTap("BottomBar/Bag")) << after;
}

inline void ExpectUnchanged(const json& before, const json& after) {
  EXPECT_EQ(after["gems"], before["gems"]);
  EXPECT_EQ(after["gold"], before["gold"]);
  EXPECT_EQ(after["gifts"].size(), before["gifts"].size());
  EXPECT_EQ(after["owns"], before["owns"]);
}

// How often the failure's sound has played in this process: the shop's thanks come without it.
inline int ErrorsHeard() {
  static struct Ear : Object {
    int errors = 0;
    Ear() {
      Audio::EffectPlayed().Connect(this, [this](const std::string& key, float) { errors += key == "error"; });
    }
  } ear;
  return ear.errors;
}

inline void CloseMessage(Game& game, int code) {
  game.WaitFor("MessagePopup/Message");
  EXPECT_EQ(game.TextOf("MessagePopup/Message"), MessagePopup::ErrorText(code));
  game.Tap(kThanks);
}

}  // namespace ShopJourney
