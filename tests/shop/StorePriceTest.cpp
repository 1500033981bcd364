// An offer's struck-through price: the store's own price text, with only its number multiplied.
#include "shop/StorePrice.h"

#include <gtest/gtest.h>

#include "foundation/qxUtil.h"
#include "services/store/StoreService.h"

namespace {

// Each row gives the shown text, the plain value with a dot as its decimal point, the multiplier
// and the expected text. The result keeps the shown text's own separators and decimals: "4,99 €"
// times 10 becomes "49,90 €", and "1,299.00 zł" times 2 keeps its grouping comma.
TEST(StorePrice, MultipliesOnlyTheNumberInTheStoresOwnPriceText) {
  const struct {
    const char *shown, *value;
    int multiplier;
    const char* before;
  } cases[] = {
      {"4,99 €", "4.99", 10, "49,90 €"},
      {"$4.99", "4.99", 10, "$49.90"},
      {"US$ 1.99", "1.99", 2, "US$ 3.98"},
      {"₩5900", "5900", 4, "₩23600"},
      {"12.88", "12.88", 2, "25.76"},
      {"CHF 7.-", "7", 3, "CHF 21.-"},
      {"1,299.00 zł", "1299.00", 2, "2,598.00 zł"},
  };
  for (const auto& [shown, value, multiplier, before] : cases) {
    const std::optional<std::string> struck = StorePrice::Before({"golf_gem_1", shown, value}, multiplier);
    // This has to be an ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(struck.has_value()) << shown;
    EXPECT_EQ(*struck, qxUtil::StrikeThrough(before)) << shown;
  }
}

TEST(StorePrice, LeavesTheLabelAloneForAPriceThatIsNoNumber) {
  // Neither half may be guessed at: a value with a decimal comma, two points or no leading digit
  // gives nothing, and so does a shown text without a number.
  for (const auto& [shown, value] : {std::pair{"$4.99", ""},
                                     {"$4.99", "4,99"},
                                     {"$4.99", "abc"},
                                     {"free", "4.99"},
                                     {"$4.99", "4.99.1"},
                                     {"$4.99", ".99"}}) {
    EXPECT_FALSE(StorePrice::Before({"golf_gem_1", shown, value}, 10).has_value()) << shown << " " << value;
  }
  EXPECT_FALSE(StorePrice::Before({"golf_gem_1", "$4.99", "4.99"}, 0).has_value());
}

}  // namespace
