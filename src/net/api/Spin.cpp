/*
 * Posts the roulette's requests through Call, each paired with the handler that takes its reply. A
 * reply about the wheels fills Data::Spin. A reply with a prize goes through TakePrize, which
 * takes the grant and then resets Data::Spin.
 */
#include "net/api/Spin.h"

#include "data/Skill.h"
#include "data/Spin.h"
#include "net/api/Call.h"

namespace OV::Http {
namespace {

void TakePrize(const Reply& reply) {
  GrantAfresh(reply);
  Data::Spin::Reset();
}

}  // namespace

void Spin::GetInfo(HttpResponseCallback callback) { Call("/spin/getInfo", {}, SpinRes::GetInfo, std::move(callback)); }

void Spin::GetPVPSpin(HttpResponseCallback callback) {
  Call("/spin/getPVPSpin", {}, SpinRes::GetPVPSpin, std::move(callback));
}

void Spin::GetFreeReward(bool twiceReward, HttpResponseCallback callback) {
  // The flag travels as text: true is sent as "True".
  Call("/spin/getFreeReward", {{"twiceReward", twiceReward ? "True" : "False"}}, SpinRes::GetFreeReward,
       std::move(callback));
}

void Spin::GetGemReward(bool twiceReward, HttpResponseCallback callback) {
  Call("/spin/getGemReward", {{"twiceReward", twiceReward ? "True" : "False"}}, SpinRes::GetGemReward,
       std::move(callback));
}

void SpinRes::GetInfo(const Reply& reply) { Data::Spin::SetData(reply); }

void SpinRes::GetPVPSpin(const Reply& reply) { Data::Spin::SetData(reply); }

void SpinRes::GetFreeReward(const Reply& reply) {
  // Emptied before TakePrize, since a clear after it would also drop any skills the grant had put
  // there.
  Data::Skill::skills.clear();
  TakePrize(reply);
}

void SpinRes::GetGemReward(const Reply& reply) { TakePrize(reply); }

}  // namespace OV::Http
