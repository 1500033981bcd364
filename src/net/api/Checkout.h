#pragma once
// The one way that every offer is bought for money, in the lobby and in a match alike: the store takes the payment,
// and its receipt goes to the server, which grants the goods. Only one purchase is on its way at a time, so a second
// tap buys nothing more. The store's side is the ad and store bridge, which opens the counter when it is made.

#include <string>

#include "engine/core/Handle.h"
#include "net/api/Callback.h"
#include "services/store/StoreService.h"

namespace Checkout {

using ReceiptHandler = std::function<void(const std::string& receipt)>;
// Why a purchase ended with no receipt, as the player reads it; empty when the store did not sell the product.
using AbandonHandler = std::function<void(const std::string& why)>;

// What the store bridge offers a seller.
class Counter {
 public:
  virtual const StoreProduct* GetProduct(const std::string& productId) const = 0;  // null while it is not sold
  virtual void BuyProductID(const std::string& productId, ReceiptHandler cbSuccess) = 0;

  AbandonHandler purchaseAbandoned;  // failed, cancelled, or not sold

 protected:
  ~Counter() = default;
};

// The bridge opens the counter; it closes with the bridge.
template <class Bridge>
void Open(Bridge* bridge);
void Open(const Object* owner, Counter* counter);

// The store's product, when it sells it now.
const StoreProduct* Product(const std::string& productId);

// `handler` hears the server's answer to the receipt. It is not called when the store is not ready, does not sell
// the product, or the purchase fails or is cancelled: then the screen stays as it was, and `abandoned` hears why.
// False when nothing started.
bool Buy(const std::string& productId, OV::Http::HttpResponseCallback handler, AbandonHandler abandoned = {});
bool InProgress();

template <class Bridge>
void Open(Bridge* bridge) {
  Open(static_cast<const Object*>(bridge), static_cast<Counter*>(bridge));
}

}  // namespace Checkout
