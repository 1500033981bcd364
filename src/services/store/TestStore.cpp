/*
 * Sells products from a price file and keeps each paid purchase until Finish is called for it.
 * Initialize must succeed first, as it sets client, fills products and reads back the pending
 * purchases. Purchase puts up the sheet, and its buttons lead to Answer, which either reports a
 * failure or books the purchase and passes it to the listener. Answer and Finish both rewrite the
 * whole ledger through SaveLedger.
 */
#include "services/store/TestStore.h"

#include <fmt/format.h>

#include <random>

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/RecordFile.h"
#include "services/Settings.h"

namespace {

struct PriceList {
  std::string currencySign;
  std::map<std::string, std::string> prices;

  void Describe(Fields& fields) { fields.FIELD(currencySign).FIELD(prices); }
};

// Not from the game's generator, which repeats itself when it is seeded.
std::string NewTransactionId() {
  std::random_device entropy;
  return fmt::format("test-{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

}  // namespace

void TestStore::Initialize(std::span<const char* const> consumables, StoreListener& listener) {
  const std::optional<PriceList> list = LoadData<PriceList>("Services/TestStore");
  if (!list || Settings::GetString(kModeSetting) == "offline") return listener.OnInitializeFailed();
  client = &listener;
  // "euro" writes the prices as a shop on the continent does: "4,99 €".
  const bool euro = Settings::GetString(kPricesSetting) == "euro";
  for (const char* id : consumables) {
    const auto price = list->prices.find(id);
    // A consumable without a price in the file is left out, so Find returns null for it.
    if (price == list->prices.end()) continue;
    std::string shown = list->currencySign + price->second;
    if (euro) {
      // A price of "4.99" is shown as "4,99 €", while localizedPrice below keeps the plain "4.99".
      shown = price->second;
      std::ranges::replace(shown, '.', ',');
      shown += " €";
    }
    products.push_back({id, shown, price->second});
  }
  const nlohmann::json ledger = ledgerFile.empty() ? nlohmann::json::object() : RecordFile::Read(ledgerFile);
  for (const auto& entry : ledger.items()) {
    // The ledger maps a receipt to its product id, hence value before key here. The receipt is the
    // key because one product can be pending several times, each with its own transaction id.
    if (entry.value().is_string()) pending.push_back({entry.value().get<std::string>(), entry.key()});
  }
  listener.OnInitialized();
}

const StoreProduct* TestStore::Find(const std::string& productId) const {
  const auto product =
      std::find_if(products.begin(), products.end(), [&](const auto& one) { return one.id == productId; });
  return product == products.end() ? nullptr : &*product;
}

void TestStore::Purchase(const StoreProduct& product) {
  if (sheet) return;
  if (Settings::GetString(kModeSetting) == "cancel")
    return client->OnPurchaseFailed(product.id, PurchaseFailureReason::UserCancelled);
  sheet = Template::Load("TestStoreSheet").Instantiate();
  sheet->KeepAcrossScenes();
  sheet->At<Text>("Product")->SetPlainText(product.id);
  sheet->At<Text>("Price")->SetPlainText(product.localizedPriceString);
  // The id is copied, since the tap comes after this call has returned and product may be gone.
  sheet->At<Button>("Buy")->onTap.Connect(this, [this, id = product.id] { Answer(id, true); });
  sheet->At<Button>("Cancel")->onTap.Connect(this, [this, id = product.id] { Answer(id, false); });
}

void TestStore::Answer(const std::string& productId, bool buys) {
  if (!sheet) return;
  std::exchange(sheet, nullptr)->Destroy();
  if (!buys) return client->OnPurchaseFailed(productId, PurchaseFailureReason::UserCancelled);
  if (Settings::GetString(kModeSetting) == "decline")
    return client->OnPurchaseFailed(productId, PurchaseFailureReason::PaymentDeclined);
  const StorePurchase purchase{productId,
                               RecordFile::ToText({{"productId", productId}, {"transactionId", NewTransactionId()}})};
  // Kept and saved before the listener hears of it: with a ledger file, a restart in between still
  // finds the purchase, and a Finish called from within ProcessPurchase has something to erase.
  pending.push_back(purchase);
  SaveLedger();
  client->ProcessPurchase(purchase);
}

void TestStore::Finish(const std::string& receipt) {
  if (std::erase_if(pending, [&](const StorePurchase& purchase) { return purchase.receipt == receipt; }) > 0)
    SaveLedger();
}

void TestStore::SaveLedger() const {
  if (ledgerFile.empty()) return;
  nlohmann::json ledger = nlohmann::json::object();
  for (const auto& [productId, receipt] : pending) ledger[receipt] = productId;
  RecordFile::Write(ledgerFile, ledger);
}
