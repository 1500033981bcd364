#pragma once
// A store in which no money moves: a sheet, marked as a test, asks to buy or cancel. Its prices are in
// assets/Services/TestStore.json. The setting "TestStore" makes it misbehave: "offline" (at the start), "decline",
// "cancel"; "TestStorePrices" writes them as another country does.

#include <filesystem>

#include "engine/scene/Component.h"
#include "services/store/StoreService.h"

class TestStore : public Component, public StoreService {
 public:
  static constexpr char kModeSetting[] = "TestStore";
  static constexpr char kPricesSetting[] = "TestStorePrices";  // "euro": "4,99 €" in place of "$4.99"
  static inline std::filesystem::path ledgerFile;  // keeps the pending purchases; they are in memory alone without one

  void Initialize(std::span<const char* const> consumables, StoreListener& listener) override;
  const StoreProduct* Find(const std::string& productId) const override;
  void Purchase(const StoreProduct& product) override;
  std::vector<StorePurchase> Pending() const override { return pending; }
  void Finish(const std::string& receipt) override;

 private:
  void Answer(const std::string& productId, bool buys);
  void SaveLedger() const;

  StoreListener* client = nullptr;
  std::vector<StoreProduct> products;
  std::vector<StorePurchase> pending;
  Handle<Node> sheet;
};
