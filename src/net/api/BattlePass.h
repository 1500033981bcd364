#pragma once
// The battle pass: its season, a step's gifts, and skipping to the next step for gems.

#include "net/api/Callback.h"

namespace OV::Http {

class BattlePass {
 public:
  static constexpr int kFreeGift = 1, kPassGift = 2;  // the `type` of GetReward

  static void GetInfo(HttpResponseCallback callback);
  static void GetReward(int step, int type, HttpResponseCallback callback);
  static void UnlockStepByGem(int step, HttpResponseCallback callback);
  static void BuyBattlepass(HttpResponseCallback callback);
};

class BattlePassRes {
 public:
  static void GetInfo(const Reply& reply);
  static void GetReward(const Reply& reply);
  static void UnlockStepByGem(const Reply& reply);
};

}  // namespace OV::Http
