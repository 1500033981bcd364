/*
 * Plays a scene's music and its effects by key, unless the stored settings mute them. Creation
 * makes a controller the Instance and fills its table of keys, and its start may begin the music.
 * The static calls then work through Instance, while musicOwner remembers for which controller the
 * music was last requested.
 */
#include "foundation/GameSoundController.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "services/Settings.h"

REGISTER_COMPONENT(GameSoundController);

namespace {

constexpr const char* kMuteMusicSetting = "MuteMusic";
constexpr const char* kMuteSoundSetting = "MuteSound";

Handle<GameSoundController> musicOwner;

}  // namespace

void GameSoundData::Describe(Fields& fields) { fields.FIELD(keyname).FIELD(audioClip); }

void GameSoundController::Describe(Fields& fields) { fields.FIELD(bgm).FIELD(soundDatas).FIELD(IsAwakeBGMPlay); }

// The keys are known from creation, not only from the first frame, so that what the match plays in its own start-up
// (the crowd as the first hole opens) is heard, whichever of the two starts first.
void GameSoundController::OnCreate() {
  Instance = this;
  for (const auto& [keyname, audioClip] : soundDatas) {
    // The first clip listed for a key stays, and a later one is only logged.
    if (!soundDics.emplace(keyname, audioClip).second) Log::Error("{} lists the sound {} twice", node->Path(), keyname);
  }
}

void GameSoundController::OnStart() {
  // When two controllers are created before either starts, only the later one begins its music.
  if (IsAwakeBGMPlay && Instance == this) PlayBGM();
}

void GameSoundController::OnPause(bool paused) { Audio::SetPaused(paused); }

void GameSoundController::OnDestroy() {
  // A controller that goes after another has taken over the music leaves it playing.
  if (musicOwner == this) Audio::StopMusic();
}

void GameSoundController::PlayEffect(const std::string& key, float volume) {
  // The setting is read for each effect, so a change counts from the next one on.
  if (!Instance || MuteSound()) return;
  const auto found = Instance->soundDics.find(key);
  if (found == Instance->soundDics.end()) return;
  const std::string& clip = found->second;
  Audio::PlayEffect(clip, volume);
}

void GameSoundController::PlayBGM() {
  if (!Instance || Instance->bgm.empty() || MuteMusic()) return;
  // Ownership passes on even if the same track is already playing, so it runs on without a restart
  // from one scene to the next.
  musicOwner = Instance;
  if (Audio::Music() != Instance->bgm) Audio::PlayMusic(Instance->bgm);
}

void GameSoundController::StopBGM() { Audio::StopMusic(); }

// Any stored value but 1 counts as not muted.
bool GameSoundController::MuteMusic() { return Settings::GetInt(kMuteMusicSetting) == 1; }
bool GameSoundController::MuteSound() { return Settings::GetInt(kMuteSoundSetting) == 1; }
void GameSoundController::SetMuteMusic(bool mute) { Settings::SetInt(kMuteMusicSetting, mute); }
void GameSoundController::SetMuteSound(bool mute) { Settings::SetInt(kMuteSoundSetting, mute); }
