#pragma once
// The league's past season winners, shown from the world tab of the rankings.

#include "data/Ranking.h"
#include "screens/ranking/HallOfFame.h"
#include "screens/ranking/WorldHallOfFameItem.h"

class WorldHallOfFame : public HallOfFame<WorldHallOfFameItem, OV::Data::HallOfFameInfo> {
 private:
  void Ask(OV::Http::HttpResponseCallback reply) override;
  const std::vector<OV::Data::HallOfFameInfo>& Winners() const override;
};
