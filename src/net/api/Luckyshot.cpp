/*
 * Sends the lucky-shot calls and stores their replies in Data::Luckyshot, Data::Account and
 * Data::Reward. A game's start refreshes the tickets and "ball"; each reported shot sets the
 * reward and refreshes "ball" again, so the state follows the server without another GetInfo.
 */
#include "net/api/Luckyshot.h"

#include "data/Account.h"
#include "data/Luckyshot.h"
#include "data/Reward.h"
#include "net/api/Call.h"

namespace OV::Http {

void Luckyshot::GetInfo(HttpResponseCallback callback) {
  Call("/luckyshot/getInfo", {}, LuckyshotRes::GetInfo, std::move(callback));
}

void Luckyshot::BeginGame(int game_type, HttpResponseCallback callback) {
  Call("/luckyshot/beginGame", {{"game_type", game_type}}, LuckyshotRes::BeginGame, std::move(callback));
}

void Luckyshot::EndGame(int goalId, const std::string& mapName, HttpResponseCallback callback) {
  Call("/luckyshot/endGame", {{"id", goalId}, {"mapName", mapName}}, LuckyshotRes::EndGame, std::move(callback));
}

void Luckyshot::BuyLuckyshotTicket(HttpResponseCallback callback) {
  // The reply goes to the caller's callback alone; the cached ticket counts are not touched here.
  Call("/luckyshot/buyLuckyshotTicket", {}, nullptr, std::move(callback));
}

void LuckyshotRes::GetInfo(const Reply& reply) { Data::Luckyshot::SetData(reply); }

void LuckyshotRes::BeginGame(const Reply& reply) {
  // Free and other tickets are kept apart, and both are refreshed whichever game type was begun.
  reply.Update("luckyshotFreeTicket", Data::Account::luckyshotFreeTicket);
  reply.Update("luckyshotTicket", Data::Account::luckyshotTicket);
  reply.Update("ball", Data::Luckyshot::ball);
}

void LuckyshotRes::EndGame(const Reply& reply) {
  Data::Reward::SetData(reply);
  reply.Update("ball", Data::Luckyshot::ball);
}

}  // namespace OV::Http
