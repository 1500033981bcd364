#include "foundation/qxJsonTable.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Text.h"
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

std::string CellText(const Json& cell) {
  std::string text = cell.is_string() ? cell.get<std::string>() : cell.dump();
  for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
  return text;
}

void AddRows(const std::string& file, const std::string& text, const std::string& keyName, Table& table) {
  Json document;
  try {
    document = Json::parse(text, nullptr, true, true);
  } catch (const Json::exception& error) {
    throw AssetError(file + ".json: " + error.what());
  }
  if (!document.contains("data")) return;
  for (const Json& element : document["data"]) {
    Row row;
    for (const auto& cell : element.items()) {
      if (!cell.value().is_null()) row[cell.key()] = CellText(cell.value());
    }
    if (const std::string key = row[keyName]; !key.empty()) table[key] = std::move(row);
  }
}

void Load(Tables& tables, const std::string& fileName, const std::string& tableName, const std::string& keyName) {
  std::vector<std::string> files = Assets::List(fileName, ".json");
  files.push_back(fileName);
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
  static Tables& loaded = LoadShipped(tables);
  return loaded;
}

std::string& LocalCode() {
  static std::string code = Settings::GetString(kCodeSetting, "EN");
  return code;
}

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
  const std::string table = tableAndKey.substr(0, slash), key = tableAndKey.substr(slash + 1);
  if (!qxJsonTable::isKeyExist(table, key)) return std::nullopt;
  return qxJsonTable::getLocalData(table, key);
}

const bool kServesLabels = (Text::SetLookup(LabelText), true);

}  // namespace

void qxJsonTable::loadFromFile(const std::string& fileName, const std::string& tableName, const std::string& keyName) {
  Load(TableList(), fileName, tableName, keyName);
}

void qxJsonTable::loadShippedTables() { LoadShipped(TableList()); }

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
  if (defaultValue.empty()) missing.insert(tableName + "/" + keyName);
  return defaultValue;
}

std::string qxJsonTable::getLocalData(const std::string& tableName, const std::string& keyName,
                                      const std::string& defaultValue) {
  return getString(tableName, keyName, LocalCode(), defaultValue);
}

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

// Minutes are not wrapped into hours: a long run reads 75:03.20, never as a shorter one.
std::string qxJsonTable::getLocalRunTime(long long milliseconds) {
  milliseconds = std::max(milliseconds, 0LL);
  return Localized("Main_Lang", "RUN_TIME", milliseconds / 60'000, milliseconds / 1000 % 60, milliseconds % 1000 / 10);
}

int qxJsonTable::getPluralForms(const std::string& language) {
  if (language == "KR") return 1;
  if (language == "RU") return 3;
  return 2;
}

// French and Brazilian Portuguese say "0 trou", "0 buraco"; Russian has one form for 1, 21, 31, another for 2 to 4, 22
// to 24, and a third for the rest (0, 5 to 20, 25 ...).
int qxJsonTable::getPluralForm(const std::string& language, long long count) {
  const long long n = count < 0 ? -count : count;
  if (language == "KR") return 0;
  if (language == "RU") {
    if (n % 10 == 1 && n % 100 != 11) return 0;
    return n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14) ? 1 : 2;
  }
  if (language == "FR" || language == "PT") return n <= 1 ? 0 : 1;
  return n == 1 ? 0 : 1;
}

// A row with fewer forms than its language has gives its last one.
std::string qxJsonTable::getLocalCount(const std::string& tableName, const std::string& keyName, long long count) {
  const std::string text = getLocalData(tableName, keyName);
  std::size_t begin = 0;
  for (int form = getPluralForm(LocalCode(), count); form > 0; --form) {
    const std::size_t bar = text.find('|', begin);
    if (bar == std::string::npos) break;
    begin = bar + 1;
  }
  return text.substr(begin, text.find('|', begin) - begin);
}

const std::string& qxJsonTable::getLocalCode() { return LocalCode(); }

void qxJsonTable::setLocalCode(const std::string& code) {
  LocalCode() = code;
  Settings::SetString(kCodeSetting, code);
  Text::RefreshKeys();
}

void qxJsonTable::InitLocalCode() {
  const std::string stored = Settings::GetString(kCodeSetting);
  setLocalCode(stored.empty() ? CodeOf(Device::Language()) : stored);
}

std::string qxJsonTable::getLocalCodeName() { return getLocalData("Setting_Lang", LocalCode()); }

std::string qxJsonTable::getLocalFontName() { return "GUI_resource/fonts/NotoSansCJKkr-Bold.otf"; }

std::vector<std::string> qxJsonTable::TakeMissing() {
  const std::set<std::string> taken = std::exchange(missing, {});
  return {taken.begin(), taken.end()};
}
