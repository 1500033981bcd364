#pragma once
// The one way that every offer is bought for money: the store takes the payment, and its receipt goes to the server,
// which grants the goods. Only one purchase is on its way at a time, so a second tap buys nothing more.

#include <string>

#include "net/api/Callback.h"

namespace Checkout {

// `handler` hears the server's answer to the receipt. It is not called when the store is not ready, does not sell
// the product, or the purchase fails or is cancelled: then the screen stays as it was. False when nothing started.
bool Buy(const std::string& productId, OV::Http::HttpResponseCallback handler);
bool InProgress();

}  // namespace Checkout
