#pragma once
// Effects (assets/sound/effects/KEY.ogg) and one looping piece of music (assets/sound/music/NAME.ogg). Before Open, or
// with no sound card, everything works the same in silence. An unknown name is a logged error. Main thread only.

#include <string>

#include "engine/core/Signal.h"

namespace Audio {

bool Open();  // false, with a line in the log, when there is nothing to play on
void Close();

bool HasEffect(const std::string& key);
void PlayEffect(const std::string& key, float volume = 1);  // effects overlap
Signal<const std::string&, float>& EffectPlayed();          // key and volume

void PlayMusic(const std::string& name);  // from its beginning
void StopMusic();
const std::string& Music();  // empty while none plays

void SetPaused(bool paused);

}  // namespace Audio
