/*
 * Runs one purchase at a time from the store's payment to the server's answer, over file-level
 * state that Open resets. Buy raises the busy flag and gives the store two callbacks; the flag
 * falls when the purchase is abandoned or when the server has answered the receipt.
 */
#include "net/api/Checkout.h"

#include "net/api/Shop.h"

namespace Checkout {
namespace {

AnyHandle owner;
Counter* counter = nullptr;
bool inProgress = false;

// The raw pointer is not cleared when the bridge goes, so it is handed out only while the handle
// still finds its object.
Counter* Opened() { return owner.Target() ? counter : nullptr; }

}  // namespace

void Open(const Object* bridge, Counter* opened) {
  owner = AnyHandle(bridge);
  counter = opened;
  inProgress = false;
}

const StoreProduct* Product(const std::string& productId) {
  const Counter* store = Opened();
  const StoreProduct* product = store ? store->GetProduct(productId) : nullptr;
  return product && product->availableToPurchase ? product : nullptr;
}

bool InProgress() { return inProgress && Opened(); }

bool Buy(const std::string& productId, OV::Http::HttpResponseCallback handler, AbandonHandler abandoned) {
  Counter* store = Opened();
  // Product is null without an open counter, so `store` can be used without a check below.
  if (InProgress() || !Product(productId)) return false;
  inProgress = true;
  store->purchaseAbandoned = [abandoned = std::move(abandoned)](const std::string& why) {
    inProgress = false;
    if (abandoned) abandoned(why);
  };
  store->BuyProductID(productId, [handler = std::move(handler)](const std::string& receipt) {
    if (Counter* paid = Opened()) paid->purchaseAbandoned = nullptr;  // it has a receipt now
    OV::Http::Shop::PurchaseProduct(receipt, [handler](int err, const std::string& data) {
      inProgress = false;
      if (handler) handler(err, data);
    });
  });
  return true;
}

}  // namespace Checkout
