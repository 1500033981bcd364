#pragma once
// The championship's past winners, shown from the championship page.

#include "data/Championship.h"
#include "screens/ranking/ChampionshipHallOfFameItem.h"
#include "screens/ranking/HallOfFame.h"

class ChampionshipHallOfFame : public HallOfFame<ChampionshipHallOfFameItem, OV::Data::Championship::HallOfFameInfo> {
 private:
  void Ask(OV::Http::HttpResponseCallback reply) override;
  const std::vector<OV::Data::Championship::HallOfFameInfo>& Winners() const override;
};
