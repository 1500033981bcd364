#pragma once
// A row of the league, country or world ranking: a place, a player and their prize money.

#include "screens/ranking/RankingRow.h"

class RankList : public PlacedRow {
 public:
  void Describe(Fields& fields) override;

  void SetInfo(const OV::Data::RankingInfo& info);
  void SetInfo(const OV::Data::RankingInfo& info, int rank);  // at another place, and without trophies
  void SetCoin(int num);
  int GetMyCoin() const { return myCoin; }

 private:
  Handle<Text> coinTxt;
  int myCoin = 0;
};
