#pragma once
// What a store product's price labels read. An offer's "before" price is its price times the offer's multiplier, in
// the store's own price text: only the number changes, so "4,99 €" times 10 reads "49,90 €", every letter struck.
// A label is left as it was while the store does not sell the product, or names a price that is no number.

#include <optional>
#include <string>

class Text;
struct StoreProduct;

namespace StorePrice {

std::optional<std::string> Before(const StoreProduct& product, int multiplier);  // struck through

// The store's price text for the product, when the store sells it.
std::optional<std::string> Current(const std::string& productId);

// Each label that is given, and whose text is known, is set: `before` needs a multiplier above 0.
void Show(const std::string& productId, Text* current, Text* before = nullptr, int multiplier = 0);

}  // namespace StorePrice
