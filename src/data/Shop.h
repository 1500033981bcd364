#pragma once
// What the shop offers. A table that a reply leaves out keeps its rows, but the starter pack and the premium deal are
// on offer only while the server lists them.

#include <string>
#include <vector>

#include "data/RewardType.h"

namespace OV::Data {

struct GemInfo {
  virtual ~GemInfo() = default;
  virtual std::string name() const;

  int itemId = 0;  // its place in the table, from 1
  int num = 0, num_before = 0;
  int bonus_rate = 0;  // percent
  std::string price;
};

struct GoldInfo : GemInfo {
  std::string name() const override;
};

struct ShopBoxInfo {
  std::string name() const;

  int boxId = 0;
  int price = 0;  // gems
  int max_grade = 0;
};

struct StarterPackInfo {
  int gem = 0, gold = 0, boxId = 0;
  bool isPurchased = false;
  std::string price, price_before;
  int price_multiple = 0;
};

struct DailySpecialInfo {
  RewardType type = RewardType::None;
  int num = 0;                  // the item's id
  int count = 0, maxCount = 5;  // bought so far, and the limit
  int price = 0;                // gems
};

// One of the goods in a special offer.
struct PopupStoreInfo : Prize {
  void SetData(const Reply& row);

  int productId = 0, level = 0;
};

class Shop {
 public:
  static constexpr int dailySpecialCount = 3;

  static void SetData(const Reply& json);
  static void SetDataDailySpecial(const Reply& json);
  static bool CheckNewDailySpecial();  // the badge: the specials are new, or have run out and wait for a refresh

  static inline std::vector<GemInfo> gemTable;
  static inline std::vector<GoldInfo> goldTable;
  static inline std::vector<ShopBoxInfo> shopBoxTable;
  static inline StarterPackInfo staterPackInfo;
  static inline bool premiumDeal = true;
  static inline bool thanksGift = false;  // the thank-you banner's gift waits to be taken

  static inline std::vector<DailySpecialInfo> dailySpecialTable;
  static inline std::string dailySpecialEndTime;
  static inline bool newDailySpecial = false;
  static inline int dailyRefresh = 0;  // refreshes used

  static inline std::vector<PopupStoreInfo> popupStoreTable1, popupStoreTable2, popupStoreTable3, popupStoreTable4,
      popupStoreTable5, popupStoreTable6, popupStoreTable7;
};

}  // namespace OV::Data
