/*
 * Holds the settings as one JSON object and writes all of it through RecordFile whenever a value
 * really changes. Setters and deletions pass through Commit, which marks the store unsaved and
 * calls Save; the mark stays until a write succeeds.
 */
#include "services/Settings.h"

#include "engine/core/Log.h"
#include "services/RecordFile.h"

namespace {

using Json = nlohmann::json;

struct Store {
  std::filesystem::path file;
  Json values = Json::object();
  bool unsaved = false;
};

Store& TheStore() {
  static Store store;
  return store;
}

template <class T>
T Get(const std::string& key, const T& fallback, bool (Json::*hasType)() const noexcept) {
  const Json& values = TheStore().values;
  const auto found = values.find(key);
  return found != values.end() && ((*found).*hasType)() ? found->get<T>() : fallback;
}

// The account's keys go to Credentials. Should one come here, it is refused by name, so that its value is never
// written in the clear.
bool IsSecret(const std::string& key) {
  constexpr const char* kSecretKeys[] = {"USERKEY", "SECRETKEY"};
  return std::ranges::find(kSecretKeys, key) != std::end(kSecretKeys);
}

void Commit(bool changed) {
  // Or-ed in, so that an unchanged value does not clear the mark of an earlier failed write, which
  // is tried again here.
  TheStore().unsaved |= changed;
  Settings::Save();
}

void Set(const std::string& key, const Json& value) {
  if (IsSecret(key)) return Log::Error("The setting {} is a secret, and is kept only with the credentials", key);
  Json& stored = TheStore().values[key];
  // JSON holds 1 and 1.0 equal, yet the getters tell them apart, so a change of number type must
  // be written too. A new key starts as null and differs from any value set here.
  const bool changed = stored != value || stored.is_number_float() != value.is_number_float();
  stored = value;
  Commit(changed);
}

}  // namespace

namespace Settings {

void Open(const std::filesystem::path& file) {
  TheStore() = {file, file.empty() ? Json::object() : RecordFile::Read(file)};
}

std::string GetString(const std::string& key, const std::string& fallback) {
  return Get(key, fallback, &Json::is_string);
}
int GetInt(const std::string& key, int fallback) { return Get(key, fallback, &Json::is_number_integer); }
float GetFloat(const std::string& key, float fallback) { return Get(key, fallback, &Json::is_number_float); }
bool Has(const std::string& key) { return TheStore().values.contains(key); }

void SetString(const std::string& key, const std::string& value) { Set(key, value); }
void SetInt(const std::string& key, int value) { Set(key, value); }
void SetFloat(const std::string& key, float value) { Set(key, value); }
void Delete(const std::string& key) { Commit(TheStore().values.erase(key) > 0); }

void DeleteAll() {
  TheStore().values.clear();
  Commit(true);
}

bool Save() {
  Store& store = TheStore();
  // With no file the mark is simply cleared, and memory alone counts as saved.
  if (store.unsaved) store.unsaved = !store.file.empty() && !RecordFile::Write(store.file, store.values);
  return !store.unsaved;
}

}  // namespace Settings
