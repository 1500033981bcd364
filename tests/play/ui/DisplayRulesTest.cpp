/*
 * Checks three display rules on plain values, with no game started: whether a match counts as won,
 * how a running time is written, and which number pairs find an emoticon picture.
 */
#include <gtest/gtest.h>

#include "play/ui/EmoticonController.h"
#include "play/ui/InGameResultPanel.h"
#include "play/ui/WorldTimerLabel.h"

// A draw is not a win, by strokes or by distance. In a shoot-out strokes are ignored, so 9 against
// 1 still wins with 2 against 3, and a distance without a shot counts for nothing. The last rows
// all have the player behind on strokes or giving up, so the flags alone decide: the rival's
// surrender wins only outside real time, and its loss only inside.
TEST(MatchOutcome, JudgesStrokesShootOutsAndEarlyEnds) {
  const struct {
    const char* what;
    MatchOutcome outcome;
    bool isWin;
  } cases[] = {
      {"fewer strokes", {.player = {6}, .rival = {7}}, true},
      {"equal strokes", {.player = {7}, .rival = {7}}, false},
      {"closer", {.player = {9, true, 2}, .rival = {1, true, 3}, .isShootOut = true}, true},
      {"equally close", {.player = {0, true, 3}, .rival = {0, true, 3}, .isShootOut = true}, false},
      {"only the player shot", {.player = {0, true, 50}, .rival = {0, false, 0}, .isShootOut = true}, true},
      {"nobody shot", {.player = {0, false, 0}, .rival = {0, false, 9}, .isShootOut = true}, false},
      {"the computer gave up", {.player = {9}, .rival = {4}, .rivalGaveUp = true}, true},
      {"a remote rival's surrender alone",
       {.player = {9}, .rival = {4}, .isRealTime = true, .rivalGaveUp = true},
       false},
      {"the rival is lost", {.player = {9}, .rival = {4}, .isRealTime = true, .rivalLost = true}, true},
      {"lost after we gave up", {.rival = {4}, .isRealTime = true, .playerGaveUp = true, .rivalLost = true}, false},
      {"a lost flag left from an earlier match", {.player = {9}, .rival = {4}, .rivalLost = true}, false},
  };
  for (const auto& [what, outcome, isWin] : cases) EXPECT_EQ(outcome.IsWin(), isWin) << what;
}

// Hundredths are cut from whole milliseconds, so 61.237 s ends in 23. Rounding comes first:
// 59.9996 s becomes 60,000 ms and shows a full minute instead of 59 seconds and 99 hundredths.
TEST(WorldTimerLabel, RoundsToMillisecondsAndDropsHours) {
  EXPECT_EQ(WorldTimerLabel::TimeText(61.237), "01:01:23");
  EXPECT_EQ(WorldTimerLabel::TimeText(59.9996), "01:00:00");
  EXPECT_EQ(WorldTimerLabel::TimeText(3600), "00:00:00");
}

// One set with one picture makes 0, 0 the only valid pair; the others miss by one on either side.
TEST(EmoticonData, HasNoPictureForNumbersOutOfRange) {
  const EmoticonData data{{{{Sprite::Load("icon/ball")}}}};
  EXPECT_TRUE(data.Picture(0, 0));
  for (const auto& [set, index] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) EXPECT_FALSE(data.Picture(set, index));
}
