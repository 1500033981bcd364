/*
 * Makes up the computer players from nothing but their numbers and the economy's tables. Each
 * method seeds its own dice with a purpose, the rival and, for results, the season, so that the
 * same question gets the same answer without storage. Tier follows from the number alone and
 * steers the strength of profiles, prizes and runs. The order of the draws is part of the result:
 * a draw added or moved changes those after it.
 */
#include "localserver/game/Rivals.h"

#include <strings.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace LocalServer {
namespace {

// Keeps the draws for one purpose apart from those for another.
enum Purpose { kProfile, kPrize, kRun };

constexpr int kMostWinsPerSeason = 45;
constexpr int kChampionshipPercent = 40;
constexpr int kFastestHoleMs = 14'000;
constexpr int kSlowestHoleMs = 40'000;

// Low numbers are common and high ones rare, as in a real table.
int Skewed(Dice& dice, int highest) { return dice.Between(1, dice.Between(1, highest)); }

}  // namespace

// One rival for each pairing of a nick's start with an end. Longer lists therefore add rivals and
// also renumber the nicks.
int Rivals::Count() const { return economy.rivals.nickStarts.size() * economy.rivals.nickEnds.size(); }

// The remainder picks the start and the quotient the end, so no two numbers below Count() share a
// pairing. With 10 starts, rival 23 gets start 3 and end 2.
std::string Rivals::Nick(int rival) const {
  const auto& starts = economy.rivals.nickStarts;
  return starts[rival % starts.size()] + economy.rivals.nickEnds[rival / starts.size()];
}

// Nicks are not indexed, so this builds them one by one until one matches, ignoring case.
std::optional<int> Rivals::Find(std::string_view nick) const {
  const std::string wanted(nick);
  for (int rival = 0; rival < Count(); ++rival) {
    if (strcasecmp(Nick(rival).c_str(), wanted.c_str()) == 0) return rival;
  }
  return std::nullopt;
}

// Tiers go round with the number, counted from 1: with 5 bands, rival 7 is of tier 3. MatchCard
// relies on this pattern to pick a rival by tier.
int Rivals::Tier(int rival) const { return rival % economy.seasons.leagueBands.size() + 1; }

const std::string& Rivals::Country(int rival) const {
  return economy.rivals.countries[rival % economy.rivals.countries.size()];
}

Player Rivals::Profile(int rival) const {
  Dice dice{kProfile, rival};
  const int tier = Tier(rival);
  Player player{.nick = Nick(rival), .portrait = dice.Between(2, kPortraits), .country = Country(rival)};
  // Tier 3 covers levels 11 to 15. Plays grow with both level and tier, and wins are 40 to 68
  // percent of them.
  player.level = (tier - 1) * kLevelsPerTier + dice.Between(1, kLevelsPerTier);
  player.plays = player.level * dice.Between(6, 12) * tier;
  player.wins = player.plays * dice.Between(40, 68) / 100;

  for (const Goods kind : kItemKinds) {
    std::vector<const Item*> withinReach;
    for (const Item& item : economy.items.Of(kind)) {
      // Equipment comes from the rival's own tier and the two grades below it: tier 5 uses grades
      // 3 to 5.
      if (item.grade <= tier && item.grade >= tier - 2) withinReach.push_back(&item);
    }
    for (int& slot : player.Slots(DeckType::Pvp, kind)) {
      const Item& item = *dice.Pick(withinReach);
      // The assignment inside the call fills the deck slot while the same id is entered among the
      // owned items.
      OwnedItem& owned = player.Obtain(kind, slot = item.id);
      owned.level = dice.Between(tier, tier + 2);
      owned.skin = Skewed(dice, item.skins);
    }
  }
  // A rival's face is the golfer it leads with, in the outfit that it wears: one that a portrait shows.
  OwnedItem& golfer = player.Obtain(Goods::Character, player.Slots(DeckType::Pvp, Goods::Character)[0]);
  // PortraitOf gives 0 for an outfit that no portrait shows. The first skin is tried instead, and
  // portrait 1 is the last resort.
  if (PortraitOf(golfer.id, golfer.skin) == 0) golfer.skin = 1;
  player.portrait = std::max(PortraitOf(golfer.id, golfer.skin), 1);
  for (int& medals : player.leagueRecord.medals) medals = Skewed(dice, tier + 1) - 1;
  for (int& medals : player.localRecord.medals) medals = (Skewed(dice, tier) - 1) / 2;
  for (Record* record : {&player.leagueRecord, &player.localRecord}) {
    // The best rank has to agree with the medals: counts of 0, 2 and 1 make it 2. Without medals
    // it is drawn from 4 on.
    const auto best = std::ranges::find_if(record->medals, [](int count) { return count > 0; });
    record->bestRank = best == record->medals.end() ? dice.Between(4, 18) : best - record->medals.begin() + 1;
  }
  // The top tier gets ranks 4 to 50, and each tier below it adds 50: with 5 tiers, tier 3 gets 104
  // to 150.
  player.worldRecord.bestRank = dice.Between(4, 50) + 50 * (std::ssize(economy.seasons.leagueBands) - tier);
  player.worldTop10 = player.worldRecord.bestRank <= 10;
  player.worldTop100 = player.worldRecord.bestRank <= 100 ? Skewed(dice, tier) : 0;
  return player;
}

std::int64_t Rivals::Prize(int rival, int season, Time now) const {
  Dice dice{kPrize, rival, season};
  const auto& stadiums = economy.modes.stadiums;
  const Stadium& stadium = ById(stadiums, std::min<int>(Tier(rival), stadiums.size()));
  // Clamped, so a season that is over counts in full and one that has not begun counts as nothing.
  const Time played = std::clamp<Time>(now - kSeasons.Begin(season), 0, kSeasons.length);
  // The draws do not depend on the time, so a prize only grows within its season. A draw of 20
  // wins gives 1 + 10 = 11 at half time.
  const std::int64_t wins = 1 + Skewed(dice, kMostWinsPerSeason) * played / kSeasons.length;
  return wins * stadium.prize - dice.Between(0, 9) * stadium.fee / 10;
}

Run Rivals::BestRun(int rival, int season) const {
  Dice dice{kRun, rival, season};
  // About 60 rivals in 100 have no run in a given season and return an empty one.
  if (dice.Between(1, 100) > kChampionshipPercent) return {};
  const int holes =
      std::min(Skewed(dice, economy.modes.championship.holes) + Tier(rival) / 2, economy.modes.championship.holes);
  // For 9 holes this means 18 to 27 balls and 126,000 to 360,000 ms.
  return {.holes = holes,
          .balls = dice.Between(holes * 2, holes * 3),
          .timeMs = dice.Between(holes * kFastestHoleMs, holes * kSlowestHoleMs)};
}

// The dice are the caller's, so the choice of opponent can vary, while the profile of the chosen
// one stays the same.
Json Rivals::MatchCard(int stadium, Dice& dice) const {
  const int tiers = economy.seasons.leagueBands.size();
  const int level = ById(economy.modes.stadiums, stadium).level;
  // Counted from 0 here, unlike Tier(): a stadium of level 11 gives 2, which is tier 3.
  const int tier = std::min((level - 1) / kLevelsPerTier, tiers - 1);
  // Steps through the numbers in whole rounds of tiers. With 100 rivals and 5 tiers it draws 0 to
  // 19, and 19 * 5 + 2 = 97 is again of tier 3.
  Player rival = Profile(dice.Between(0, Count() / tiers - 1) * tiers + tier);

  Json card = {{"nick", rival.nick}, {"countryCode", rival.country}};
  // The card holds its numbers as text.
  const auto put = [&](const std::string& key, int number) { card[key] = std::to_string(number); };
  put("level", std::max(rival.level, level));
  put("thumId", rival.portrait);
  put("StageNumber", stadium);
  put("entranceFeeType", 0);
  for (const Goods kind : kItemKinds) {
    const std::string name = std::array{"Character", "GolfStick", "GolfBall"}[KindIndex(kind)];
    for (int slot = 0; slot < kDeckSlots; ++slot) {
      const OwnedItem item = rival.InDeck(DeckType::Pvp, kind, slot);
      // The first slot's keys carry no number and the next ones count from 2: "GolfBallType", then
      // "GolfBallType2".
      const std::string suffix = slot == 0 ? "" : std::to_string(slot + 1);
      put(name + "Type" + suffix, item.id);
      if (kind == Goods::Character) put("CharacterSkinType" + suffix, item.skin);
    }
    const OwnedItem first = rival.InDeck(DeckType::Pvp, kind, 0);
    put(name + "Level", first.level);
    if (kind == Goods::Character) continue;
    put(name + "Grade", ById(economy.items.Of(kind), first.id).grade);
    card[name + "Name"] = fmt::format("{}_{:02}", kind == Goods::Club ? "CLUB" : "BALL", first.id);
  }
  return card;
}

}  // namespace LocalServer
