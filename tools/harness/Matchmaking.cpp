/*
 * Turns the stadium carousel left until its focus index is 0, taps play there, and cancels the
 * roulette while it shows.
 */
#include "harness/Matchmaking.h"

#include "shell/parts/SwipeMenu.h"

void Matchmaking::TapPlay(Game& game) {
  if (!game.Sees("PVPPage")) game.Tap("HomePage/Play");
  const SwipeMenu* carousel = game.WaitFor("PVPPage/Stadium1")->Parent()->Get<SwipeMenu>();
  while (carousel->focusIndex > 0) game.Tap("PVPPage/Left");
  game.Tap("PVPPage/Stadium1/Play");
  game.Step();
  while (game.Sees("SpinPage")) game.Tap("SpinPage/Cancel");
  game.Step();
}
