#pragma once
// The kinds of match. The play scene knows this as GameManager::GameType; it lives here because it picks the deck.
// These are not the numbers of the stored setting "GameType", which the play scene translates.

namespace OV::Data {

enum class GameType : int {
  Stage = 0,      // world tour
  WorldShip = 1,  // championship
  PvP = 2,
  Pve = 3,
  LuckyShot = 4,
};

}  // namespace OV::Data
