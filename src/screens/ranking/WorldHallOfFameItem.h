#pragma once
// A past season's winner, and the date.

#include "screens/ranking/RankingRow.h"

class WorldHallOfFameItem : public RankingRow {
 public:
  void Describe(Fields& fields) override;

  // The league's records and the championship's have the same members.
  template <class Record>
  void SetInfo(const Record& info) {
    Show(info, info.rankDate);
  }

 private:
  void Show(const OV::Data::RankingInfo& info, const std::string& date);

  Handle<Text> txtDate;
};
