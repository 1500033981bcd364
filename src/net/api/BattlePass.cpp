/*
 * Sends the battle pass requests and keeps Data::BattlePass in step with the replies, so that the
 * list need not be read again after a claim or an unlock. BuyBattlepass has no handler and changes
 * no data by itself.
 */
#include "net/api/BattlePass.h"

#include "data/Account.h"
#include "data/BattlePass.h"
#include "data/Lists.h"
#include "net/api/Call.h"

namespace OV::Http {

void BattlePass::GetInfo(HttpResponseCallback callback) {
  Call("/battlepass/getInfo", {}, BattlePassRes::GetInfo, std::move(callback));
}

void BattlePass::GetReward(int step, int type, HttpResponseCallback callback) {
  Call("/battlepass/getReward", {{"step", step}, {"type", type}}, BattlePassRes::GetReward, std::move(callback));
}

void BattlePass::UnlockStepByGem(int step, HttpResponseCallback callback) {
  Call("/battlepass/unlockStepByGem", {{"step", step}}, BattlePassRes::UnlockStepByGem, std::move(callback));
}

void BattlePass::BuyBattlepass(HttpResponseCallback callback) {
  Call("/battlepass/buyBattlepass", {}, nullptr, std::move(callback));
}

void BattlePassRes::GetInfo(const Reply& reply) { Data::BattlePass::SetData(reply); }

void BattlePassRes::GetReward(const Reply& reply) {
  GrantAfresh(reply);
  const Reply info = reply["info"];
  // Step and type come from the reply, not from the request. A step that is not in the list marks
  // nothing, though the reward has already been granted.
  if (Data::BattlePassInfo* step = Data::Nth(Data::BattlePass::list, info.Int("step"))) {
    if (info.Int("type") == BattlePass::kFreeGift) step->freeReward = true;
    if (info.Int("type") == BattlePass::kPassGift) step->passReward = true;
  }
}

void BattlePassRes::UnlockStepByGem(const Reply& reply) {
  using Pass = Data::BattlePass;
  // Set before the lookup below, which uses it. Points restart at 0 for the new step, and maxPoint
  // keeps its old value if the list has no such step.
  Pass::step = reply.Int("step");
  Pass::point = 0;
  if (const Data::BattlePassInfo* step = Data::Nth(Pass::list, Pass::step)) Pass::maxPoint = step->battlePoint;
  Data::Account::gem = reply.Uint64("gem");
}

}  // namespace OV::Http
