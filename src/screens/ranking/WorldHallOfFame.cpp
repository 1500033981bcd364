/*
 * Gives the shared hall-of-fame list its league data: the request to send, and the stored winners
 * to show.
 */
#include "screens/ranking/WorldHallOfFame.h"

#include "net/api/Ranking.h"

REGISTER_COMPONENT(WorldHallOfFame);

void WorldHallOfFame::Ask(OV::Http::HttpResponseCallback reply) { OV::Http::Ranking::GetHallOfFame(std::move(reply)); }

const std::vector<OV::Data::HallOfFameInfo>& WorldHallOfFame::Winners() const { return OV::Data::Ranking::hallOfFame; }
