#pragma once
// Fills the current deck with the best that the player owns, one request at a time. A request that fails leaves its
// slot as it was, and the fill goes on.

#include "engine/core/Handle.h"

namespace AutoDeck {

void Ask(Action yes);

// The loading panel is up until `done` has run. The actions may be empty; they must be guarded.
void Fill(Action done, Action ballSent = {});

}  // namespace AutoDeck
