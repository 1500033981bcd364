#pragma once
// A past championship winner, and the date of their season.

#include "data/Championship.h"
#include "screens/ranking/WorldHallOfFameItem.h"

class ChampionshipHallOfFameItem : public WorldHallOfFameItem {
 public:
  void SetInfo(const OV::Data::Championship::HallOfFameInfo& info) { WorldHallOfFameItem::SetInfo(info); }
};
