#pragma once
// The world tour: its list, and a game from its start through each cleared hole to its end.

#include "net/api/Callback.h"

namespace OV::Http {

class Tour {
 public:
  static void GetList(HttpResponseCallback callback);
  static void BeginGame(int tourId, HttpResponseCallback callback);
  // `hole` counts from 0: a report sent again after its answer was lost is then taken only once.
  static void ClearHole(int hole, int ballCount, int deckId, int coinCount, HttpResponseCallback callback);
  static void EndGame(HttpResponseCallback callback);
  static void IncreaseStaminaByGem(HttpResponseCallback callback);
  static void IncreaseStaminaByAd(HttpResponseCallback callback);
};

class TourRes {
 public:
  static void GetList(const Reply& reply);
  static void BeginGame(const Reply& reply);
  static void ClearHole(const Reply& reply);
  static void EndGame(const Reply& reply);
};

}  // namespace OV::Http
