#pragma once
// The lobby's steps that many journeys and pictures begin with.

#include "harness/Game.h"

namespace Lobby {

inline constexpr char kNick[] = "Marisol";

// Signs up a player some weeks into the game: level 7, 12,480 gold, 265 gems, a fair collection, and chests that are
// ready, locked and locked beside an empty slot. `edit` comes after that. No popup will greet them today.
void SignUpRegular(Game& game, const Game::PlayerEdit& edit = {});
void Enter(Game& game);                                              // boots, and waits until the lobby stands still
void EnterAsRegular(Game& game, const Game::PlayerEdit& edit = {});  // both

// Taps through the reveal, once it shows, until it closes or makes its offer. Returns the number of cards.
int TapThroughReveal(Game& game);

std::int64_t ServerTimeIn(std::chrono::seconds wait);  // as a player's document holds it
int ServerDay();  // the number of today, as the server counts its days for the player's "today"

}  // namespace Lobby
