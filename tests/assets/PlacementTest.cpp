// A component that no scene or template places never runs. Every registered one must stand in some asset file, or be
// one that the code adds at run time.

#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include <gtest/gtest.h>
#include "assets/Sources.h"

namespace {

// Added by the code where it is needed, each beside the one that uses it.
const std::set<std::string> kAddedByCode = {
    "HttpRequest",    // by the transport, when a call finds none running
    "PVPManager",     // by the network manager, which keeps both across scenes
    "PointerEvents",  // by whatever listens to the pointer
    "RivalEvents",    // by the director, for the rival's events
    "TweenManager",   // makes itself on first use
    "WallItem",       // on each loose piece of a broken wall
};

// Static services whose one instance-bound call nothing makes.
const std::set<std::string> kNeedsNoInstance = {"qxUtil"};

// Built, and still waiting for the scene or template that will hold them.
const std::set<std::string> kAwaitingAPlace = {};

std::set<std::string> Registered() {
  static const std::regex kRegistration(R"(^REGISTER_COMPONENT\((\w+)\);)", std::regex::multiline);
  std::set<std::string> names;
  for (const auto& [name, text] : Sources::GameCode()) {
    if (!name.ends_with(".cpp")) continue;
    for (std::sregex_iterator match(text.begin(), text.end(), kRegistration), end; match != end; ++match)
      names.insert(match->str(1));
  }
  return names;
}

// Every key whose value is an object, in every node tree under assets/: components, and a few fields that hold one.
void CollectObjectKeys(const nlohmann::json& value, std::set<std::string>& keys) {
  if (value.is_object()) {
    for (const auto& [key, member] : value.items()) {
      if (member.is_object()) keys.insert(key.substr(0, key.find('#')));
      CollectObjectKeys(member, keys);
    }
  } else if (value.is_array()) {
    for (const nlohmann::json& item : value) CollectObjectKeys(item, keys);
  }
}

std::set<std::string> Placed() {
  std::set<std::string> keys;
  for (const char* folder : {"scenes", "templates", "StagePrefabs", "Golfers"}) {
    for (const std::string& path : Assets::List(folder, ".json")) {
      const auto document = nlohmann::json::parse(*Assets::ReadText(path + ".json"), nullptr, false, true);
      CollectObjectKeys(document, keys);
    }
  }
  return keys;
}

TEST(EveryComponent, IsPlacedByAnAssetOrAddedByTheCode) {
  const std::set<std::string> registered = Registered(), placed = Placed();
  ASSERT_TRUE(registered.contains("LocalizationController"));
  for (const std::string& name : registered) {
    const bool excused =
        kAddedByCode.contains(name) || kNeedsNoInstance.contains(name) || kAwaitingAPlace.contains(name);
    if (placed.contains(name)) {
      EXPECT_FALSE(excused) << name << " is placed now: take it off its list";
    } else {
      EXPECT_TRUE(excused) << name << " is placed by no scene or template, so it never runs";
    }
  }
  for (const auto* list : {&kAddedByCode, &kNeedsNoInstance, &kAwaitingAPlace}) {
    for (const std::string& name : *list) EXPECT_TRUE(registered.contains(name)) << name << " is no component";
  }
}

// An excuse of "added by the code" holds only where some code really adds it.
TEST(EveryComponent, ThatTheCodeAddsIsAddedSomewhere) {
  const std::vector<Sources::File> code = Sources::GameCode();
  for (const std::string& name : kAddedByCode) {
    const std::string call = "Add<" + name + ">(";
    EXPECT_TRUE(
        std::ranges::any_of(code, [&](const Sources::File& file) { return file.text.find(call) != std::string::npos; }))
        << "nothing calls " << call << ")";
  }
}

}  // namespace
