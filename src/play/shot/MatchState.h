#pragma once
// What balls and course pieces ask about the match. They also run without one, in the course tool and the gallery:
// then play is always on.

namespace MatchState {

bool IsPlaying();
bool IsShootOut();
bool IsPlayerFinished();

}  // namespace MatchState
