#pragma once
// The special offers: seven offers in four layouts, which the home page's popup chain opens with the offer's table.
// They are near twins: each shows what the server's table holds, buys through StorePurchase, and leaves the goods to
// the server. After a purchase the popup only closes and says so; offer 6 is free and claimed with a plain call.

#include <array>
#include <vector>

#include "data/Shop.h"
#include "engine/scene/Fields.h"

class BagMySlot;
class Text;

class SpecialProductPopup : public Component {
 public:
  int popupId = 0;          // the offer shown
  std::string productName;  // what the buy button buys
  int productId = 0;        // offer 5's number

  void Describe(Fields& fields) override;
  virtual void Init(int popupId, const std::vector<OV::Data::PopupStoreInfo>& table) = 0;
  virtual void OnRelease();

  // The offer's texts and price. Offer 3's bar and product follow its card's grade, offer 5's product its number.
  struct Look {
    std::string product;
    std::string title, bar;
    int multiplier = 0;  // of the struck-through price; 0 for none
    bool asksFirst = false;
  };
  static Look LookOf(int offer, int number, int grade);
  // What every paid offer does with the server's answer to its receipt: the popup closes and says so.
  static void Bought(Component& popup, int err);

 protected:
  void ShowLook(const Look& look);
  void Buy();
  void OnBought(int err, const std::string& data);

  Handle<Text> titleTxt, barTxt, priceTxt, beforePriceTxt, buttonPriceTxt;
  bool asksFirst = false;
};

// Layout 1: gems and gold, for offers 1, 5 and 6.
class BuySpecialProductPopup1 : public SpecialProductPopup {
 public:
  void Describe(Fields& fields) override;
  void Init(int popupId, const std::vector<OV::Data::PopupStoreInfo>& table) override;
  void OnRelease() override;

 private:
  void OnClaimed(int err, const std::string& data);

  Handle<Text> gemTxt, goldTxt, descTxt;
  Handle<Node> gems, gold, buyLabel, buyLabel2, prices;
  bool claiming = false;  // the free offer is on its way
};

// Layout 2: a golfer, a club and a ball card, for offer 2.
class BuySpecialProductPopup2 : public SpecialProductPopup {
 public:
  void Describe(Fields& fields) override;
  void Init(int popupId, const std::vector<OV::Data::PopupStoreInfo>& table) override;

 private:
  std::vector<Handle<BagMySlot>> cards;
  std::vector<Handle<Text>> countTxts;
};

// Layout 3: one card, for offer 3; its grade chooses the product.
class BuySpecialProductPopup3 : public SpecialProductPopup {
 public:
  void Describe(Fields& fields) override;
  void Init(int popupId, const std::vector<OV::Data::PopupStoreInfo>& table) override;

 private:
  std::vector<Handle<BagMySlot>> cards;
  Handle<Text> countTxt;
};

// Layout 4: gems, gold and chests, for offers 4, 5 and 7.
class BuySpecialProductPopup4 : public SpecialProductPopup {
 public:
  void Describe(Fields& fields) override;
  void Init(int popupId, const std::vector<OV::Data::PopupStoreInfo>& table) override;

 private:
  Handle<Text> gemTxt, goldTxt, chestTxt;
  Handle<Node> gems, gold, chests;
};
