#pragma once
// The season's league, country and world rankings, the hall of fame, and the player's result in the last season.
// A reply may refresh any part of a page and leaves the rest.

#include <string>
#include <vector>

#include "data/RewardType.h"

namespace OV::Data {

struct RankingInfo {
  void SetData(const Reply& row);
  void ReadPlayer(const Reply& row);  // who it is and what they have won, without the placing

  int rank = 0, prize = 0;
  std::string nick;  // the unique one
  int level = 0;
  std::string profileThum;  // a picture's number or a Facebook id
  std::string country_code;
  int worldTrophy = 0, leagueTrophy = 0, localTrophy = 0, worldTop10 = 0, worldTop100 = 0;
  int champinonshipTrophy = 0, totalFirstPlace = 0;
};

struct HallOfFameInfo : RankingInfo {
  std::string rankDate;  // as sent
};

struct RankingRewardInfo {
  int rankFrom = 0, rankTo = 0;
  RewardType type = RewardType::None;
  int num = 0;
};

struct League1stRankRewardInfo {
  int user_lv_grade = 0;
  RewardType type = RewardType::None;
  int num = 0;
};

// One page.
class Ranking {
 public:
  void SetData(const Reply& json);

  std::vector<RankingRewardInfo> rewardList;
  std::vector<RankingInfo> list;
  RankingInfo myRank;
  static inline std::vector<HallOfFameInfo> hallOfFame;  // shared by all pages
};

struct LeagueRanking {
  static inline Ranking ranking;
  static inline std::vector<League1stRankRewardInfo> firstRankRewardInfo;
};

struct LocalRanking {
  static inline Ranking ranking;
};

struct WorldRanking {
  static inline Ranking ranking;
};

// The player's neighbours after a match that changed the league rank.
struct RankingChange {
  static inline Ranking ranking;
};

class MyLastResultInfo {
 public:
  static void SetData(const Reply& json);
  static void Clear();

  static inline int leagueRank = 0, localRank = 0, worldRank = 0;
  static inline RewardType leagueRewardType{}, localRewardType{}, worldRewardType{};
  static inline int leagueRewardNum = 0, localRewardNum = 0, worldRewardNum = 0;
  static inline bool rewardAcquired = true;  // true when there is nothing to claim
};

}  // namespace OV::Data
