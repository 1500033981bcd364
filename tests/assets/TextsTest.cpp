#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "engine/assets/Assets.h"
#include "foundation/LocalizationController.h"
#include "foundation/qxJsonTable.h"

namespace {

std::set<std::string> Placeholders(const std::string& text) {
  static const std::regex kPlaceholder(R"(\{\d[^}]*\})");
  return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), {}};
}

TEST(EveryText, IsWrittenOnceInAllLanguagesWithTheSamePlaceholders) {
  std::map<std::string, std::string> fileOfRow;
  for (const std::string& file : Assets::List("LanguageTable", ".json")) {
    const std::string table = std::filesystem::path(file).parent_path().filename();
    EXPECT_EQ(std::ranges::count(qxJsonTable::kTables, table), 1) << file << " is in no known table";
    const auto document = nlohmann::json::parse(*Assets::ReadText(file + ".json"), nullptr, true, true);
    for (const nlohmann::json& row : document.at("data")) {
      const nlohmann::json& name = row.at("NAME");
      const std::string key = name.is_string() ? name.get<std::string>() : name.dump();
      const auto [earlier, isNew] = fileOfRow.emplace(table + "/" + key, file);
      EXPECT_TRUE(isNew) << key << " is in both " << earlier->second << " and " << file;
      for (const char* language : qxJsonTable::kLanguages) {
        const std::string text = row.value(language, "");
        EXPECT_NE(text, "") << file << ": " << key << " in " << language;
        EXPECT_EQ(Placeholders(text), Placeholders(row.value("EN", ""))) << file << ": " << key << " in " << language;
      }
    }
  }
  EXPECT_FALSE(fileOfRow.empty());
}

// Keys that are put together while the game runs are left to the journeys.
TEST(EveryText, ThatTheCodeSpellsOutExists) {
  const std::regex lookUp(R"re("(\w+_Lang)"\s*,\s*"(\w+)"\s*[,)}]|"(\w+_Lang)/(\w+)"\s*[,)};])re");
  int found = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(canonical(Assets::Root()) / "../src")) {
    if (entry.path().extension() != ".cpp") continue;
    std::ifstream source(entry.path());
    for (std::string line; std::getline(source, line);) {
      if (line.find("_Lang") == std::string::npos) continue;
      for (std::sregex_iterator match(line.begin(), line.end(), lookUp), end; match != end; ++match, ++found) {
        const std::string table = match->str(1) + match->str(3), key = match->str(2) + match->str(4);
        if (key.ends_with('_') || key.ends_with("_Lang")) continue;
        EXPECT_TRUE(qxJsonTable::isKeyExist(table, key)) << table << "/" << key << " in " << entry.path().filename();
      }
    }
  }
  EXPECT_GT(found, 0);
}

TEST(EveryText, OfTheOlderStringsIsThereInElevenLanguages) {
  const std::vector<std::string> files = Assets::List("LanguageData", ".json");
  EXPECT_EQ(files.size(), 11);
  for (const std::string& file : files) {
    EXPECT_TRUE(LoadData<LocalizateData>(file));
    EXPECT_EQ(Value::OfFile(file)->Members().size(), sizeof(LocalizateData) / sizeof(std::string)) << file;
  }
}

}  // namespace
