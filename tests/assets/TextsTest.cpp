#include <gmock/gmock.h>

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

// Opening colour tags less closing ones, and whether a closing one ever came first.
std::pair<long, bool> ColourTagBalance(const std::string& text) {
  static const std::regex kTag(R"(<(/?)color[^>]*>)");
  long open = 0;
  bool closedFirst = false;
  for (std::sregex_iterator tag(text.begin(), text.end(), kTag), end; tag != end; ++tag) {
    open += tag->str(1).empty() ? 1 : -1;
    closedFirst |= open < 0;
  }
  return {open, closedFirst};
}

// What is wrong with the tables under `root`, one line each: a row written twice or without a name, a language that is
// missing or empty, placeholders or colour tags that differ from English, and rows that the game itself needs.
std::vector<std::string> TableFaults(const std::string& root) {
  std::vector<std::string> faults;
  std::map<std::string, std::string> fileOfRow;
  for (const std::string& file : Assets::List(root, ".json")) {
    const std::string table = std::filesystem::path(file).parent_path().filename();
    if (std::ranges::count(qxJsonTable::kTables, table) != 1) faults.push_back(file + " is in no known table");
    const auto document = nlohmann::json::parse(*Assets::ReadText(file + ".json"), nullptr, false, true);
    if (!document.is_object() || !document.contains("data") || !document["data"].is_array()) {
      faults.push_back(file + " has no array of rows");
      continue;
    }
    for (const nlohmann::json& row : document["data"]) {
      const nlohmann::json name = row.is_object() ? row.value("NAME", nlohmann::json()) : nlohmann::json();
      const std::string key = name.is_string() ? name.get<std::string>() : name.is_null() ? "" : name.dump();
      if (key.empty()) {
        faults.push_back(file + ": a row has no NAME");
        continue;
      }
      const auto [earlier, isNew] = fileOfRow.emplace(table + "/" + key, file);
      if (!isNew) faults.push_back(key + " is in both " + earlier->second + " and " + file);
      const std::string english = row.value("EN", "");
      for (const char* language : qxJsonTable::kLanguages) {
        const nlohmann::json cell = row.value(language, nlohmann::json());
        const std::string text = cell.is_string() ? cell.get<std::string>() : "";
        const std::string where = file + ": " + key + " in " + language;
        if (text.empty())
          faults.push_back(where + " is missing");
        else if (Placeholders(text) != Placeholders(english))
          faults.push_back(where + " has other placeholders");
        else if (ColourTagBalance(text) != std::pair(0L, false))
          faults.push_back(where + " leaves a colour tag open");
      }
    }
  }
  std::vector<std::string> needed = {"Main_Lang/TIMER_D_H_M", "Main_Lang/TIMER_H_M", "Main_Lang/TIMER_M_S",
                                     "Main_Lang/TIMER_S"};
  for (const std::string code : qxJsonTable::kLanguages) {
    needed.push_back("Setting_Lang/LANGUAGE_" + code);
    needed.push_back("Setting_Lang/" + code);
  }
  for (const std::string& row : needed) {
    if (!fileOfRow.contains(row)) faults.push_back(row + " is missing");
  }
  return faults;
}

TEST(EveryText, IsWrittenOnceInAllLanguagesWithTheSamePlaceholders) {
  ASSERT_FALSE(Assets::List("LanguageTable", ".json").empty());
  EXPECT_THAT(TableFaults("LanguageTable"), testing::IsEmpty());
}

TEST(EveryText, CheckFindsEachKindOfFault) {
  Assets::Provide("Broken/Main_Lang/a.json", R"({"data": [
      {"NAME": "TIMER_S", "EN": "{0}s", "FR": "{0}s", "DE": "", "KR": "{0}초", "PT": "{1}s", "RU": "{0}с", "ES": null},
      {"NAME": "TIMER_S", "EN": "<color=gold>a</color>", "FR": "<color=gold>a", "DE": "a</color><color=red>",
       "KR": "a", "PT": "a", "RU": "a", "ES": "a"},
      {"EN": "nameless"}]})");
  Assets::Provide("Broken/Loose/b.json", R"({"rows": []})");
  const std::vector<std::string> faults = TableFaults("Broken");
  const auto has = [&faults](const std::string& words) {
    return std::ranges::any_of(faults, [&words](const std::string& fault) { return fault.ends_with(words); });
  };
  for (const char* fault :
       {"TIMER_S in DE is missing", "TIMER_S in ES is missing", "TIMER_S in PT has other placeholders",
        "TIMER_S in FR leaves a colour tag open", "TIMER_S in DE leaves a colour tag open", "Broken/Main_Lang/a",
        "a row has no NAME", "Broken/Loose/b is in no known table", "Broken/Loose/b has no array of rows",
        "Main_Lang/TIMER_H_M is missing", "Setting_Lang/LANGUAGE_KR is missing"}) {
    EXPECT_TRUE(has(fault)) << fault << " was not found";
  }
  EXPECT_FALSE(has("TIMER_S in KR has other placeholders"));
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
