/*
 * Posts the four refill requests and copies the balances in their replies into Data::Account. Each
 * handler reads the refilled amount with its update time through a shared reader, then the one
 * value that its way of paying changes: the gems left, or the count of ads. The tour's requests
 * use the stamina handlers and ReadStamina too.
 */
#include "net/api/Stamina.h"

#include "data/Account.h"
#include "net/api/Call.h"

namespace OV::Http {

void Stamina::IncreaseStaminaByGem(HttpResponseCallback callback) {
  Call("/stamina/increaseStaminaByGem", {}, StaminaRes::IncreaseStaminaByGem, std::move(callback));
}

void Stamina::IncreaseStaminaByAd(HttpResponseCallback callback) {
  Call("/stamina/increaseStaminaByAd", {}, StaminaRes::IncreaseStaminaByAd, std::move(callback));
}

void Stamina::IncreaseTicketByGem(HttpResponseCallback callback) {
  Call("/stamina/increaseTicketByGem", {}, StaminaRes::IncreaseTicketByGem, std::move(callback));
}

void Stamina::IncreaseTicketByAd(HttpResponseCallback callback) {
  Call("/stamina/increaseTicketByAd", {}, StaminaRes::IncreaseTicketByAd, std::move(callback));
}

void StaminaRes::IncreaseStaminaByGem(const Reply& reply) {
  ReadStamina(reply);
  // The reply carries the new balance, not the price, so it replaces the old value and nothing is
  // subtracted here.
  Data::Account::gem = reply.Uint64("gem");
}

void StaminaRes::IncreaseStaminaByAd(const Reply& reply) {
  ReadStamina(reply);
  Data::Account::staminaAdCount = reply.Int("staminaAdCount");
}

void StaminaRes::IncreaseTicketByGem(const Reply& reply) {
  ReadTickets(reply);
  Data::Account::gem = reply.Uint64("gem");
}

void StaminaRes::IncreaseTicketByAd(const Reply& reply) {
  ReadTickets(reply);
  Data::Account::ticketPVPAdCount = reply.Int("ticketPVPAdCount");
}

// Amount and time are stored together, so that the time belongs to the amount beside it.
void StaminaRes::ReadStamina(const Reply& reply) {
  Data::Account::stamina = reply.Int("stamina");
  Data::Account::staminaUpdateTime = reply.LocalTime("staminaUpdateTime");
}

void StaminaRes::ReadTickets(const Reply& reply) {
  Data::Account::ticketPVP = reply.Int("ticketPVP");
  Data::Account::ticketPVPUpdateTime = reply.LocalTime("ticketPVPUpdateTime");
}

}  // namespace OV::Http
