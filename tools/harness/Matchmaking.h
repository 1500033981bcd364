#pragma once
// The way from the lobby to a stadium's search, which many journeys and pictures share.

#include "harness/Game.h"

namespace Matchmaking {

// Taps the first stadium's play button, and declines the roulette.
// The search opens, or for a player short of gold the entry popup.
void TapPlay(Game& game);

}  // namespace Matchmaking
