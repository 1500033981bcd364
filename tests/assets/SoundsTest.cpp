#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <map>
#include <regex>
#include <set>

#include "assets/Sources.h"
#include "engine/assets/Assets.h"

namespace {

// A sound that the code or a scene asks for, and where.
struct Played {
  std::string key, where;
};

// A call that takes a sound key: its name, the place of the key among its arguments, and the folder whose files call
// it ("" for anywhere).
struct SoundCall {
  std::string name;
  std::size_t position;
  std::string folder;
};

std::string FolderOf(const std::string& file) { return file.substr(0, file.rfind('/') + 1); }

// The sound component's own call, the ball's, and every helper that has a parameter named `sound`, which the files of
// its own folder call.
std::vector<SoundCall> SoundCalls(const std::vector<Sources::File>& files) {
  std::vector<SoundCall> calls = {{"PlayEffect", 0, ""}, {"PlaySound", 0, ""}};
  static const std::regex kParameter(R"(const (?:char\s*\*|std::string\s*&)\s*sound\b)");
  for (const auto& [name, text] : files) {
    for (std::sregex_iterator match(text.begin(), text.end(), kParameter), end; match != end; ++match) {
      // Back to the bracket that opens the parameter list, counting the parameters before this one.
      std::size_t position = 0;
      int depth = 0;
      std::size_t at = match->position();
      while (at > 0 && (depth > 0 || text[at - 1] != '(')) {
        const char c = text[--at];
        depth += (c == ')' || c == '>') - (c == '(' || c == '<');
        position += depth == 0 && c == ',';
      }
      std::size_t first = at == 0 ? 0 : at - 1;
      while (first > 0 && (std::isalnum(static_cast<unsigned char>(text[first - 1])) || text[first - 1] == '_'))
        --first;
      SoundCall call{text.substr(first, at == 0 ? 0 : at - 1 - first), position, FolderOf(name)};
      const auto same = [&call](const SoundCall& known) {
        return std::tie(known.name, known.position, known.folder) == std::tie(call.name, call.position, call.folder);
      };
      if (!call.name.empty() && std::ranges::none_of(calls, same)) calls.push_back(std::move(call));
    }
  }
  return calls;
}

// Every sound key that these files can play, and the calls whose key the check cannot read: a key is a literal, or
// either side of a choice of literals; a helper passes on its own parameter.
std::pair<std::vector<Played>, std::vector<std::string>> KeysPlayed(const std::vector<Sources::File>& files) {
  static const std::regex kPassedOn(R"(^\s*(sound|key|clip)\s*$)");
  std::vector<Played> played;
  std::set<std::string> unreadable;
  for (const auto& [call, position, folder] : SoundCalls(files)) {
    const std::regex kCall("\\b" + call + "\\(");
    for (const auto& [name, text] : files) {
      if ((!folder.empty() && FolderOf(name) != folder) || text.find(call + "(") == std::string::npos) continue;
      for (std::sregex_iterator match(text.begin(), text.end(), kCall), end; match != end; ++match) {
        const std::size_t open = match->position() + match->length() - 1;
        const std::vector<std::string> arguments = Sources::Arguments(text, open);
        const std::string where = name + ":" + std::to_string(Sources::LineOf(text, open));
        if (arguments.size() <= position) continue;  // another function of that name
        const std::string& argument = arguments[position];
        if (argument.find("const ") != std::string::npos || std::regex_match(argument, kPassedOn)) continue;
        const std::vector<std::string> keys = Sources::LiteralsOf(argument);
        if (keys.empty()) unreadable.insert(where + " plays " + argument);
        for (const std::string& key : keys) played.push_back({key, where});
      }
    }
  }
  return {played, {unreadable.begin(), unreadable.end()}};
}

// The clips that scenes give their keys, and the music that they name.
struct SceneSounds {
  std::map<std::string, std::string> clipOfKey;
  std::vector<Played> music;
  std::vector<std::string> faults;
};

SceneSounds SoundsOfScenes() {
  SceneSounds sounds;
  for (const char* folder : {"scenes", "templates"}) {
    for (const std::string& path : Assets::List(folder, ".json")) {
      const auto document = nlohmann::json::parse(*Assets::ReadText(path + ".json"), nullptr, false, true);
      const auto visit = [&](const nlohmann::json& node, const auto& self) -> void {
        if (node.is_array()) {
          for (const nlohmann::json& child : node) self(child, self);
        }
        if (!node.is_object()) return;
        if (const auto controller = node.find("GameSoundController"); controller != node.end()) {
          if (controller->contains("bgm") && !(*controller)["bgm"].get<std::string>().empty()) {
            sounds.music.push_back({(*controller)["bgm"].get<std::string>(), path});
          }
          for (const nlohmann::json& pair : controller->value("soundDatas", nlohmann::json::array())) {
            const std::string key = pair.value("keyname", ""), clip = pair.value("audioClip", "");
            const auto [known, isNew] = sounds.clipOfKey.emplace(key, clip);
            if (!isNew && known->second != clip)
              sounds.faults.push_back(path + " gives " + known->first + " another clip");
          }
        }
        for (const auto& [name, value] : node.items()) self(value, self);
      };
      visit(document, visit);
    }
  }
  return sounds;
}

// The recipe of each effect in a score file: its head line's name, then its lines.
std::map<std::string, std::string> Recipes(const std::string& score) {
  std::map<std::string, std::string> recipes;
  std::string current;
  std::istringstream lines(score);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    if (line[0] != ' ') current = line.substr(0, line.find(' '));
    recipes[current] += line.substr(line[0] == ' ' ? 0 : line.find(' ')) + "\n";
  }
  return recipes;
}

// What is wrong with the sounds that these files ask for, one line each.
std::vector<std::string> SoundFaults(const std::vector<Sources::File>& files) {
  auto [played, faults] = KeysPlayed(files);
  const SceneSounds scenes = SoundsOfScenes();
  std::ranges::copy(scenes.faults, std::back_inserter(faults));
  std::map<std::string, std::string> keyOfClip;
  for (const auto& [key, where] : played) {
    const auto clip = scenes.clipOfKey.find(key);
    const std::string file = "sound/effects/" + (clip == scenes.clipOfKey.end() ? key : clip->second) + ".ogg";
    if (!Assets::Exists(file)) faults.push_back(where + " plays " + key + ", which has no " + file);
    if (const auto [other, isNew] = keyOfClip.emplace(file, key); !isNew && other->second != key)
      faults.push_back(std::min(key, other->second) + " and " + std::max(key, other->second) + " share " + file);
  }
  for (const auto& [bgm, where] : scenes.music) {
    if (!Assets::Exists("sound/music/" + bgm + ".ogg"))
      faults.push_back(where + " plays the music " + bgm + ", which has no file");
  }
  return faults;
}

TEST(EverySound, ThatTheCodeOrASceneCanPlayHasItsOwnClip) {
  const auto [played, unreadable] = KeysPlayed(Sources::GameCode());
  EXPECT_GT(played.size(), 40);
  EXPECT_THAT(SoundFaults(Sources::GameCode()), testing::IsEmpty());
}

TEST(EverySound, CheckFindsEveryWayOfPlayingAMissingSound) {
  const std::vector<Sources::File> files = {
      {"a.cpp", R"(GameSoundController::PlayEffect("no_such_bell");
                   PlayEffect(isWin ? "winner" : "no_such_loser", 1);
                   ball->PlaySound("no_such_bump", VolumeOf(contact));
                   PlayEffect(sounds[2]);)"},
      {"b.cpp", R"(void Hud::Call(const char* key, const char* sound) { PlayEffect(sound); }
                   void Hud::Open() { Call("READY", "no_such_call"); Call("GO", "ready"); })"}};
  Assets::Provide("scenes/Quiet.json", R"({ "children": [ { "GameSoundController": { "bgm": "no_such_tune",
      "soundDatas": [ { "keyname": "ready", "audioClip": "winner" }, { "keyname": "ready", "audioClip": "swing" } ] } } ] })");
  EXPECT_THAT(SoundFaults(files),
              testing::UnorderedElementsAre("a.cpp:1 plays no_such_bell, which has no sound/effects/no_such_bell.ogg",
                                            "a.cpp:2 plays no_such_loser, which has no sound/effects/no_such_loser.ogg",
                                            "a.cpp:3 plays no_such_bump, which has no sound/effects/no_such_bump.ogg",
                                            "a.cpp:4 plays sounds[2]",
                                            "b.cpp:2 plays no_such_call, which has no sound/effects/no_such_call.ogg",
                                            "scenes/Quiet gives ready another clip",
                                            "scenes/Quiet plays the music no_such_tune, which has no file",
                                            "ready and winner share sound/effects/winner.ogg"));
}

// Each effect is a file of its own, rendered from a recipe of its own, so no two keys sound alike by mistake.
TEST(EverySound, EffectIsRenderedFromItsOwnRecipe) {
  const std::vector<Sources::File> scores = Sources::Under("tools/sound", {".score"});
  const auto effects = std::ranges::find(scores, "tools/sound/effects.score", &Sources::File::name);
  ASSERT_NE(effects, scores.end());
  const std::map<std::string, std::string> recipes = Recipes(effects->text);
  std::map<std::string, std::string> keyOfRecipe, keyOfFile;
  for (const std::string& path : Assets::List("sound/effects", ".ogg")) {
    const std::string key = path.substr(path.rfind('/') + 1);
    EXPECT_TRUE(recipes.contains(key)) << key << " has no recipe";
    const auto [other, isNew] = keyOfFile.emplace(*Assets::ReadText(path + ".ogg"), key);
    EXPECT_TRUE(isNew) << key << " is the same file as " << other->second;
  }
  for (const auto& [key, recipe] : recipes) {
    EXPECT_TRUE(Assets::Exists("sound/effects/" + key + ".ogg")) << key << " is not rendered";
    const auto [other, isNew] = keyOfRecipe.emplace(recipe, key);
    EXPECT_TRUE(isNew) << key << " has the recipe of " << other->second;
  }
}

}  // namespace
