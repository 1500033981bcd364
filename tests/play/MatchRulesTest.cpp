/*
 * Runs tables of cases through the rules of a match: which mode is played, who can no longer win,
 * which totals an early end shows and when a record is beaten. Each row holds the inputs and the
 * expected verdict and depends on no other row. Rows sit on both sides of a limit, so a changed
 * limit needs both changed.
 */
#include <gtest/gtest.h>

#include "play/director/MatchRules.h"

namespace {

using MatchRules::Hopeless;
using OV::Data::GameType;

TEST(MatchRules, TheLobbysNumberPicksTheModeAndAnythingElseIsAChapterMatch) {
  // 5 and -1 lie just outside the known numbers and give the same mode as 0.
  const std::pair<int, GameType> cases[] = {{0, GameType::Pve},   {1, GameType::PvP},       {2, GameType::WorldShip},
                                            {3, GameType::Stage}, {4, GameType::LuckyShot}, {5, GameType::Pve},
                                            {-1, GameType::Pve}};
  for (const auto& [stored, mode] : cases) EXPECT_EQ(MatchRules::ModeOf(stored), mode) << stored;
}

TEST(MatchRules, WhoCanNoLongerWinOnTheLastHole) {
  // A side is its total before the hole, its strokes on it and its lives, which cap what the hole
  // can cost. A side is lost when its total and strokes exceed the other's total plus lives; once
  // the player has finished, his real strokes count instead of his lives. An equal sum is not
  // enough.
  const struct {
    MatchRules::Side player;
    bool playerFinished;
    MatchRules::Side rival;
    bool remote;
    Hopeless verdict;
  } cases[] = {
      {{10, 2, 5}, false, {6, 0, 5}, false, Hopeless::Player},          // 6 + 5 < 12
      {{10, 2, 5}, false, {6, 0, 5}, true, Hopeless::Player},           // a remote rival can still be beaten for good
      {{9, 2, 5}, false, {6, 0, 5}, false, Hopeless::Neither},          // 6 + 5 = 11: the rival may yet fail
      {{15, 3, 5}, true, {17, 3, 5}, false, Hopeless::ComputerRival},   // 18 < 20, the player is done
      {{15, 3, 5}, false, {17, 3, 5}, false, Hopeless::Neither},        // 20 is not below 20
      {{14, 3, 5}, false, {17, 3, 5}, false, Hopeless::ComputerRival},  // 19, even with every life gone
      {{15, 3, 5}, true, {17, 3, 5}, true, Hopeless::Neither},          // a remote rival is never made to give up
  };
  for (const auto& [player, finished, rival, remote, verdict] : cases) {
    EXPECT_EQ(MatchRules::WhoCannotWin(player, finished, rival, remote), verdict)
        << player.total << "+" << player.strokes << " against " << rival.total << "+" << rival.strokes;
  }
}

TEST(MatchRules, AMatchEndedEarlyShowsTheTotalsThatBothScreensCanShow) {
  using MatchRules::Totals;
  // With 12 and 7 opened and five lives each, what the rival tells is believed from 12 to 17 for
  // the player and from 7 to 12 for the rival. So 13 against 9 is taken, while 13 against 13 and
  // 11 against 9 fall back to the opened totals.
  const Totals shown{13, 10}, opened{12, 7};
  const struct {
    const char* what;
    MatchRules::EarlyEnd end;
    Totals result;
  } cases[] = {
      {"against the computer, its boards", {.shown = shown, .opened = opened}, shown},
      {"our surrender, as we told it", {.isRealTime = true, .shown = {16, 12}, .opened = opened, .told = shown}, shown},
      {"the rival's, as it told us", {true, {12, 8}, opened, {}, Totals{13, 9}, 5, 5}, {13, 9}},
      {"the rival's, at every life", {true, {12, 8}, opened, {}, Totals{17, 12}, 5, 5}, {17, 12}},
      {"the rival's, past its lives", {true, {12, 8}, opened, {}, Totals{13, 13}, 5, 5}, opened},
      {"the rival's, below the holes done", {true, {12, 8}, opened, {}, Totals{11, 9}, 5, 5}, opened},
      {"the rival's, naming nothing", {.isRealTime = true, .shown = {12, 8}, .opened = opened}, opened},
      {"a rival who is gone", {.isRealTime = true, .shown = {17, 8}, .opened = opened}, opened},
  };
  for (const auto& [what, end, result] : cases) {
    const Totals totals = MatchRules::TotalsAtEarlyEnd(end);
    EXPECT_EQ(totals, result) << what << ": " << totals.player << " against " << totals.rival;
  }
}

TEST(MatchRules, AChampionshipRecordIsBeatenFurtherOnOrInFewerStrokes) {
  // A later hole wins whatever the strokes, and the same hole needs fewer. A record at hole 0 is
  // not beaten, even from hole 5.
  const struct {
    int recordHole, recordStrokes, hole, strokes;
    bool beaten;
  } cases[] = {{2, 7, 2, 6, true}, {2, 7, 2, 7, false}, {2, 7, 3, 20, true}, {2, 7, 1, 0, false}, {0, 0, 5, 0, false}};
  for (const auto& [recordHole, recordStrokes, hole, strokes, beaten] : cases) {
    EXPECT_EQ(MatchRules::IsBeatingRecord(recordHole, recordStrokes, hole, strokes), beaten) << hole << " " << strokes;
  }
}

}  // namespace
