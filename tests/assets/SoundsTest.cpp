#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <map>
#include <regex>
#include <set>

#include "assets/Sources.h"
#include "engine/assets/Assets.h"

namespace {

// A sound that the code asks for, where, and the class whose function asks.
struct Played {
  std::string key, where;
  std::vector<std::string> owners;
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

// The classes whose code plays at `offset`. That is the class of the function around it, as the last line before it
// that begins a definition tells: `Type Class::Name(`, or `class Class ... {` for a function written in its class. Code
// of a function of no class is that of the components that its file registers.
std::vector<std::string> OwnersAt(const std::string& text, std::size_t offset) {
  static const std::regex kClassHead(R"(^(?:class|struct)\s+(\w+)\b[^;]*$)"),
      kMember(R"(^[A-Za-z_][^=;(]*?\b(\w+)::~?\w+\()"), kFunction(R"(^[A-Za-z_][^=;(]*\()"),
      kRegistration(R"(^REGISTER_COMPONENT\((\w+)\);)", std::regex::multiline);
  std::string owner;
  std::istringstream lines(text.substr(0, offset));
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (std::regex_search(line, match, kClassHead) || std::regex_search(line, match, kMember))
      owner = match.str(1);
    else if (!line.starts_with("namespace") && std::regex_search(line, kFunction))
      owner.clear();
  }
  if (!owner.empty()) return {owner};
  std::vector<std::string> components;
  for (std::sregex_iterator match(text.begin(), text.end(), kRegistration), end; match != end; ++match)
    components.push_back(match->str(1));
  return components;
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
        for (const std::string& key : keys) played.push_back({key, where, OwnersAt(text, open)});
      }
    }
  }
  return {played, {unreadable.begin(), unreadable.end()}};
}

// The components that these files register, and the classes that each class is made from.
struct Classes {
  std::set<std::string> components;
  std::multimap<std::string, std::string> derived;  // base -> class
};

Classes ClassesOf(const std::vector<Sources::File>& files) {
  static const std::regex kRegistration(R"(^REGISTER_COMPONENT\((\w+)\);)", std::regex::multiline),
      kClass(R"(\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*:\s*public\s+(\w+))");
  Classes classes;
  for (const auto& [name, text] : files) {
    for (std::sregex_iterator match(text.begin(), text.end(), kRegistration), end; match != end; ++match)
      classes.components.insert(match->str(1));
    for (std::sregex_iterator match(text.begin(), text.end(), kClass), end; match != end; ++match)
      classes.derived.emplace(match->str(2), match->str(1));
  }
  return classes;
}

// Asset folders that a scene's code fills it from by name, which its file cannot show: the match loads its holes and
// its golfers. The lobby's golfers only stand and pose, so what they play in a match is not looked for there.
const std::map<std::string, std::vector<std::string>> kLoadedByCode = {
    {"scenes/GameScene", {"StagePrefabs", "Golfers"}}};

// A scene with its templates: the components that it places, and the keys and music of its sound component.
struct Scene {
  std::string path;
  std::set<std::string> components;
  bool hasSound = false;
  std::map<std::string, std::string> clipOfKey;
  std::vector<std::string> music, faults;
};

nlohmann::json Parse(const std::string& path) {
  return nlohmann::json::parse(Assets::ReadText(path + ".json").value_or("null"), nullptr, false, true);
}

std::vector<Scene> Scenes(const std::vector<std::string>& paths) {
  std::map<std::string, std::string> templates;  // name -> path
  for (const std::string& path : Assets::List("templates", ".json"))
    templates.emplace(path.substr(path.rfind('/') + 1), path);
  const auto templateFile = [&templates](const std::string& name) -> std::string {
    if (const auto found = templates.find(name); found != templates.end()) return found->second;
    return name.find('/') != std::string::npos && Assets::Exists(name + ".json") ? name : "";
  };
  std::vector<Scene> scenes;
  for (const std::string& scenePath : paths) {
    Scene scene{scenePath};
    std::set<std::string> seen = {scenePath};
    std::vector<std::string> todo = {scenePath};
    if (const auto folders = kLoadedByCode.find(scenePath); folders != kLoadedByCode.end()) {
      for (const std::string& folder : folders->second)
        std::ranges::copy(Assets::List(folder, ".json"), std::back_inserter(todo));
    }
    const auto visit = [&](const nlohmann::json& node, const auto& self) -> void {
      if (node.is_string()) {  // a template, by a "template" key or by a field that holds one
        if (const std::string file = templateFile(node.get<std::string>()); !file.empty() && seen.insert(file).second)
          todo.push_back(file);
      }
      if (node.is_array()) {
        for (const nlohmann::json& child : node) self(child, self);
      }
      if (!node.is_object()) return;
      for (const auto& [name, value] : node.items()) {
        if (value.is_object() && std::isupper(static_cast<unsigned char>(name[0])))
          scene.components.insert(name.substr(0, name.find('#')));
        if (name != "name") self(value, self);
      }
      const auto controller = node.find("GameSoundController");
      if (controller == node.end()) return;
      scene.hasSound = true;
      if (const std::string bgm = controller->value("bgm", ""); !bgm.empty()) scene.music.push_back(bgm);
      for (const nlohmann::json& pair : controller->value("soundDatas", nlohmann::json::array())) {
        const std::string key = pair.value("keyname", ""), clip = pair.value("audioClip", "");
        if (!scene.clipOfKey.emplace(key, clip).second) scene.faults.push_back(scenePath + " lists " + key + " twice");
      }
    };
    while (!todo.empty()) {
      const std::string path = todo.back();
      todo.pop_back();
      visit(Parse(path), visit);
    }
    scenes.push_back(std::move(scene));
  }
  return scenes;
}

// Whether a scene runs the functions of this class: it places the class or one made from it.
bool Runs(const Scene& scene, const Classes& classes, const std::string& owner) {
  if (scene.components.contains(owner)) return true;
  const auto [first, last] = classes.derived.equal_range(owner);
  return std::any_of(first, last, [&](const auto& pair) { return Runs(scene, classes, pair.second); });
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

// What is wrong with the sounds that these files ask for, one line each: a scene plays only the keys that its own sound
// component lists, each with a clip of its own.
std::vector<std::string> SoundFaults(const std::vector<Sources::File>& files,
                                     const std::vector<std::string>& scenePaths) {
  auto [played, faults] = KeysPlayed(files);
  const Classes classes = ClassesOf(files);
  const std::vector<Scene> scenes = Scenes(scenePaths);
  std::map<std::string, std::set<std::string>> playedIn;  // scene -> keys
  for (const auto& [key, where, owners] : played) {
    const auto runs = [&](const Scene& scene) {
      return std::ranges::any_of(owners, [&](const std::string& owner) { return Runs(scene, classes, owner); });
    };
    if (std::ranges::none_of(scenes, runs)) {
      faults.push_back(where + " plays " + key + " for " + (owners.empty() ? "no component" : owners.front()) +
                       ", which no scene places");
      continue;
    }
    bool heard = false;
    for (const Scene& scene : scenes) {
      if (!scene.hasSound || !runs(scene)) continue;
      heard = true;
      playedIn[scene.path].insert(key);
      if (!scene.clipOfKey.contains(key))
        faults.push_back(where + " plays " + key + ", which " + scene.path + " does not list");
    }
    if (!heard) faults.push_back(where + " plays " + key + " only in scenes that have no sound");
  }
  for (const Scene& scene : scenes) {
    std::ranges::copy(scene.faults, std::back_inserter(faults));
    std::map<std::string, std::string> keyOfClip;
    for (const auto& [key, clip] : scene.clipOfKey) {
      const std::string file = "sound/effects/" + clip + ".ogg";
      if (!Assets::Exists(file))
        faults.push_back(scene.path + " gives " + key + " the clip " + clip + ", which has no file");
      if (const auto [other, isNew] = keyOfClip.emplace(file, key); !isNew)
        faults.push_back(scene.path + ": " + other->second + " and " + key + " share " + file);
      if (!playedIn[scene.path].contains(key))
        faults.push_back(scene.path + " lists " + key + ", which nothing there plays");
    }
    for (const std::string& bgm : scene.music) {
      if (!Assets::Exists("sound/music/" + bgm + ".ogg"))
        faults.push_back(scene.path + " plays the music " + bgm + ", which has no file");
    }
  }
  return faults;
}

TEST(EverySound, ThatTheCodePlaysIsListedWithItsOwnClipByEachSceneThatPlaysIt) {
  const auto [played, unreadable] = KeysPlayed(Sources::GameCode());
  EXPECT_GT(played.size(), 40);
  EXPECT_THAT(SoundFaults(Sources::GameCode(), Assets::List("scenes", ".json")), testing::IsEmpty());
}

TEST(EverySound, CheckFindsEveryWayOfPlayingASoundThatTheSceneLacks) {
  const std::vector<Sources::File> files = {{"a.cpp", R"(REGISTER_COMPONENT(QuietHud);
void QuietHud::Open() {
  GameSoundController::PlayEffect("no_such_bell");
  PlayEffect(isWin ? "winner" : "ready", 1);
  PlayEffect(sounds[2]);
}
void QuietHud::Call(const char* key, const char* sound) { PlayEffect(sound); }
void QuietHud::Go() { Call("GO", "swing"); }
REGISTER_COMPONENT(QuietFlag);
void QuietFlag::Drop() { ball->PlaySound("inhole", VolumeOf(contact)); }
void Stray::Ring() { PlayEffect("coin"); }
class QuietCup : public QuietHud {
  void OnEnable() override { PlayEffect("no_such_cup"); }
};
REGISTER_COMPONENT(QuietCup);)"},
                                            {"b.cpp", R"(REGISTER_COMPONENT(QuietBell);
namespace {
void Ring() { GameSoundController::PlayEffect("joy"); }
})"}};
  Assets::Provide("scenes/Quiet.json", R"({ "children": [ { "GameSoundController": { "bgm": "no_such_tune",
      "soundDatas": [ { "keyname": "ready", "audioClip": "ready" }, { "keyname": "winner", "audioClip": "ready" },
                      { "keyname": "ready", "audioClip": "swing" }, { "keyname": "coin", "audioClip": "no_such_clip" },
                      { "keyname": "joy", "audioClip": "joy" } ] } },
      { "template": "QuietCupTemplate" }, { "QuietBell": {} } ] })");
  Assets::Provide("templates/QuietCupTemplate.json", R"({ "QuietCup": {} })");
  Assets::Provide("scenes/Hushed.json", R"({ "children": [ { "QuietFlag": {} } ] })");
  EXPECT_THAT(SoundFaults(files, {"scenes/Quiet", "scenes/Hushed"}),
              testing::UnorderedElementsAre(
                  "a.cpp:3 plays no_such_bell, which scenes/Quiet does not list", "a.cpp:5 plays sounds[2]",
                  "a.cpp:8 plays swing, which scenes/Quiet does not list",
                  "a.cpp:10 plays inhole only in scenes that have no sound",
                  "a.cpp:11 plays coin for Stray, which no scene places",
                  "a.cpp:13 plays no_such_cup, which scenes/Quiet does not list", "scenes/Quiet lists ready twice",
                  "scenes/Quiet gives coin the clip no_such_clip, which has no file",
                  "scenes/Quiet: ready and winner share sound/effects/ready.ogg",
                  "scenes/Quiet lists coin, which nothing there plays",
                  "scenes/Quiet plays the music no_such_tune, which has no file"));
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
