#pragma once
// Shows a rewarded ad with the music off, and runs `onReward` once it has been watched. Says so when no ad is ready.

#include "engine/core/Handle.h"

void WatchAdFor(Action onReward);
