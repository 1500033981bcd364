/*
 * Keeps a profile's secrets as one JSON object in memory and saves the whole object after each
 * change. Open chooses between keyring and file and loads from there; Save follows that choice,
 * and moves to the file for good once the keyring refuses a write.
 */
#include "services/Credentials.h"

#include <libsecret/secret.h>

#include "engine/core/Log.h"
#include "services/RecordFile.h"

namespace {

using Json = nlohmann::json;

constexpr const char* kFileName = "credentials.json";
constexpr const char* kProfileAttribute = "profile";

// A profile's secrets are one keyring item, so that a key and its secret change together.
const SecretSchema kSchema = {
    "games.tandrel.Credentials", SECRET_SCHEMA_NONE, {{kProfileAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

struct Store {
  std::filesystem::path folder;
  // Must stay an object, as value() throws on other JSON types.
  Json secrets = Json::object();
  bool inKeyring = false;
};

Store& TheStore() {
  static Store store;
  return store;
}

// Nothing when no keyring answers.
std::optional<Json> ReadKeyring(const std::filesystem::path& folder) {
  GError* error = nullptr;
  // A null text means either no item yet or a failure; only error tells them apart.
  gchar* text = secret_password_lookup_sync(&kSchema, nullptr, &error, kProfileAttribute, folder.c_str(), nullptr);
  if (error) {
    g_error_free(error);
    return std::nullopt;
  }
  // Text that does not parse gives a discarded value instead of an exception, and so ends as an
  // empty object.
  const Json secrets = Json::parse(text ? text : "{}", nullptr, false);
  secret_password_free(text);
  return secrets.is_object() ? secrets : Json::object();
}

bool WriteKeyring(const Store& store) {
  return secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Tandrel Golf",
                                    RecordFile::ToText(store.secrets).c_str(), nullptr, nullptr, kProfileAttribute,
                                    store.folder.c_str(), nullptr);
}

bool Save() {
  Store& store = TheStore();
  if (store.folder.empty()) return true;
  if (store.inKeyring) {
    if (WriteKeyring(store)) return true;
    Log::Warning("The keyring refused the account's keys; they go to {}", (store.folder / kFileName).string());
    // Later saves skip the keyring, and the file makes the next Open skip it too, so its older
    // copy is not read again.
    store.inKeyring = false;
  }
  return RecordFile::Write(store.folder / kFileName, store.secrets);
}

}  // namespace

namespace Credentials {

void Open(const std::filesystem::path& profileFolder, Keyring keyring) {
  Store& store = TheStore() = {};
  if (profileFolder.empty()) return;
  // The path is also the key of the keyring item, so a relative one would change with the working
  // directory.
  store.folder = std::filesystem::absolute(profileFolder);

  // A profile that once fell back to the file stays with it: that is where its newest keys are.
  std::error_code ignored;
  const bool hasFile = std::filesystem::exists(store.folder / kFileName, ignored);
  const auto kept = keyring == Keyring::Prefer && !hasFile ? ReadKeyring(store.folder) : std::nullopt;
  // An empty object still counts: a keyring that answers but holds nothing yet gets the first
  // save.
  store.inKeyring = kept.has_value();
  store.secrets = kept ? *kept : RecordFile::Read(store.folder / kFileName);
}

std::string Get(const std::string& key) { return Has(key) ? TheStore().secrets[key].get<std::string>() : ""; }

// A missing key yields null, which is no string.
bool Has(const std::string& key) { return TheStore().secrets.value(key, Json()).is_string(); }

bool Set(const std::string& key, const std::string& secret) {
  TheStore().secrets[key] = secret;
  return Save();
}

bool Delete(const std::string& key) {
  TheStore().secrets.erase(key);
  return Save();
}

bool DeleteAll() {
  TheStore().secrets.clear();
  return Save();
}

}  // namespace Credentials
