/*
 * Plain functions of the values passed in, with nothing kept between calls, so the director may
 * ask in any order and must act on the answers itself.
 */
#include "play/director/MatchRules.h"

#include <array>

namespace MatchRules {

OV::Data::GameType ModeOf(int storedGameType) {
  using enum OV::Data::GameType;
  // The position is the stored number, so reordering this list changes what saved settings mean.
  constexpr std::array kModes = {Pve, PvP, WorldShip, Stage, LuckyShot};
  return storedGameType >= 0 && storedGameType < std::ssize(kModes) ? kModes[storedGameType] : Pve;
}

Hopeless WhoCannotWin(const Side& player, bool playerFinished, const Side& rival, bool rivalIsRemote) {
  // Strictly less, since a draw is still open: a rival on 6 with 5 lives reaches 11 at worst,
  // which rules out a player on 12 but not one on 11.
  if (rival.total + rival.lives < player.total + player.strokes) return Hopeless::Player;
  if (rivalIsRemote) return Hopeless::Neither;
  const int playerAtWorst = player.total + (playerFinished ? player.strokes : player.lives);
  return playerAtWorst < rival.total + rival.strokes ? Hopeless::ComputerRival : Hopeless::Neither;
}

namespace {

// With 10 strokes at the opening and 5 lives, 10 to 15 pass and 16 does not.
bool CouldBeShown(int total, int opened, int lives) { return total >= opened && total <= opened + lives; }

}  // namespace

Totals TotalsAtEarlyEnd(const EarlyEnd& end) {
  if (!end.isRealTime) return end.shown;
  if (end.told) return *end.told;
  // Both totals must pass; one impossible number discards the pair.
  if (end.heard && CouldBeShown(end.heard->player, end.opened.player, end.playerLives) &&
      CouldBeShown(end.heard->rival, end.opened.rival, end.rivalLives)) {
    return *end.heard;
  }
  return end.opened;
}

bool IsBeatingRecord(int recordHole, int recordStrokes, int holeIndex, int strokes) {
  return recordHole != 0 && (holeIndex > recordHole || (holeIndex == recordHole && strokes < recordStrokes));
}

}  // namespace MatchRules
