#pragma once
// Refills of stamina and of real-time-match tickets, for gems or for a watched ad.

#include "net/api/Callback.h"

namespace OV::Http {

class Stamina {
 public:
  static void IncreaseStaminaByGem(HttpResponseCallback callback);
  static void IncreaseStaminaByAd(HttpResponseCallback callback);
  static void IncreaseTicketByGem(HttpResponseCallback callback);
  static void IncreaseTicketByAd(HttpResponseCallback callback);
};

class StaminaRes {
 public:
  static void IncreaseStaminaByGem(const Reply& reply);
  static void IncreaseStaminaByAd(const Reply& reply);
  static void IncreaseTicketByGem(const Reply& reply);
  static void IncreaseTicketByAd(const Reply& reply);
  static void ReadStamina(const Reply& reply);
  static void ReadTickets(const Reply& reply);
};

}  // namespace OV::Http
