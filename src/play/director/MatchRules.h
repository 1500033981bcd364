#pragma once
// The director's arithmetic, which needs no scene: the mode that the lobby hands over, who can no longer win, and
// whether a championship hole beats the player's season record.

#include <optional>

#include "data/GameType.h"

namespace MatchRules {

// The stored setting "GameType": 0 chapter, 1 real-time, 2 championship, 3 tour, 4 lucky shot; anything else is a
// chapter match.
OV::Data::GameType ModeOf(int storedGameType);

struct Side {
  int total = 0;    // strokes of the finished holes
  int strokes = 0;  // on this hole
  int lives = 0;
};

enum class Hopeless { Neither = -1, Player = 1, ComputerRival = 2 };

// On the last hole, after a ball has stopped without dropping. The player cannot win once the rival, even charged all
// its lives, stays below the player's strokes so far; the computer cannot once the player, even charged all lives (or
// with the hole already done), stays below the computer's strokes so far. A remote rival is never made to give up.
Hopeless WhoCannotWin(const Side& player, bool playerFinished, const Side& rival, bool rivalIsRemote);

// Both golfers' strokes over a match, the player's first.
struct Totals {
  int player = 0, rival = 0;

  bool operator==(const Totals&) const = default;
};

// A match that ends before its last hole is over, by a surrender or a rival who is gone, shows the totals that the
// display showed. Against the computer that is this screen's. In a real-time match both screens must show the same:
// a surrender names the totals that its screen showed, and both sides take them; a rival who is gone, or a word on
// the totals that no screen could have shown, leaves the holes that both had finished when the hole in play opened.
struct EarlyEnd {
  bool isRealTime = false;
  Totals shown;                       // on this screen's boards
  Totals opened;                      // when the hole in play opened on both screens
  std::optional<Totals> told, heard;  // our surrender's, as told to the rival; the rival's, as it told us
  int playerLives = 0, rivalLives = 0;
};
Totals TotalsAtEarlyEnd(const EarlyEnd& end);

// The record is the furthest hole (from 0) and its strokes; a record at hole 0 means there is none yet.
bool IsBeatingRecord(int recordHole, int recordStrokes, int holeIndex, int strokes);

}  // namespace MatchRules
