/*
 * Reads the economy's JSON tables into structs and refuses data that breaks the rules that lookups
 * rely on. Load takes one file at a time: the JSON library fills the table, a Check overload
 * chosen by the table's type tests its shape, and CheckRewards walks the raw JSON and puts each
 * reward to Exists. Exists judges by the items and chests read so far, so the order of the files
 * matters.
 */
#include "localserver/game/Economy.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "localserver/game/JsonFile.h"

namespace LocalServer {

// A key missing from the JSON makes these conversions throw, except in Item, where it keeps the
// struct's default: an item that leaves out skins has 1.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Grade, pieces, gold, pieceGold, dealPieces, dealGems)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Item, id, grade, accuracy, guide, skins, skills, skillChance, goldBonus,
                                                perk, perkAmount, perkLevel)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Catalogue, grades, characters, clubs, balls, emojiSets)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Refill, cap, minutes, gemPrice, gemAmount, adAmount, adsPerDay)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Chest, cards, gold, pieces, odds, unlockMinutes, unlockGems, shopGems)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Progress::Start, gold, characters, club, ball, gift)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Progress::Tutorial, chest, gems, gold)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Progress, start, tutorial, levelExp, levelGems, interstitialLevel, stamina, tickets,
                                   chests, spareSkinGems, emojiPercent, linkGift)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Stadium, level, fee, feeGems, prize, winExp, loseExp, firstInGold, coinGold,
                                   rivalLevel, power, accuracy, wind, openGems, chestOdds)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(HoleChest, hole, chest)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Tour, holes, stamina, holeGold, holeInOneGold, coinGold, finishGold, holeExp, power,
                                   accuracy, wind, openGems, chests)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Sector, weight, prize)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Modes::Milestone, every, gold, card)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Modes::Wheels, gemPrice, everyHoles, free, gem)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Modes::Championship, holes, closedMinutes, chests)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Modes::LuckyShot, freeBalls, premiumBalls, free, premium)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Modes, stadiums, tours, milestone, wheels, championship, luckyShot)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Band, first, last, rewards)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PassStep, points, unlockGems, free, paid)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Seasons::Pass, winPoints, lossPoints, holePoints, steps)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Seasons, leagueBands, localBands, worldBands, championshipBands, pass)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Mission, count, points, reward)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Streak, days, choices)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TimedReward, minutes, reward)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Daily, missions, missionPoints, missionChest, attendance, streaks, freeGold,
                                   freeChest, adChest, adRewards, flyingRewards, oneMoreChests, adEntries)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GemPack, num, bonusPercent, price)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GoldPack, num, bonusPercent, gems)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Shop::StarterPack, gems, gold, chest, price, priceBefore, multiple)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Shop, gemPacks, goldPacks, starterPack, premiumDeal, bundles, freeOffer, thanksGift,
                                   levelOfferFrom, cardOfferDeals)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RivalNames, nickStarts, nickEnds, countries, countryOfLanguage)

namespace {

void Expect(bool condition, const std::string& problem) {
  if (!condition) throw std::runtime_error(problem);
}

// The first test is needed for 0, which the second would let through. With a count of 0, no id
// passes.
bool Within(int id, std::size_t count) { return id >= 1 && static_cast<std::size_t>(id) <= count; }

// Rewards stand all over the tables, and nothing else there has a "type".
void CheckRewards(const Economy& economy, const Json& json) {
  // A reward ends the descent: nothing inside it is searched.
  if (json.contains("type")) return Expect(economy.Exists(json.get<Reward>()), "no such reward: " + json.dump());
  if (!json.is_structured()) return;
  for (const Json& child : json) CheckRewards(economy, child);
}

void Check(const Catalogue& items) {
  for (const Grade& grade : items.grades) {
    Expect(grade.pieces.size() == grade.gold.size(), "a grade needs pieces and gold for the same levels");
  }
  for (const Goods kind : kItemKinds) {
    int id = 0;
    for (const Item& item : items.Of(kind)) {
      // ById takes the row at id - 1, so ids must run without gaps in each list: a third item with
      // id 4 fails, as 3 is due. The grade is tested because GradeOf uses it as a position too.
      Expect(item.id == ++id && Within(item.grade, items.grades.size()), "items need ids in order and a known grade");
    }
  }
}

void Check(const Progress& progress) {
  Expect(progress.stamina.minutes > 0 && progress.tickets.minutes > 0, "a refill needs at least a minute");
  for (const Chest& chest : progress.chests) {
    // Both lists go by grade, so unequal lengths would leave a grade with odds but no pieces, or
    // the reverse. On empty odds, Dice::Weighted would throw.
    Expect(!chest.odds.empty() && chest.odds.size() == chest.pieces.size(), "a chest needs odds and pieces by grade");
  }
}

void Check(const Modes& modes) {
  Expect(modes.milestone.every > 0 && modes.wheels.everyHoles > 0, "\"every\" and \"everyHoles\" must be above 0");
  Expect(!modes.wheels.free.empty() && !modes.wheels.gem.empty(), "a wheel needs sectors");
}

void Check(const Seasons& seasons) {
  Expect(!seasons.leagueBands.empty() && !seasons.pass.steps.empty(), "there must be tiers and pass steps");
}

void Check(const Daily& daily) {
  Expect(!daily.attendance.empty() && daily.streaks.size() == 2, "there must be attendance days and two streaks");
}

void Check(const Shop& shop) { Expect(!shop.levelOfferFrom.empty(), "\"levelOfferFrom\" is empty"); }

void Check(const RivalNames& rivals) {
  Expect(!rivals.nickStarts.empty() && !rivals.nickEnds.empty() && !rivals.countries.empty(), "a list is empty");
}

}  // namespace

const std::vector<Item>& Catalogue::Of(Goods kind) const {
  // Whatever is neither Character nor Club gets the balls, so callers must pass item kinds only.
  return kind == Goods::Character ? characters : kind == Goods::Club ? clubs : balls;
}

Economy Economy::Load(const std::filesystem::path& folder) {
  Economy economy;
  const auto read = [&](const char* name, auto& table) {
    ReadJsonFile(folder / name, [&](const Json& json) {
      // The table is filled before the checks, so a reward in progress.json can name a chest from
      // that same file.
      json.get_to(table);
      Check(table);
      CheckRewards(economy, json);
    });
  };
  // Items and progress come first because Exists needs their lists. Were modes.json read before
  // them, a reward of ball 3 would be refused, as the list of balls would still be empty.
  read("items.json", economy.items);
  read("progress.json", economy.progress);
  read("modes.json", economy.modes);
  read("seasons.json", economy.seasons);
  read("daily.json", economy.daily);
  read("shop.json", economy.shop);
  read("rivals.json", economy.rivals);
  ReadJsonFile(folder / "texts.json", [&](const Json& json) { json.at("texts").get_to(economy.texts); });
  return economy;
}

bool Economy::Exists(const Reward& reward) const {
  if (reward.num < 1) return false;
  switch (reward.type) {
    case Goods::None: return false;
    case Goods::Chest: return Within(reward.param, progress.chests.size());
    case Goods::Character:
    case Goods::Club:
    case Goods::Ball: return Within(reward.param, items.Of(reward.type).size());
    case Goods::Skin:
      // Here num is the golfer's id, not an amount, and param is the skin: num 2 with param 3
      // needs a golfer 2 with at least 3 skins. The golfer is tested first, since ById throws for
      // an id past the end.
      return Within(reward.num, items.characters.size()) &&
             Within(reward.param, ById(items.characters, reward.num).skins);
    case Goods::Emoji: return Within(reward.param, items.emojiSets);
    // For the other kinds param is not looked at, and an amount of at least 1 is enough.
    default: return true;
  }
}

const std::string& Economy::Text(const std::string& key, std::string_view language) const {
  const auto row = texts.find(key);
  // An unknown key serves as its own text. The result then refers to the caller's string, so it
  // must not outlive the key passed in.
  if (row == texts.end()) return key;
  const auto text = row->second.find(std::string(language));
  // Each row needs an EN entry to fall back on; at throws if it has none.
  return text == row->second.end() ? row->second.at("EN") : text->second;
}

}  // namespace LocalServer
