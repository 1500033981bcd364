/*
 * Declares the ranking requests, which take the caller's callback, and the methods that write
 * their parsed replies into the cached data. All of them are static, so neither class holds state.
 */
#pragma once
// The league, country and world rankings, the hall of fame, and the last season's reward.

#include "net/api/Callback.h"

namespace OV::Http {

class Ranking {
 public:
  static void GetLeagueRankingTop(HttpResponseCallback callback);
  static void GetLocalRankingTop(HttpResponseCallback callback);
  static void GetWorldRankingTop(HttpResponseCallback callback);
  // Has no counterpart in RankingRes: its reply goes to GetWorldRankingTop and takes the world
  // ranking's place.
  static void GetHallOfFame(HttpResponseCallback callback);
  static void GetLeague1stRewardInfo(HttpResponseCallback callback);
  static void GetMyLastResultInfo(HttpResponseCallback callback);
  static void GetMyLastResultReward(HttpResponseCallback callback);
};

class RankingRes {
 public:
  static void GetLeagueRankingTop(const Reply& reply);
  static void GetLocalRankingTop(const Reply& reply);
  static void GetWorldRankingTop(const Reply& reply);
  static void GetLeague1stRewardInfo(const Reply& reply);
  static void GetMyLastResultInfo(const Reply& reply);
  static void GetMyLastResultReward(const Reply& reply);
};

}  // namespace OV::Http
