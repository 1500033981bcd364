/*
 * Lets one purchase run at a time: a flag goes up when the store is asked, and comes down with the
 * server's answer or when the store gives up.
 */
#include "shop/Checkout.h"

#include "net/api/Shop.h"
#include "shop/OrvantaAdManager.h"

namespace Checkout {
namespace {

bool inProgress = false;

}  // namespace

bool InProgress() { return inProgress; }

bool Buy(const std::string& productId, OV::Http::HttpResponseCallback handler) {
  const Handle<OrvantaAdManager> store = OrvantaAdManager::Instance;
  if (inProgress || !store || !store->GetProduct(productId)) return false;
  inProgress = true;
  // Set before the store is asked, because it can give up within that very call.
  store->purchaseAbandoned = [] { inProgress = false; };
  store->BuyProductID(productId, [handler = std::move(handler)](const std::string& receipt) {
    OV::Http::Shop::PurchaseProduct(receipt, [handler](int err, const std::string& data) {
      // Lowered first, so the handler can start another purchase.
      inProgress = false;
      if (handler) handler(err, data);
    });
  });
  return true;
}

}  // namespace Checkout
