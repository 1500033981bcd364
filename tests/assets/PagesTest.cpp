// The privacy and terms pages that the settings page opens ship with the game, in each of its languages.

#include <gmock/gmock.h>

#include <regex>

#include "assets/Sources.h"
#include "engine/assets/Assets.h"
#include "foundation/qxJsonTable.h"
#include "services/signin/SignInService.h"

namespace {

// The settings give each page without language or extension, and the tests add both: page "x" in
// language "en" is read as "x.en.html". The privacy page stays first, as the second test takes
// front().
std::vector<std::string> Pages() { return {SignIn::Setting("PrivacyPolicyUrl"), SignIn::Setting("TermsUrl")}; }

TEST(EveryPage, IsThereInEveryLanguageAndLinksOnlyToPagesThatAre) {
  // The delimiter "re" is needed because the pattern itself holds )" which would end a plain raw
  // string.
  static const std::regex kLink(R"re(href="([^"]+)")re");
  for (const std::string& page : Pages()) {
    for (const std::string code : qxJsonTable::kLanguages) {
      const std::string file = page + "." + code + ".html";
      const std::optional<std::string> text = Assets::ReadText(file);
      // Stops the test at a missing page, since the lines below dereference the text.
      ASSERT_TRUE(text) << file;
      EXPECT_TRUE(text->starts_with("<!DOCTYPE html>") && text->find(R"(<meta charset="utf-8">)") != std::string::npos)
          << file;
      for (std::sregex_iterator link(text->begin(), text->end(), kLink), end; link != end; ++link) {
        const std::string target = link->str(1);
        if (target.starts_with("mailto:")) continue;
        EXPECT_TRUE(Assets::Exists((std::filesystem::path(file).parent_path() / target).string()))
            << target << " in " << file;
      }
    }
  }
}

// Each file that the game puts in the profile folder is named on the privacy page, in every language.
TEST(EveryPage, OfPrivacyNamesWhatTheGameKeeps) {
  // Only one of the two groups matches at a time and the other is empty, so joining both gives the
  // name: folder / "lock" fills the first, kFileName = "game.db" the second.
  static const std::regex kKept(R"re((?:Folder\(\)|folder|dataDir) / "([\w.-]+)"|kFileName = "([\w.-]+)")re");
  std::set<std::string> kept;
  // Only these sources are searched, so another one that writes to the profile folder has to be
  // added here before its files are checked.
  const std::set<std::string> keepers = {"src/app/Application.cpp", "src/app/Profile.cpp",
                                         "src/services/Credentials.cpp", "src/localserver/game/Game.cpp"};
  for (const std::string folder : {"src/app", "src/services", "src/localserver/game"}) {
    for (const auto& [name, text] : Sources::Under(folder, {".cpp"})) {
      if (!keepers.contains(name)) continue;
      for (std::sregex_iterator match(text.begin(), text.end(), kKept), end; match != end; ++match)
        kept.insert(match->str(1) + match->str(2));
    }
  }
  // Fails if the pattern stops finding the known names. Further names are allowed, and the pages
  // must then hold them too.
  EXPECT_THAT(kept, testing::IsSupersetOf({"settings.json", "credentials.json", "test-store.json", "game.db", "lock"}));
  for (const std::string code : qxJsonTable::kLanguages) {
    const std::string file = Pages().front() + "." + code + ".html";
    // A missing page reads as empty text and so fails on each name below.
    const std::string text = Assets::ReadText(file).value_or("");
    for (const std::string& name : kept) EXPECT_THAT(text, testing::HasSubstr(name)) << file;
    EXPECT_THAT(text, testing::HasSubstr("tandrel/NAME/")) << file;
  }
}

}  // namespace
