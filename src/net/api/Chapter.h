#pragma once
// The stadiums, and the report of a chapter match or a real-time match.

#include "net/api/Callback.h"

namespace OV::Http {

class Chapter {
 public:
  static void GetChapters(HttpResponseCallback callback);
  static void BattleBegin(int chapter, HttpResponseCallback callback);
  static void BattleEnd(int win, int firstHoleInOneCount, int coinCount, int holeInOneCount,
                        HttpResponseCallback callback);
};

class ChapterRes {
 public:
  static void GetChapters(const Reply& reply);
  static void BattleBegin(const Reply& reply);
  static void BattleEnd(const Reply& reply);
};

}  // namespace OV::Http
