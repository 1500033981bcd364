#pragma once
// Every text in the player's language, by table, row key and language code. The shipped tables are there from the first
// use on. There is no fallback to another language. Main thread only. See docs/texts.md.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "foundation/Dates.h"

class qxJsonTable {
 public:
  static constexpr std::array kTables = {"Bag_Lang",       "Common_Lang", "Connect_Lang", "Error_Lang",
                                         "Ingame_Lang",    "Item_Lang",   "Main_Lang",    "Mission_Gift_Rank_Lang",
                                         "OS_error_Lang",  "Popup_Lang",  "Setting_Lang", "Shop_Lang",
                                         "BattlePass_Lang"};
  static constexpr std::array kLanguages = {"EN", "FR", "DE", "KR", "PT", "RU", "ES"};

  // Tables. `fileName` is a JSON asset or a folder of them. A missing one changes nothing; a damaged one throws.
  static void loadFromFile(const std::string& fileName, const std::string& tableName, const std::string& keyName);
  static void loadShippedTables();  // fresh copies of all kTables
  static void clear(const std::string& tableName);
  static int getTableSize(const std::string& tableName);
  static bool isKeyExist(const std::string& tableName, const std::string& keyName);

  // Texts.
  static std::string getString(const std::string& tableName, const std::string& keyName, const std::string& colName,
                               const std::string& defaultValue = {});
  static std::string getLocalData(const std::string& tableName, const std::string& keyName,
                                  const std::string& defaultValue = {});
  static std::string getLocalTimeFormat(TimeSpan time);               // "2h 5m"
  static std::string getLocalTimeFormat(const std::string& timeStr);  // from now until that device-clock date

  // The language.
  static const std::string& getLocalCode();
  static void setLocalCode(const std::string& code);  // and stores it; labels already shown keep their text
  static void InitLocalCode();                        // from the device's language, unless the player has one stored
  static std::string getLocalCodeName();
  static std::string getLocalFontName();

  // "Table/KEY" of each look-up since the last call that found nothing and had no default to show.
  static std::vector<std::string> TakeMissing();
};

// A text with its placeholders filled: Localized("Main_Lang", "TIMER_S", 5).
template <class... Args>
std::string Localized(const std::string& table, const std::string& key, const Args&... args) {
  return Format(qxJsonTable::getLocalData(table, key), args...);
}
