#pragma once
// Shows a rewarded ad with the music off, and runs `onReward` once it has been watched. Says so when no ad is ready,
// or the network cannot show the one it has.

#include "engine/core/Handle.h"

void WatchAdFor(Action onReward);
