#pragma once
// A scene's sound: its music, effects by key, and the two mute settings that all scenes share. A scene plays only the
// keys that its `soundDatas` list, each with a clip in assets/sound/effects/; a button plays what its screen gives it.

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"

struct GameSoundData {
  std::string keyname;
  std::string audioClip;

  void Describe(Fields& fields);
};

class GameSoundController : public Component {
 public:
  static inline Handle<GameSoundController> Instance;  // the last one created

  std::string bgm;  // "lobby", "match"; empty for none
  std::vector<GameSoundData> soundDatas;
  bool IsAwakeBGMPlay = true;

  void Describe(Fields& fields) override;

  // These also work in a scene that has no controller, which plays no effect. A key the scene does not list plays
  // nothing.
  static void PlayEffect(const std::string& key, float volume = 1);
  static void PlayBGM();  // unless it is muted or already playing
  static void StopBGM();

  static bool MuteMusic();
  static bool MuteSound();
  static void SetMuteMusic(bool mute);  // only stores the setting
  static void SetMuteSound(bool mute);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool paused) override;
  void OnDestroy() override;

 private:
  std::map<std::string, std::string> soundDics;
};
