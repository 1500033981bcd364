/*
 * Builds the arrays and objects in which the client receives items and decks, and works out what
 * an item's levels cost. The level functions all rest on a grade's list of step costs, and
 * ItemRecord combines them with the catalogue entry and the player's copy. Grant uses the same
 * functions to tell how many pieces an item can still take.
 */
#include "localserver/game/Items.h"

#include <numeric>

#include <fmt/format.h>

namespace LocalServer {
namespace {

constexpr int kMostSkins = 4;

}  // namespace

const char* KindName(Goods kind) { return std::array{"character", "golfclub", "golfball"}[KindIndex(kind)]; }

// The list has one cost per step between levels, so three costs make level 4 the top.
int TopLevel(const Grade& grade) { return grade.pieces.size() + 1; }

// Sums the steps below the level: with costs 2, 4 and 10, level 1 gives 0 and level 3 gives 6.
// Levels outside the range are clamped, so 99 gives 16.
int PiecesSpent(const Grade& grade, int level) {
  return std::accumulate(grade.pieces.begin(), grade.pieces.begin() + std::clamp(level, 1, TopLevel(grade)) - 1, 0);
}

int PiecesToLeave(const Grade& grade, int level) { return level < TopLevel(grade) ? ById(grade.pieces, level) : 0; }

int GoldToLeave(const Grade& grade, int level) { return level < TopLevel(grade) ? ById(grade.gold, level) : 0; }

std::vector<int> IdsOfGrade(const Economy& economy, Goods kind, int grade) {
  std::vector<int> ids;
  for (const Item& item : economy.items.Of(kind)) {
    if (item.grade == grade) ids.push_back(item.id);
  }
  return ids;
}

Json ItemRecord(Call& call, Goods kind, int id) {
  const Item& item = ById(call.economy.items.Of(kind), id);
  const Grade& grade = call.economy.items.GradeOf(item);
  const OwnedItem* found = call.player.Find(kind, id);
  // An item not owned is described as a fresh one: level 1, no pieces, first skin. The ownership
  // flag below tells the two apart.
  const OwnedItem owned = found ? *found : OwnedItem{};
  const auto perk = [&](const char* name) { return item.perk == name ? item.perkAmount : 0; };
  const auto skill = [&](std::size_t position) { return position < item.skills.size() ? item.skills[position] : 0; };

  Json record = Json::array();
  // Booleans passed through here become 0 or 1, while the equipped flag, pushed directly, stays
  // true or false in the JSON.
  const auto add = [&](std::initializer_list<int> numbers) {
    for (const int number : numbers) record.push_back(number);
  };
  add({id});
  record.push_back(fmt::format("{}_{:02}", std::array{"CHARACTER", "CLUB", "BALL"}[KindIndex(kind)], id));
  add({item.grade, static_cast<int>(Goods::Gem), grade.dealGems, TopLevel(grade), owned.level, found != nullptr});
  record.push_back(call.player.equipped[KindIndex(kind)] == id);
  add({owned.pieces, 0, 0, 0});  // no screen shows an item's games, wins and losses

  // The first 13 values are common to all kinds. This block then adds 6 for a golfer, 4 for a club
  // and 2 for a ball, so later positions depend on the kind.
  if (kind == Goods::Character) {
    add({skill(0), item.skillChance, item.goldBonus, perk("power"), perk("goldBonus"), perk("skillChance")});
  } else if (kind == Goods::Club) {
    add({item.accuracy, item.guide, perk("clubAccuracy"), perk("clubGuide")});
  } else {
    add({item.accuracy, perk("ballAccuracy")});
  }
  add({item.perkLevel, PiecesToLeave(grade, owned.level), GoldToLeave(grade, owned.level),
       PiecesSpent(grade, owned.level) + owned.pieces, PiecesSpent(grade, TopLevel(grade))});

  if (kind == Goods::Character) {
    add({id, skill(1), owned.skin});
    // Every golfer gets a flag for skins 2 to 4, whether they exist or not: one with two skins
    // sends 1, 0, 0. The next three flags tell which are owned.
    for (int skin = 2; skin <= kMostSkins; ++skin) add({skin <= item.skins});
    for (int skin = 2; skin <= kMostSkins; ++skin) add({owned.skins.contains(skin)});
  }
  return record;
}

Json DeckObject(Player& player, DeckType deck) {
  Json object;
  for (const Goods kind : kItemKinds) {
    const char* key = std::array{"characterId", "golfClubId", "golfBallId"}[KindIndex(kind)];
    // Slots count from 0 here but from 1 in the keys, giving characterId1 to characterId4.
    for (int slot = 0; slot < kDeckSlots; ++slot)
      object[fmt::format("{}{}", key, slot + 1)] = player.Slots(deck, kind)[slot];
  }
  return object;
}

}  // namespace LocalServer
