/*
 * Posts the requests of a tour game and spreads each reply over the data it concerns. A game
 * begins with BeginGame, which refreshes the stamina, reports its holes through ClearHole, and
 * closes with EndGame, whose single reply fills both the result and the rewards.
 */
#include "net/api/Tour.h"

#include "data/MatchResults.h"
#include "data/Spin.h"
#include "data/Tour.h"
#include "net/api/Call.h"
#include "net/api/Stamina.h"

namespace OV::Http {

void Tour::GetList(HttpResponseCallback callback) { Call("/tour/getList", {}, TourRes::GetList, std::move(callback)); }

void Tour::BeginGame(int tourId, HttpResponseCallback callback) {
  Call("/tour/beginGame", {{"tourId", tourId}}, TourRes::BeginGame, std::move(callback));
}

void Tour::ClearHole(int hole, int ballCount, int deckId, int coinCount, HttpResponseCallback callback) {
  Call("/tour/clearHole", {{"ballCount", ballCount}, {"deckId", deckId}, {"coinCount", coinCount}, {"hole", hole}},
       TourRes::ClearHole, std::move(callback));
}

void Tour::EndGame(HttpResponseCallback callback) { Call("/tour/endGame", {}, TourRes::EndGame, std::move(callback)); }

void Tour::IncreaseStaminaByGem(HttpResponseCallback callback) {
  // The path is the tour's own, but the reply is read by the general stamina handler, so both
  // replies must keep the same fields.
  Call("/tour/increaseStaminaByGem", {}, StaminaRes::IncreaseStaminaByGem, std::move(callback));
}

void Tour::IncreaseStaminaByAd(HttpResponseCallback callback) {
  Call("/tour/increaseStaminaByAd", {}, StaminaRes::IncreaseStaminaByAd, std::move(callback));
}

void TourRes::GetList(const Reply& reply) { Data::Tour::SetData(reply); }

void TourRes::BeginGame(const Reply& reply) { StaminaRes::ReadStamina(reply); }

void TourRes::ClearHole(const Reply& reply) {
  Data::TourResult::holeClearChest = reply.Int("chectId");
  // Data::Spin is replaced only when the reply has a "spin" part; otherwise it keeps what it held.
  if (const Reply spin = reply["spin"]) Data::Spin::SetData(spin);
}

void TourRes::EndGame(const Reply& reply) {
  Data::TourResult::SetData(reply);
  Data::Reward::SetData(reply);
}

}  // namespace OV::Http
