/*
 * Reads the season with the player's progress from "info" and the steps from "table". Either may
 * be missing, and what it would have filled then keeps its earlier values, so a reply about
 * progress alone doesn't lose the steps.
 */
#include "data/BattlePass.h"

#include "data/Lists.h"

namespace OV::Data {

void BattlePassInfo::SetData(const Reply& row) {
  step = row.Int("ID");
  battlePoint = row.Int("BATTLE_POINT");
  // The number becomes a RewardType without a check against the known ones, so code that switches
  // on it has to expect others.
  giftType = RewardType{row.Int("GIFT_TYPE")};
  giftParam = row.Int("GIFT_PARAM");
  giftNum = row.Int("GIFT_NUM");
  vipGiftType = RewardType{row.Int("VIP_TYPE")};
  vipGiftParam = row.Int("VIP_PARAM");
  vipGiftNum = row.Int("VIP_NUM");
  gemUnlock = row.Int("GEM_UNLOCK");
  freeReward = row.Int("free_reward") == 1;
  passReward = row.Int("pass_reward") == 1;
}

void BattlePass::SetData(const Reply& json) {
  if (const Reply info = json["info"]) {
    season = info.Int("season");
    step = info.Int("step");
    point = info.Int("point");
    maxPoint = info.Int("maxPoint");
    buyBattlepass = info.Int("buy_battlepass") == 1;
    seasonBeginTime = info.LocalTime("timeBegin");
    seasonEndTime = info.LocalTime("timeEnd");
    isSeasonActive = info.Bool("isActive");
  }
  RefillIfPresent(list, json["table"]);
}

}  // namespace OV::Data
