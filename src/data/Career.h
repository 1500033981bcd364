/*
 * Fills and sums the career fields for whichever class is given as Profile. That class needs
 * static members with exactly these names, or the template doesn't compile.
 */
#pragma once
// The player's account and another player's card carry the same career record, under the same keys and names.

#include "data/Numbers.h"
#include "data/Reply.h"

namespace OV::Data {

template <class Profile>
void ReadCareer(const Reply& json) {
  // The keys are put together from the scope, such as "collectionLeagueTrophyGold"; gold goes to
  // the field ending in 1, silver to 2 and bronze to 3.
  const auto medals = [&json](const std::string& scope, int& gold, int& silver, int& bronze) {
    gold = json.Int("collection" + scope + "TrophyGold");
    silver = json.Int("collection" + scope + "TrophySilver");
    bronze = json.Int("collection" + scope + "TrophyBronze");
  };
  medals("League", Profile::trophyLeague1, Profile::trophyLeague2, Profile::trophyLeague3);
  medals("World", Profile::trophyWorld1, Profile::trophyWorld2, Profile::trophyWorld3);
  medals("Local", Profile::trophyLocal1, Profile::trophyLocal2, Profile::trophyLocal3);
  medals("Championship", Profile::trophyChampionship1, Profile::trophyChampionship2, Profile::trophyChampionship3);
  // championshipBestRank is not part of this shared record; Account reads it on its own.
  Profile::playCount = json.Int("play");
  Profile::win = json.Int("win");
  Profile::leagueBestRank = json.Int("leagueBestRank");
  Profile::localBestRank = json.Int("localBestRank");
  Profile::worldBestRank = json.Int("worldBestRank");
}

// Adds up the gold medals of the four scopes: 2 league, 1 world, 0 local and 1 championship give
// 4.
template <class Profile>
int CountFirstPlaces() {
  return Sum({Profile::trophyLeague1, Profile::trophyWorld1, Profile::trophyLocal1, Profile::trophyChampionship1});
}

}  // namespace OV::Data
