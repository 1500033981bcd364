#pragma once
// The championship: its season and tickets, the season table, the last game's outcome and the last season's result.
// A run's time is in milliseconds.

#include <string>
#include <vector>

#include "data/Ranking.h"

namespace OV::Data {

enum class SeasonState : int { Open = 1, Close = 2 };

class ChampionshipInfo {
 public:
  static void SetData(const Reply& json);  // also fills the table when the reply has the player's row

  static inline int ticket = 0;
  static inline int freeTicket = 0;         // 1 while one is available
  static inline SeasonState seasonState{};  // neither value before the first reply
  static inline std::string seasonBeginTime, seasonEndTime;
  static inline int rankHole = 0, rankUsedBall = 0, rankTime = 0;  // the player's best run
};

class ChampionshipResult {
 public:
  static void SetData(const Reply& json);

  static inline int resultHole = 0, resultUsedBall = 0, resultTime = 0;
  static inline int rank = 0, rankHole = 0, rankUsedBall = 0, rankTime = 0;
  static inline int rewardBoxId = 0;  // the slot that received a chest; 0 for none
};

namespace Championship {

struct RankingInfo : Data::RankingInfo {
  void SetData(const Reply& row);

  int hole = 0, ball = 0, time = 0;
};

struct HallOfFameInfo : RankingInfo {
  std::string rankDate;  // as sent
};

struct RankingRewardInfo {
  int rankFrom = 0, rankTo = 0;  // a band that ends at 0 has no end
  std::vector<Prize> rewardList;
};

class Ranking {
 public:
  static void SetData(const Reply& json);

  static inline std::vector<RankingRewardInfo> rewardList;
  static inline std::vector<RankingInfo> list;
  static inline RankingInfo myRank;
  static inline std::vector<HallOfFameInfo> hallOfFame;
};

// Cleared by every login, so that one account never sees another's result.
class MyLastResultInfo {
 public:
  static void SetData(const Reply& json);
  static void Clear();

  static inline int rank = 0;  // 0 for no result
  static inline std::vector<Prize> rewardList;
  static inline bool rewardAcquired = true;  // true when there is nothing to claim
};

}  // namespace Championship

}  // namespace OV::Data
