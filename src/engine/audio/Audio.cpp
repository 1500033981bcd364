/*
 * Plays overlapping effects and one looping piece of music through SDL_mixer, and stays usable in
 * silence. Open sets isOpen, without which nothing is loaded or played. Effects are loaded at
 * first use and kept until Close, while music is loaded anew by each PlayMusic. The music's name
 * and the EffectPlayed signal work without a device too.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace Audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;  // 23 ms
constexpr int kVoices = 24;

bool isOpen = false;
std::map<std::string, Mix_Chunk*> effects;  // null for one that cannot be read
Mix_Music* stream = nullptr;
std::string musicName;

std::string EffectPath(const std::string& key) { return "sound/effects/" + key + ".ogg"; }

Mix_Chunk* Effect(const std::string& key) {
  // A failed load stays in the map as null, so it is logged once and not tried again until Close
  // empties the map.
  const auto [entry, isNew] = effects.try_emplace(key);
  if (isNew) entry->second = Mix_LoadWAV((Assets::Root() / EffectPath(key)).c_str());
  if (isNew && !entry->second) Log::Error("{}: {}", EffectPath(key), Mix_GetError());
  return entry->second;
}

// With no sound card at all, ALSA's library fills the terminal with complaints before SDL gives up on it. Whoever
// names a driver in SDL_AUDIODRIVER still gets it.
bool HasSoundDevice() {
  // SDL names a current driver only once its audio subsystem is up, so this has to run after
  // SDL_InitSubSystem.
  if (std::getenv("SDL_AUDIODRIVER") || SDL_GetCurrentAudioDriver() != std::string_view("alsa")) return true;
  std::error_code unreadable;
  return std::filesystem::exists("/dev/snd", unreadable);
}

int FreeOrOldestVoice() {
  // -1 stands for all channels. When all 24 are busy Mix_GroupAvailable returns -1, and the effect
  // that has played longest gives way.
  const int voice = Mix_GroupAvailable(-1);
  return voice >= 0 ? voice : Mix_GroupOldest(-1);
}

}  // namespace

bool Open() {
  if (isOpen) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Info("Playing without sound: {}", SDL_GetError());
    return false;
  }
  if (!HasSoundDevice()) {
    // SDL counts the initialisations of a subsystem, so each failure from here on has to undo the
    // one above.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    Log::Info("Playing without sound: there is no sound card");
    return false;
  }
  isOpen = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
  if (!isOpen) {
    Log::Info("Playing without sound: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kVoices);
  return true;
}

void Close() {
  // Comes before the check, so that the music's name is cleared even when no device was opened.
  StopMusic();
  if (!std::exchange(isOpen, false)) return;
  // The chunks go before the mixer closes. Mix_FreeChunk ignores the nulls of failed loads.
  for (const auto& [key, effect] : std::exchange(effects, {})) Mix_FreeChunk(effect);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool HasEffect(const std::string& key) { return effects.contains(key) || Assets::Exists(EffectPath(key)); }

void PlayEffect(const std::string& key, float volume) {
  if (!HasEffect(key)) return Log::Error("There is no {}", EffectPath(key));
  if (Mix_Chunk* effect = isOpen ? Effect(key) : nullptr) {
    const int voice = FreeOrOldestVoice();
    // A channel keeps its volume from one effect to the next, so it is set each time: 0.5 becomes
    // 64 of 128.
    Mix_Volume(voice, static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME));
    Mix_PlayChannel(voice, effect, 0);
  }
  // Sent even if nothing was heard, and with the volume as given, not clamped.
  EffectPlayed().Emit(key, volume);
}

Signal<const std::string&, float>& EffectPlayed() {
  static Signal<const std::string&, float> signal;
  return signal;
}

void PlayMusic(const std::string& name) {
  const std::string path = "sound/music/" + name + ".ogg";
  // Returning here leaves the current music playing.
  if (!Assets::Exists(path)) return Log::Error("There is no {}", path);
  std::string wanted = name;  // it may be Music() itself
  StopMusic();
  musicName = std::move(wanted);
  // In silence the new name is still what Music() returns.
  if (!isOpen) return;
  stream = Mix_LoadMUS((Assets::Root() / path).c_str());
  if (!stream || Mix_PlayMusic(stream, -1) != 0) Log::Error("{}: {}", path, Mix_GetError());
}

void StopMusic() {
  musicName.clear();
  // Mix_FreeMusic also halts the piece if it is playing.
  if (stream) Mix_FreeMusic(std::exchange(stream, nullptr));
}

const std::string& Music() { return musicName; }

void SetPaused(bool paused) {
  if (!isOpen) return;
  if (paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

}  // namespace Audio
