#pragma once
// League pages and the championship table arrive in the same shape, with rows of their own.

#include <vector>

#include "data/Lists.h"

namespace OV::Data {

template <class Row, class FameRow>
void ReadRankingRows(const Reply& json, std::vector<Row>& list, Row& myRank, std::vector<FameRow>& hallOfFame) {
  RefillIfPresent(list, json["ranking"], [&list](Row& entry, const Reply& row) {
    entry.SetData(row);
    if (!row.Has("rank")) entry.rank = static_cast<int>(list.size());
  });
  if (const Reply own = json["myRank"]) myRank.SetData(own);
  RefillIfPresent(hallOfFame, json["hallOfFame"], [](FameRow& entry, const Reply& row) {
    entry.ReadPlayer(row);
    entry.rankDate = row.Text("rankDate");
  });
}

}  // namespace OV::Data
