/*
 * Holds texts in nested maps: table, then row key, then column, where a language code is a column
 * name. The first access loads the shipped tables; a later load replaces a whole table. Look-ups
 * walk the maps through Find, and the localized ones take the current language code as the column.
 * Those that end with nothing to show are noted until TakeMissing collects them. Labels reach the
 * same data through a look-up function registered with Text.
 */
#include "foundation/qxJsonTable.h"

#include <optional>

#include "engine/assets/Assets.h"
#include "engine/ui/Text.h"
#include "foundation/FirstValues.h"
#include "foundation/qxUtil.h"
#include "services/Device.h"
#include "services/Settings.h"

namespace {

using Json = nlohmann::json;
using Row = std::map<std::string, std::string>;
using Table = std::unordered_map<std::string, Row>;
using Tables = std::unordered_map<std::string, Table>;

constexpr const char* kCodeSetting = "LOCAL_CODE";

std::set<std::string> missing;

// Cells that aren't strings keep their JSON spelling, so the number 5 becomes "5". A backslash
// followed by n in the text becomes a real line break.
std::string CellText(const Json& cell) {
  std::string text = cell.is_string() ? cell.get<std::string>() : cell.dump();
  for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
  return text;
}

void AddRows(const std::string& file, const std::string& text, const std::string& keyName, Table& table) {
  Json document;
  try {
    // The flags turn exceptions on and let the file contain comments.
    document = Json::parse(text, nullptr, true, true);
  } catch (const Json::exception& error) {
    throw AssetError(file + ".json: " + error.what());
  }
  if (!document.contains("data")) return;
  for (const Json& element : document["data"]) {
    Row row;
    for (const auto& cell : element.items()) {
      // A null cell is left out, so looking it up counts as not found and gives the default.
      if (!cell.value().is_null()) row[cell.key()] = CellText(cell.value());
    }
    // A row without the key column gets an empty cell here and is skipped. The key is copied out
    // before the row is moved away. When a key comes twice, the later row replaces the earlier one
    // whole.
    if (const std::string key = row[keyName]; !key.empty()) table[key] = std::move(row);
  }
}

void Load(Tables& tables, const std::string& fileName, const std::string& tableName, const std::string& keyName) {
  std::vector<std::string> files = Assets::List(fileName, ".json");
  // The file of that very name comes after the folder's files, so its rows win over theirs.
  files.push_back(fileName);
  // Rows gather here, and the old table is replaced only once all files are read. If one throws,
  // the old table stays as it was; if none has any text, this stays empty and nothing is replaced.
  std::optional<Table> table;
  for (const std::string& file : files) {
    const std::string text = qxUtil::ReadTxt(file);
    if (!text.empty()) AddRows(file, text, keyName, table ? *table : table.emplace());
  }
  if (table) tables[tableName] = std::move(*table);
}

Tables& LoadShipped(Tables& tables) {
  for (const std::string name : qxJsonTable::kTables) Load(tables, "LanguageTable/" + name, name, "NAME");
  return tables;
}

Tables& TableList() {
  static Tables tables;
  // Runs LoadShipped once, on the first call. If that throws, the next call tries again, since
  // this static then still counts as uninitialised.
  static Tables& loaded = LoadShipped(tables);
  return loaded;
}

// Read from the player's settings when her game first asks. A game after another in the same process has other
// settings, and reads its own.
std::optional<std::string> chosenCode;
const bool kRemembered = FirstValues::Remember(chosenCode);

// Reads the setting only while no code is held. The reference lets setLocalCode write the held
// code through it.
std::string& LocalCode() {
  if (!chosenCode) chosenCode = Settings::GetString(kCodeSetting, "EN");
  return *chosenCode;
}

// Accepts a null map and passes the null on, so that look-ups nest: a missing table gives a null
// row, and that a null cell, without a check at each level.
template <class Map>
const typename Map::mapped_type* Find(const Map* map, const std::string& key) {
  if (!map) return nullptr;
  const auto found = map->find(key);
  return found == map->end() ? nullptr : &found->second;
}

const char* CodeOf(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::French: return "FR";
    case SystemLanguage::German: return "DE";
    case SystemLanguage::Korean: return "KR";
    case SystemLanguage::Portuguese: return "PT";
    case SystemLanguage::Russian: return "RU";
    case SystemLanguage::Spanish: return "ES";
    default: return "EN";
  }
}

std::optional<std::string> LabelText(const std::string& tableAndKey) {
  const std::size_t slash = tableAndKey.find('/');
  // "Main_Lang/TIMER_S" splits at its first slash. Without one, npos + 1 wraps to 0, so table and
  // key are both the whole text.
  const std::string table = tableAndKey.substr(0, slash), key = tableAndKey.substr(slash + 1);
  // Asking first keeps a label whose text is no known key out of the missing list.
  if (!qxJsonTable::isKeyExist(table, key)) return std::nullopt;
  return qxJsonTable::getLocalData(table, key);
}

// Registers the look-up while this constant is initialised; the value itself carries nothing.
const bool kServesLabels = (Text::SetLookup(LabelText), true);

}  // namespace

void qxJsonTable::loadFromFile(const std::string& fileName, const std::string& tableName, const std::string& keyName) {
  Load(TableList(), fileName, tableName, keyName);
}

void qxJsonTable::loadShippedTables() { LoadShipped(TableList()); }

// The first-use loading doesn't run again, so a cleared table stays away until it is loaded
// explicitly.
void qxJsonTable::clear(const std::string& tableName) { TableList().erase(tableName); }

int qxJsonTable::getTableSize(const std::string& tableName) {
  const Table* table = Find(&TableList(), tableName);
  return table ? static_cast<int>(table->size()) : 0;
}

bool qxJsonTable::isKeyExist(const std::string& tableName, const std::string& keyName) {
  return Find(Find(&TableList(), tableName), keyName) != nullptr;
}

std::string qxJsonTable::getString(const std::string& tableName, const std::string& keyName, const std::string& colName,
                                   const std::string& defaultValue) {
  if (const std::string* text = Find(Find(Find(&TableList(), tableName), keyName), colName)) return *text;
  // Only an empty default is noted. The entry names no column, so a row lacking one language looks
  // the same as a missing row, and repeats merge in the set.
  if (defaultValue.empty()) missing.insert(tableName + "/" + keyName);
  return defaultValue;
}

std::string qxJsonTable::getLocalData(const std::string& tableName, const std::string& keyName,
                                      const std::string& defaultValue) {
  return getString(tableName, keyName, LocalCode(), defaultValue);
}

// The largest unit present picks the format, and smaller ones are dropped: 2 h 5 min 9 s gives 2
// and 5 to TIMER_H_M. The last case shows a negative count of seconds as 0.
std::string qxJsonTable::getLocalTimeFormat(TimeSpan time) {
  const auto [days, hours, minutes, seconds] = Dates::Split(time);
  if (days >= 1) return Localized("Main_Lang", "TIMER_D_H_M", days, hours, minutes);
  if (hours >= 1) return Localized("Main_Lang", "TIMER_H_M", hours, minutes);
  if (minutes >= 1) return Localized("Main_Lang", "TIMER_M_S", minutes, seconds);
  return Localized("Main_Lang", "TIMER_S", std::max(seconds, 0));
}

std::string qxJsonTable::getLocalTimeFormat(const std::string& timeStr) {
  return getLocalTimeFormat(Dates::Until(timeStr));
}

const std::string& qxJsonTable::getLocalCode() { return LocalCode(); }

// Only later look-ups change: a screen that shows texts sets them again, and the choice of language builds the lobby
// again anyway.
void qxJsonTable::setLocalCode(const std::string& code) {
  LocalCode() = code;
  Settings::SetString(kCodeSetting, code);
}

void qxJsonTable::InitLocalCode() {
  // Asked without the "EN" default, so that an unset language shows as empty. The device's choice
  // is then stored, and later starts keep it.
  if (Settings::GetString(kCodeSetting).empty()) setLocalCode(CodeOf(Device::Language()));
}

// The code serves as both row and column: with "FR" it reads row FR, column FR.
std::string qxJsonTable::getLocalCodeName() { return getLocalData("Setting_Lang", LocalCode()); }

std::string qxJsonTable::getLocalFontName() { return "GUI_resource/fonts/NotoSansCJKkr-Bold.otf"; }

std::vector<std::string> qxJsonTable::TakeMissing() {
  // The exchange leaves an empty set behind, so an entry is handed out once, in sorted order,
  // unless it is missed again.
  const std::set<std::string> taken = std::exchange(missing, {});
  return {taken.begin(), taken.end()};
}
