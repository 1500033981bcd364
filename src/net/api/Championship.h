#pragma once
// The championship: its season, a game from start to end, its tables, and the last season's reward.

#include "net/api/Callback.h"

namespace OV::Http {

class Championship {
 public:
  static void GetInfo(HttpResponseCallback callback);
  static void BeginGame(bool useFreeTicket, HttpResponseCallback callback);
  // Time in milliseconds. `hole` counts from 0: a report sent again after its answer was lost is then taken only once.
  static void ClearHole(int hole, int time, int ballCount, int deckId, HttpResponseCallback callback);
  static void EndGame(HttpResponseCallback callback);
  static void GetRankingList(HttpResponseCallback callback);
  static void GetHallOfFame(HttpResponseCallback callback);
  static void IncreaseTicket(HttpResponseCallback callback);
  static void GetMyLastResultInfo(HttpResponseCallback callback);
  static void GetMyLastResultReward(HttpResponseCallback callback);
};

class ChampionshipRes {
 public:
  static void GetInfo(const Reply& reply);
  static void ClearHole(const Reply& reply);
  static void EndGame(const Reply& reply);
  static void GetRankingList(const Reply& reply);
  static void GetMyLastResultInfo(const Reply& reply);
  static void GetMyLastResultReward(const Reply& reply);
};

}  // namespace OV::Http
