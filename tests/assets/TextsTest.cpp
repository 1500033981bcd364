/*
 * Reads tables, layouts and C++ sources as plain text to check that the texts the game asks for
 * exist and are filled in. TableFaults judges the tables by themselves. MissingTexts judges the
 * requests: it takes literal keys from KeysSpelledOut and run-time patterns from KeyPatterns,
 * which KeyFamilies expands into full keys. Both return one line per fault, so a test expects an
 * empty list from the game's own files and known lines from small made-up ones, which must be in
 * place before the check runs. The remaining tests cover error codes, the server's texts and the
 * older strings.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <regex>

#include "assets/Sources.h"
#include "data/DailyMission.h"
#include "data/Items.h"
#include "engine/assets/Assets.h"
#include "foundation/LocalizationController.h"
#include "foundation/qxJsonTable.h"
#include "net/api/Callback.h"
#include "play/ui/ItemButton.h"

namespace {

// The result is a set, so a translation may reorder or repeat placeholders: "{1} of {0}, {1}"
// equals "{0}: {1}". The whole placeholder counts, format included, so "{0}" and "{0:D2}" differ.
std::set<std::string> Placeholders(const std::string& text) {
  static const std::regex kPlaceholder(R"(\{\d[^}]*\})");
  return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), {}};
}

// Opening colour tags less closing ones, and whether a closing one ever came first.
std::pair<long, bool> ColourTagBalance(const std::string& text) {
  // Group 1 holds the slash of a closing tag and is empty for an opening one, which gives the sign
  // of each step below.
  static const std::regex kTag(R"(<(/?)color[^>]*>)");
  long open = 0;
  bool closedFirst = false;
  for (std::sregex_iterator tag(text.begin(), text.end(), kTag), end; tag != end; ++tag) {
    open += tag->str(1).empty() ? 1 : -1;
    // Once set, this stays set. "a</color><color=red>" counts -1 and then 0, so the sum alone
    // would pass it as balanced; the flag gives it away.
    closedFirst |= open < 0;
  }
  return {open, closedFirst};
}

// What is wrong with the tables under `root`, one line each: a row written twice or without a name, a language that is
// missing or empty, placeholders or colour tags that differ from English, and rows that the game itself needs.
std::vector<std::string> TableFaults(const std::string& root) {
  std::vector<std::string> faults;
  // Keyed by table and row name, "Main_Lang/TIMER_S", so the same name in two tables is no
  // duplicate. The needed rows at the end are looked up in the same form.
  std::map<std::string, std::string> fileOfRow;
  for (const std::string& file : Assets::List(root, ".json")) {
    // The folder that holds a file names its table: "Broken/Main_Lang/a" belongs to Main_Lang.
    const std::string table = std::filesystem::path(file).parent_path().filename();
    // A file in an unknown folder is still read on, so one file can earn this fault and the ones
    // below.
    if (std::ranges::count(qxJsonTable::kTables, table) != 1) faults.push_back(file + " is in no known table");
    // With exceptions off, text that is no JSON gives a discarded value, which is no object and so
    // is reported below as having no array of rows. The last argument lets the tables contain
    // comments.
    const auto document = nlohmann::json::parse(*Assets::ReadText(file + ".json"), nullptr, false, true);
    if (!document.is_object() || !document.contains("data") || !document["data"].is_array()) {
      faults.push_back(file + " has no array of rows");
      continue;
    }
    for (const nlohmann::json& row : document["data"]) {
      // A row that is not an object gets a null name and leaves at the empty key below. That keeps
      // the later row.value calls on objects; on anything else they throw.
      const nlohmann::json name = row.is_object() ? row.value("NAME", nlohmann::json()) : nlohmann::json();
      // A NAME written as a number becomes its digits, so 501 and "501" are the same key.
      const std::string key = name.is_string() ? name.get<std::string>() : name.is_null() ? "" : name.dump();
      if (key.empty()) {
        faults.push_back(file + ": a row has no NAME");
        continue;
      }
      // A failed emplace keeps the first entry, so `earlier` names the file that had the row
      // first. For a row repeated within one file both names are the same. The repeated row still
      // has its languages checked.
      const auto [earlier, isNew] = fileOfRow.emplace(table + "/" + key, file);
      if (!isNew) faults.push_back(key + " is in both " + earlier->second + " and " + file);
      const std::string english = row.value("EN", "");
      for (const char* language : qxJsonTable::kLanguages) {
        // The default is a JSON value rather than a string, so that a null or a number in the cell
        // is read without a type error and ends up as empty text.
        const nlohmann::json cell = row.value(language, nlohmann::json());
        const std::string text = cell.is_string() ? cell.get<std::string>() : "";
        const std::string where = file + ": " + key + " in " + language;
        // The order matters, as each cell reports its first fault alone: an empty cell would
        // otherwise also be blamed for lacking the English placeholders. English is compared with
        // itself, so it can fail just the first and last tests.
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
  // Each language code needs two rows: KR asks for Setting_Lang/LANGUAGE_KR and Setting_Lang/KR.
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
  // Without any files, the list of faults would show nothing but the needed rows; stopping here
  // points at the empty folder instead.
  ASSERT_FALSE(Assets::List("LanguageTable", ".json").empty());
  EXPECT_THAT(TableFaults("LanguageTable"), testing::IsEmpty());
}

TEST(EveryText, CheckFindsEachKindOfFault) {
  // The first row has an empty DE, a null ES and a wrong number in PT. The second repeats its
  // NAME, leaves FR's tag open (sum 1) and closes DE's too early (sum 0, flag set). The third has
  // no NAME.
  Assets::Provide("Broken/Main_Lang/a.json", R"({"data": [
      {"NAME": "TIMER_S", "EN": "{0}s", "FR": "{0}s", "DE": "", "KR": "{0}초", "PT": "{1}s", "RU": "{0}с", "ES": null},
      {"NAME": "TIMER_S", "EN": "<color=gold>a</color>", "FR": "<color=gold>a", "DE": "a</color><color=red>",
       "KR": "a", "PT": "a", "RU": "a", "ES": "a"},
      {"EN": "nameless"}]})");
  Assets::Provide("Broken/Loose/b.json", R"({"rows": []})");
  const std::vector<std::string> faults = TableFaults("Broken");
  // Comparing ends lets the list below leave out the file in front. "Broken/Main_Lang/a" is the
  // end of the line about the duplicate row.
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
  // The KR cell has other words around the same {0}, which must not count as a difference.
  EXPECT_FALSE(has("TIMER_S in KR has other placeholders"));
}

// A key that the code asks for, and where.
struct Asked {
  // `where` is the file and line, "a.cpp:4", and opens the fault line built from it.
  std::string table, key, where;
};

// The names of the helpers in a file that hand their `key` to a fixed table, such as
// `std::string Connect(const char* key) { return Localized("Connect_Lang", key); }`, with that table.
std::vector<std::pair<std::string, std::string>> TableHelpers(const std::string& text) {
  // The groups are the helper's name, its first parameter, the table and the key passed on. No
  // semicolon may stand between the parameter list and the brace, which leaves out plain
  // declarations, and the lookup must come before the body's first closing brace.
  static const std::regex kHelper(
      R"re((\w+)\(const (?:char\s*\*|std::string\s*&)\s*(\w+)[^)]*\)[^{;]*\{[^}]*?(?:Localized|getLocalData)\(\s*"(\w+_Lang)",\s*(\w+)\b)re");
  std::vector<std::pair<std::string, std::string>> helpers;
  for (std::sregex_iterator match(text.begin(), text.end(), kHelper), end; match != end; ++match) {
    // A helper counts if the key it looks up is its own first parameter. One that takes `name` but
    // looks up `other` is left out, since the literal at its call would not be the key.
    if (match->str(2) == match->str(4)) helpers.emplace_back(match->str(1), match->str(3));
  }
  return helpers;
}

// Every key that these files spell out: a table and a key side by side ("Main_Lang", "TIMER_S"), either side of a
// choice (flag ? "A" : "B"), a layout's "Main_Lang/TIMER_S", and a key handed to a helper that looks it up in its
// table.
std::vector<Asked> KeysSpelledOut(const std::vector<Sources::File>& files) {
  // kTable ends on the comma after the table, which the loop below relies on. kJoined wants table
  // and key in one literal. kTwoTables wants a choice of tables followed by a choice of keys, and
  // pairs first with first and second with second.
  static const std::regex kTable(R"re("(\w+_Lang)"\s*,)re"), kJoined(R"re("(\w+_Lang)/(\w+)")re"),
      kTwoTables(R"re(\?\s*"(\w+_Lang)"\s*:\s*"(\w+_Lang)"\s*,\s*[^,?;]*\?\s*"(\w+)"\s*:\s*"(\w+)")re");
  std::vector<Asked> asked;
  for (const auto& [name, text] : files) {
    if (text.find("_Lang") == std::string::npos) continue;  // which most files lack; the regular expressions are slow
    const auto where = [&name, &text](std::size_t offset) {
      return name + ":" + std::to_string(Sources::LineOf(text, offset));
    };
    for (std::sregex_iterator match(text.begin(), text.end(), kTable), end; match != end; ++match) {
      const std::size_t at = match->position();
      // Finds the last character before the table's name that is no space or line break. At offset
      // 0 it looks at the quote itself, which matches neither sign below.
      const std::size_t before = text.find_last_not_of(" \n", at == 0 ? 0 : at - 1);
      // In `closed ? "BattlePass_Lang" : "Main_Lang", closed ? "CHAMP_BEGIN" : "NO_OPEN_ROW"`
      // kTable matches "Main_Lang". Without this skip both keys would be sought in Main_Lang,
      // although the first belongs to BattlePass_Lang.
      if (before != std::string::npos && (text[before] == '?' || text[before] == ':')) continue;  // kTwoTables
      // Arguments starts one past the offset it is given, so the comma can stand in for an opening
      // bracket, and element 0 is what follows the table. It stops at a closing brace too, so
      // {"Main_Lang", "TIMER_S"} works like a call. The list has at least one element, even for
      // empty input.
      for (const std::string& key : Sources::LiteralsOf(Sources::Arguments(text, at + match->length() - 1)[0])) {
        if (!key.ends_with("_Lang")) asked.push_back({match->str(1), key, where(at)});  // the list of tables
      }
    }
    for (std::sregex_iterator match(text.begin(), text.end(), kJoined), end; match != end; ++match) {
      asked.push_back({match->str(1), match->str(2), where(match->position())});
    }
    for (std::sregex_iterator match(text.begin(), text.end(), kTwoTables), end; match != end; ++match) {
      asked.push_back({match->str(1), match->str(3), where(match->position())});
      asked.push_back({match->str(2), match->str(4), where(match->position())});
    }
    // Helpers are gathered file by file, so a call is matched with a helper defined in the same
    // file.
    for (const auto& [helper, table] : TableHelpers(text)) {
      // The word boundary keeps Connect( from matching inside Reconnect(. The helper's own
      // definition does match, but its first argument is a declaration and yields no literal.
      const std::regex call("\\b" + helper + "\\(");
      for (std::sregex_iterator match(text.begin(), text.end(), call), end; match != end; ++match) {
        const std::size_t open = match->position() + match->length() - 1;
        for (const std::string& key : Sources::LiteralsOf(Sources::Arguments(text, open)[0])) {
          asked.push_back({table, key, where(open)});
        }
      }
    }
  }
  return asked;
}

// The keys that are put together while the game runs, by the pattern that the code spells, with every key that the
// pattern can make from the game's own tables.
std::map<std::string, std::pair<std::string, std::vector<std::string>>> KeyFamilies() {
  const auto table = [](const char* file) {
    // Here exceptions stay on: a broken economy table ends the test at once rather than leaving a
    // family empty.
    return nlohmann::json::parse(*Assets::ReadText(std::string(file) + ".json"), nullptr, true, true);
  };
  const nlohmann::json items = table("Economy/items"), modes = table("Economy/modes"),
                       progress = table("Economy/progress"), shop = table("Economy/shop"),
                       seasons = table("Economy/seasons");
  // Counts from 1, so "TIP_{:02}" with 3 gives TIP_01, TIP_02 and TIP_03. A count of 0 gives an
  // empty list, which MissingTexts reports.
  const auto upTo = [](const char* pattern, std::size_t last) {
    std::vector<std::string> keys;
    for (std::size_t n = 1; n <= last; ++n) keys.push_back(fmt::format(fmt::runtime(pattern), n));
    return keys;
  };
  // Uses the ids as they stand in the table, so gaps in the numbering ask for no name.
  const auto ofIds = [](const nlohmann::json& list, const char* pattern) {
    std::vector<std::string> keys;
    for (const nlohmann::json& item : list) keys.push_back(fmt::format(fmt::runtime(pattern), item["id"].get<int>()));
    return keys;
  };
  std::vector<std::string> skins;
  for (const nlohmann::json& character : items["characters"]) {
    // Numbering starts at 2, so a character with one skin adds nothing, while id 7 with three
    // skins adds SKIN_007_2 and SKIN_007_3.
    for (int skin = 2; skin <= character["skins"]; ++skin)
      skins.push_back(fmt::format("SKIN_{:03}_{}", character["id"].get<int>(), skin));
  }
  std::vector<std::string> languages;
  for (const std::string code : qxJsonTable::kLanguages) languages.push_back("LANGUAGE_" + code);
  // The count is read from the source text. If no file spells `kTipCount = ` and a number, it
  // stays 0 and the empty family shows up as a fault where the pattern is used.
  std::size_t tips = 0;  // that the loading screen draws from
  const std::regex kTipCount(R"(kTipCount = (\d+))");
  for (const auto& [name, text] : Sources::GameCode()) {
    std::smatch count;
    if (std::regex_search(text, count, kTipCount)) tips = std::stoul(count.str(1));
  }
  // The enumerator's value is taken as the highest number in use, here and in the two lines below.
  // A kind with a larger value is not looked for until these lines name it.
  const std::size_t skills = static_cast<std::size_t>(ItemButton::Type::Remote);
  const std::size_t missions = static_cast<std::size_t>(OV::Data::DailyMissionType::WatchAd);
  const std::size_t bonuses = static_cast<std::size_t>(OV::Data::AccountUnlockType::BALL_ACCURACY);
  // One series of names serves both lists, so the longer one decides: 5 stadiums and 8 tours need
  // CHAPTER_01 to CHAPTER_08. The tiers below work alike.
  const std::size_t chapters = std::max(modes["stadiums"].size(), modes["tours"].size());
  const std::size_t tiers = std::max(modes["stadiums"].size(), seasons["leagueBands"].size());
  // The left side must equal the pattern in the code character for character, which is why SKILL_
  // appears both as a bare prefix and with {0:D2}. The patterns on the right are in fmt's own
  // notation.
  return {
      {"TIP_{0:D2}", {"Main_Lang", upTo("TIP_{:02}", tips)}},
      {"TIER_{0}", {"Mission_Gift_Rank_Lang", upTo("TIER_{}", tiers)}},
      {"SKILL_{0:D2}", {"Item_Lang", upTo("SKILL_{:02}", skills)}},
      {"SKILL_", {"Item_Lang", upTo("SKILL_{:02}", skills)}},
      {"SKILL_DES_{0:D2}", {"Item_Lang", upTo("SKILL_DES_{:02}", skills)}},
      {"SKILL_DES_", {"Item_Lang", upTo("SKILL_DES_{:02}", skills)}},
      {"CHAPTER_{:02}", {"Item_Lang", upTo("CHAPTER_{:02}", chapters)}},
      {"GEM_", {"Shop_Lang", upTo("GEM_{}", shop["gemPacks"].size())}},
      {"COIN_", {"Shop_Lang", upTo("COIN_{}", shop["goldPacks"].size())}},
      {"CHEST_", {"Shop_Lang", upTo("CHEST_{}", progress["chests"].size())}},
      {"CHARACTER_{:02}", {"Item_Lang", ofIds(items["characters"], "CHARACTER_{:02}")}},
      {"SKIN_{:03}_{}", {"Item_Lang", skins}},
      {"CLUB_{:02}", {"Item_Lang", ofIds(items["clubs"], "CLUB_{:02}")}},
      {"BALL_{:02}", {"Item_Lang", ofIds(items["balls"], "BALL_{:02}")}},
      {"ABILLITY_ADD_DES_{0}", {"Bag_Lang", upTo("ABILLITY_ADD_DES_{}", bonuses)}},
      {"MISSION_NAME_{0}", {"Mission_Gift_Rank_Lang", upTo("MISSION_NAME_{}", missions)}},
      {"MISSION_{0}", {"Mission_Gift_Rank_Lang", upTo("MISSION_{}", missions)}},
      {"EMOJI_{0:D2}", {"Item_Lang", upTo("EMOJI_{:02}", items["emojiSets"].get<std::size_t>())}},
      {"LANGUAGE_", {"Setting_Lang", languages}},
  };
}

// Patterns in the code that look like keys and are none: trophy pictures, and numbered keys of the server's replies.
const std::set<std::string> kNotTexts = {"X{0}", "P{0}",  "CH_{0}", "W{0}",   "L{0}",
                                         "C{0}", "TYPE_", "NUM_",   "COUNT_", "PRICE_"};

// Upper-case patterns that the code fills in, "TIER_{0}", or prefixes that it numbers, "CHEST_" + n, with where.
std::vector<std::pair<std::string, std::string>> KeyPatterns(const std::vector<Sources::File>& files) {
  // The first alternative wants at least one placeholder in the literal. The second wants a
  // trailing underscore and then a plus or a comma, as in "CHEST_" + n or Numbered("GEM_", id).
  static const std::regex kPattern(R"re("([A-Z][A-Z0-9_]*(?:\{[^}"]*\}[A-Z0-9_]*)+)"|"([A-Z][A-Z0-9_]*_)"\s*[+,])re");
  std::vector<std::pair<std::string, std::string>> patterns;
  for (const auto& [name, text] : files) {
    for (std::sregex_iterator match(text.begin(), text.end(), kPattern), end; match != end; ++match) {
      // One of the two groups is empty in each match, so joining them gives the one that matched.
      patterns.emplace_back(match->str(1) + match->str(2),
                            name + ":" + std::to_string(Sources::LineOf(text, match->position())));
    }
  }
  return patterns;
}

// What the code and the layouts ask for that no table has, one line each, and patterns that the check cannot follow.
std::vector<std::string> MissingTexts(const std::vector<Sources::File>& files) {
  std::vector<std::string> faults;
  for (const auto& [table, key, where] : KeysSpelledOut(files)) {
    if (!qxJsonTable::isKeyExist(table, key)) faults.push_back(where + " asks for " + table + "/" + key);
  }
  // Built afresh on each call, so a table replaced between two calls changes the keys expected.
  const auto families = KeyFamilies();
  for (const auto& [pattern, where] : KeyPatterns(files)) {
    if (kNotTexts.contains(pattern)) continue;
    const auto family = families.find(pattern);
    // A new pattern fails here until it is entered in KeyFamilies, or in kNotTexts if it is no
    // text key.
    if (family == families.end()) {
      faults.push_back(where + " puts together keys " + pattern + " that this check does not know");
      continue;
    }
    const auto& [table, keys] = family->second;
    // With no keys the loop below would check nothing and pass in silence.
    if (keys.empty()) faults.push_back(where + " puts together keys " + pattern + " of which this check finds none");
    for (const std::string& key : keys) {
      if (!qxJsonTable::isKeyExist(table, key)) faults.push_back(where + " can ask for " + table + "/" + key);
    }
  }
  return faults;
}

TEST(EveryText, ThatTheCodeOrALayoutCanAskForExists) {
  std::vector<Sources::File> files = Sources::GameCode();
  std::ranges::move(Sources::Under("assets", {".json"}), std::back_inserter(files));
  // The language tables hold the answers, not requests, so they are not searched for keys.
  std::erase_if(files, [](const Sources::File& file) { return file.name.starts_with("assets/LanguageTable/"); });
  // Guards against an empty search: if the folders or the patterns stopped matching, there would
  // be no faults to find either. Repeated requests count each time.
  EXPECT_GT(KeysSpelledOut(files).size(), 500);
  EXPECT_THAT(MissingTexts(files), testing::IsEmpty());
}

TEST(EveryText, CheckFindsEveryWayOfAskingForAMissingText) {
  // These files are searched as text and not compiled. They mix rows that exist with rows that do
  // not, in each form the search knows, and the line breaks inside the literals set the line
  // numbers expected below.
  const std::vector<Sources::File> files = {
      {"a.cpp", R"(Localized("Main_Lang", "NO_SUCH_ROW");
                   Localized("Main_Lang",
                             "TIMER_S", 5);
                   Localized("Popup_Lang", isGem ? "NO_GEM_ROW" : "NO_GOLD_ROW");
                   Localized(closed ? "BattlePass_Lang" : "Main_Lang", closed ? "CHAMP_BEGIN" : "NO_OPEN_ROW");
                   const Row rows[] = {{"Main_Lang", "TIMER_S"}, {"Main_Lang", "NO_BRACED_ROW"}};)"},
      {"b.cpp", R"(std::string Connect(const char* key) { return Localized("Connect_Lang", key); }
                   void F() { Connect("NO_CONNECT_ROW"); }
                   Localized("Shop_Lang", Numbered("GEM_", id)); Format("NEWS_{0}", id);)"},
      {"c.json", R"({ "Text": { "key": "Common_Lang/NO_COMMON_ROW" } })"}};
  const std::vector<std::string> faults = MissingTexts(files);
  const auto has = [&faults](const std::string& words) {
    return std::ranges::any_of(faults, [&words](const std::string& fault) { return fault.ends_with(words); });
  };
  for (const char* fault : {"a.cpp:1 asks for Main_Lang/NO_SUCH_ROW", "a.cpp:4 asks for Popup_Lang/NO_GEM_ROW",
                            "a.cpp:4 asks for Popup_Lang/NO_GOLD_ROW", "a.cpp:5 asks for Main_Lang/NO_OPEN_ROW",
                            "b.cpp:2 asks for Connect_Lang/NO_CONNECT_ROW",
                            "c.json:1 asks for Common_Lang/NO_COMMON_ROW", "a.cpp:6 asks for Main_Lang/NO_BRACED_ROW",
                            "b.cpp:3 puts together keys NEWS_{0} that this check does not know"}) {
    EXPECT_TRUE(has(fault)) << fault << " was not found among\n" << testing::PrintToString(faults);
  }
  // The exact count also rules out false alarms: TIMER_S across two lines, CHAMP_BEGIN in the
  // first of two tables and the present gem packs must add nothing.
  EXPECT_EQ(faults.size(), 8) << testing::PrintToString(faults);

  // A seventh gem pack in the shop needs a seventh name.
  auto shop = nlohmann::json::parse(*Assets::ReadText("Economy/shop.json"));
  // Copying the last pack raises the count by one, so a shop of six packs now asks for GEM_7,
  // which has no row.
  shop["gemPacks"].push_back(shop["gemPacks"].back());
  Assets::Provide("Economy/shop.json", shop.dump());
  const std::string gemPacks = "b.cpp:3 can ask for Shop_Lang/GEM_" + std::to_string(shop["gemPacks"].size());
  EXPECT_THAT(MissingTexts(files), testing::Contains(testing::EndsWith(gemPacks)));
}

// Every code that the stand-in server refuses a call with, and every one that the game shows by itself.
TEST(EveryText, OfAnErrorThatTheServerOrTheGameCanShowExists) {
  // A set, because several Errors.h files and the game may use the same code.
  std::set<std::string> codes = {std::to_string(OV::Http::kNoUsableReply)};
  for (const auto& [name, text] : Sources::Under("src/localserver/game", {".h"})) {
    if (!name.ends_with("/Errors.h")) continue;
    // An enumerator is read if a number and a comma follow its name, as in `Name = 12,`.
    const std::regex kCode(R"((\w+) = (\d+),)");
    for (std::sregex_iterator match(text.begin(), text.end(), kCode), end; match != end; ++match) {
      if (match->str(1) != "None") codes.insert(match->str(2));
    }
  }
  EXPECT_GT(codes.size(), 20);
  // Matches a number handed straight to OpenPopupError or ErrorText, or a constant whose line
  // names OS_error_Lang after the number. A new constant needs that mention to be checked.
  const std::regex kShown(R"((?:OpenPopupError|ErrorText)\((\d+)\)|k\w+ = (\d+)[^\n]*OS_error_Lang)");
  for (const auto& [name, text] : Sources::GameCode()) {
    for (std::sregex_iterator match(text.begin(), text.end(), kShown), end; match != end; ++match) {
      codes.insert(match->str(1) + match->str(2));
    }
  }
  for (const std::string& code : codes) EXPECT_TRUE(qxJsonTable::isKeyExist("OS_error_Lang", code)) << code;
}

// The stand-in server writes the titles of its gifts and mails, and its notice, in the player's language.
TEST(EveryText, ThatTheServerSendsIsThereInAllLanguages) {
  const auto texts = nlohmann::json::parse(*Assets::ReadText("Economy/texts.json"))["texts"];
  for (const auto& [key, row] : texts.items()) {
    for (const char* language : qxJsonTable::kLanguages) {
      // The default makes an absent language fail just like an empty one.
      EXPECT_FALSE(row.value(language, "").empty()) << key << " in " << language;
    }
  }
  // Takes the key where it is a literal first argument or is assigned to noticeText. A key passed
  // in a variable is not matched.
  static const std::regex kSent(R"re((?:SendGift|SendMail|AddOrSend)\(\s*"(\w+)"|noticeText = "(\w+)")re");
  int sent = 0;
  for (const auto& [name, text] : Sources::Under("src/localserver", {".cpp", ".h"})) {
    for (std::sregex_iterator match(text.begin(), text.end(), kSent), end; match != end; ++match, ++sent) {
      EXPECT_TRUE(texts.contains(match->str(1) + match->str(2))) << match->str(0) << " in " << name;
    }
  }
  // `sent` goes up with each match, so this fails if the pattern no longer finds the calls.
  EXPECT_GT(sent, 5);
}

TEST(EveryText, OfTheOlderStringsIsThereInElevenLanguages) {
  // Together with the codes below this allows no twelfth file, which the loop would not look at.
  EXPECT_EQ(Assets::List("LanguageData", ".json").size(), 11);
  for (const char* code : {"EN", "FR", "DE", "IT", "JA", "KR", "PT", "RU", "ES", "ZH-CN", "ZH-TW"}) {
    const std::string file = std::string("LanguageData/") + code;
    EXPECT_TRUE(LoadData<LocalizateData>(file)) << file;
    const auto strings = Value::OfFile(file)->Members();
    // Dividing the sizes gives the number of fields as long as LocalizateData holds nothing but
    // std::string. A field added there needs a string in all eleven files.
    EXPECT_EQ(strings.size(), sizeof(LocalizateData) / sizeof(std::string)) << file;
    for (const auto& [name, text] : strings) {
      EXPECT_TRUE(text.IsString() && !text.String().empty()) << file << " leaves " << name << " empty";
    }
  }
}

}  // namespace
