#pragma once
// The platform's store. A purchase that has been paid for stays pending, across restarts too, until it is finished:
// that is done only once the goods are safe. The listener is called on the main thread.

#include <span>
#include <string>
#include <vector>

struct StoreProduct {
  std::string id;
  std::string localizedPriceString;  // "4,99 €"
  std::string localizedPrice;        // the same as a plain decimal number: "4.99"
  bool availableToPurchase = true;
};

struct StorePurchase {
  std::string productId, receipt;
};

enum class PurchaseFailureReason { UserCancelled, PaymentDeclined };

class StoreListener {
 public:
  virtual ~StoreListener() = default;

  virtual void OnInitializeFailed() = 0;
  virtual void ProcessPurchase(const StorePurchase& purchase) = 0;
  virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) = 0;
  virtual void OnInitialized() = 0;
};

class StoreService {
 public:
  virtual ~StoreService() = default;

  virtual void Initialize(std::span<const char* const> consumables, StoreListener& listener) = 0;
  virtual const StoreProduct* Find(const std::string& productId) const = 0;  // null for one that it does not sell
  virtual void Purchase(const StoreProduct& product) = 0;
  virtual std::vector<StorePurchase> Pending() const = 0;
  virtual void Finish(const std::string& receipt) = 0;
};
