/*
 * Requests free and ad rewards, and spreads each good reply over the data it touches. The builders
 * send no fields of their own, except for the item of GetFlyingReward. In the handlers
 * Data::AdReward is refreshed first, then any reward is applied, in most cases through Collect.
 */
#include "net/api/AdReward.h"

#include "data/AdReward.h"
#include "data/DailyMission.h"
#include "data/Reward.h"
#include "net/api/Call.h"

namespace OV::Http {
namespace {

// One reply holds both the new ad state and the grant, so the same object is read twice.
// GrantAfresh empties the reward list before filling it.
void Collect(const Reply& reply) {
  Data::AdReward::SetData(reply);
  GrantAfresh(reply);
}

}  // namespace

void AdReward::GetInfo(HttpResponseCallback callback) {
  Call("/adreward/getInfo", {}, AdRewardRes::GetInfo, std::move(callback));
}

void AdReward::GetFreeReward(HttpResponseCallback callback) {
  Call("/adreward/getFreeReward", {}, AdRewardRes::GetFreeReward, std::move(callback));
}

void AdReward::GetAdReward(HttpResponseCallback callback) {
  Call("/adreward/getAdReward", {}, AdRewardRes::GetAdReward, std::move(callback));
}

void AdReward::GetFreeBox(HttpResponseCallback callback) {
  Call("/adreward/getFreeBox", {}, AdRewardRes::GetFreeBox, std::move(callback));
}

void AdReward::GetAdBox(HttpResponseCallback callback) {
  Call("/adreward/getAdBox", {}, AdRewardRes::GetAdBox, std::move(callback));
}

void AdReward::GetOneMoreBox(HttpResponseCallback callback) {
  Call("/adreward/getOneMoreBox", {}, AdRewardRes::GetOneMoreBox, std::move(callback));
}

void AdReward::GetTutoOneMoreBox(HttpResponseCallback callback) {
  // Differs from GetOneMoreBox in the path alone; the reply is handled the same way.
  Call("/adreward/getTutoOneMoreBox", {}, AdRewardRes::GetOneMoreBox, std::move(callback));
}

void AdReward::IncreaseAdEntranceTicket(HttpResponseCallback callback) {
  Call("/adreward/increaseAdEntranceTicket", {}, AdRewardRes::IncreaseAdEntranceTicket, std::move(callback));
}

void AdReward::UseAdEntranceTicket(HttpResponseCallback callback) {
  Call("/adreward/useAdEntranceTicket", {}, AdRewardRes::UseAdEntranceTicket, std::move(callback));
}

void AdReward::GetFlyingReward(int itemId, HttpResponseCallback callback) {
  Call("/adreward/getFlyingReward", {{"itemId", itemId}}, AdRewardRes::GetFlyingReward, std::move(callback));
}

void AdRewardRes::GetInfo(const Reply& reply) { Data::AdReward::SetData(reply); }

// Unlike Collect, this does not clear the reward list before applying the grant.
void AdRewardRes::GetFreeReward(const Reply& reply) {
  Data::AdReward::SetData(reply);
  Data::Reward::SetData(reply);
}

void AdRewardRes::GetAdReward(const Reply& reply) {
  Collect(reply);
  // Counts towards the daily mission only here, after a good reply; the other ad requests leave
  // that counter alone.
  Data::DailyMission::IncreaseCounter(Data::DailyMissionType::WatchAd);
}

void AdRewardRes::GetFreeBox(const Reply& reply) { Collect(reply); }

void AdRewardRes::GetAdBox(const Reply& reply) { Collect(reply); }

void AdRewardRes::GetOneMoreBox(const Reply& reply) { Collect(reply); }

// Goes through Collect too, so a ticket request also empties the list of pending rewards.
void AdRewardRes::IncreaseAdEntranceTicket(const Reply& reply) { Collect(reply); }

void AdRewardRes::UseAdEntranceTicket(const Reply& reply) { Collect(reply); }

void AdRewardRes::GetFlyingReward(const Reply& reply) { Collect(reply); }

}  // namespace OV::Http
