#include <gtest/gtest.h>

#include "play/ui/WorldResultPanel.h"
#include "screens/ranking/ChampionshipRankItem.h"

namespace {

// The holes are the server's count of cleared holes, so a round that cleared all 18 compares 18 with the record's 18.
TEST(WorldResultPanel, FindsANewRecordByHolesThenBallsThenTime) {
  const auto record = [](int hole, int ball, int time) {
    OV::Data::Championship::RankingInfo info;
    info.hole = hole, info.ball = ball, info.time = time;
    return info;
  };
  const struct {
    int hole, balls;
    double seconds;
    OV::Data::Championship::RankingInfo before;
    bool isNew;
  } cases[] = {
      {3, 20, 500, record(2, 5, 60'000), true},      // further, however slow
      {3, 4, 500, record(3, 5, 60'000), true},       // as far, fewer balls
      {3, 6, 59.9, record(3, 5, 60'000), true},      // as far, faster
      {3, 6, 61, record(3, 5, 60'000), false},       // as far, more balls and slower
      {3, 5, 60, record(3, 5, 60'000), false},       // the same round again
      {3, 9, 99, record(3, 5, 0), true},             // a record without a time
      {0, 1, 1, record(0, 9, 0), false},             // no hole at all is never a record
      {18, 30, 900, record(18, 31, 800'000), true},  // every hole cleared, with fewer balls
      {2, 1, 1, record(3, 9, 99'000), false},        // not as far
  };
  for (const auto& [hole, balls, seconds, before, isNew] : cases) {
    EXPECT_EQ(WorldResultPanel::IsNewRecord(hole, balls, seconds, before), isNew)
        << hole << " " << balls << " " << seconds;
  }
}

TEST(ChampionshipRankItem, ShowsARunsMinutesSecondsAndHundredths) {
  EXPECT_EQ(ChampionshipRankItem::RunTime(83'456), "01:23:45");
  EXPECT_EQ(ChampionshipRankItem::RunTime(75'400), "01:15:40");
  EXPECT_EQ(ChampionshipRankItem::RunTime(3'600'000 + 61'009), "01:01:00");  // the hours are not shown
  EXPECT_EQ(ChampionshipRankItem::RunTime(0), "00:00:00");
}

}  // namespace
