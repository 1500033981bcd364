#pragma once
// The profile card of another player, opened from a ranking. Each reply overwrites all of it.

#include <array>
#include <string>

namespace OV::Data {

class Reply;

class RankingUserInfo {
 public:
  struct Slot {
    int characterId, characterLevel, clubId, clubLevel, ballId, ballLevel;
  };

  static void SetData(const Reply& json);
  static int totalFirstPlace();

  static inline std::string nick, facebookId, countryCode = "-";
  static inline int level = 0, profileThum = 0;
  static inline std::array<Slot, 4> deck{};
  // 1 is gold, 2 silver, 3 bronze.
  static inline int trophyLeague1 = 0, trophyLeague2 = 0, trophyLeague3 = 0, trophyWorld1 = 0, trophyWorld2 = 0,
                    trophyWorld3 = 0;
  static inline int trophyLocal1 = 0, trophyLocal2 = 0, trophyLocal3 = 0;
  static inline int trophyChampionship1 = 0, trophyChampionship2 = 0, trophyChampionship3 = 0;
  static inline int playCount = 0, win = 0, leagueBestRank = 0, localBestRank = 0, worldBestRank = 0;
};

}  // namespace OV::Data
