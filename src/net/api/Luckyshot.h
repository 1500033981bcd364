#pragma once
// The lucky-shot game: its prizes, its start, and the report of each ball.

#include "net/api/Callback.h"

namespace OV::Http {

class Luckyshot {
 public:
  static void GetInfo(HttpResponseCallback callback);
  static void BeginGame(int game_type, HttpResponseCallback callback);                         // 1 free, 2 premium
  static void EndGame(int goalId, const std::string& mapName, HttpResponseCallback callback);  // goal 0 is a miss
  static void BuyLuckyshotTicket(HttpResponseCallback callback);
};

class LuckyshotRes {
 public:
  static void GetInfo(const Reply& reply);
  static void BeginGame(const Reply& reply);
  static void EndGame(const Reply& reply);
};

}  // namespace OV::Http
