/*
 * Supplies what the shared hall of fame needs from the championship: the request to send and the
 * list that holds the winners.
 */
#include "screens/championship/ChampionshipHallOfFame.h"

#include "net/api/Championship.h"

REGISTER_COMPONENT(ChampionshipHallOfFame);

using OV::Data::Championship::HallOfFameInfo;

void ChampionshipHallOfFame::Ask(OV::Http::HttpResponseCallback reply) {
  OV::Http::Championship::GetHallOfFame(std::move(reply));
}

const std::vector<HallOfFameInfo>& ChampionshipHallOfFame::Winners() const {
  return OV::Data::Championship::Ranking::hallOfFame;
}
