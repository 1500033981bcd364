#pragma once
// One row of the shop's lists: a chest for gems, a gem pack for money, or a gold pack for gems. With the two small
// popups that a chest row and a gold row open to confirm.

#include "engine/scene/Fields.h"

class Image;
class Text;

class ShopList : public Component {
 public:
  enum Kind { kChest, kGem, kGold };
  int myKindNum = kChest;
  int myNum = 0;  // a chest's id, or a pack's place from 1

  void Describe(Fields& fields) override;

  void SetChestInfo(int id, const std::string& name, int price);
  void SetGemInfo(int num, int count, int bfCount, const std::string& name, int bonus, const std::string& price);
  void SetCoinInfo(int num, int count, int bfCount, const std::string& name, int bonus, const std::string& price);
  void OnBuyRelease();

 private:
  void SetPackInfo(int count, int bfCount, const std::string& name, int bonus);
  void OnGemsBought(int err, const std::string& data);

  Handle<Text> nameTxt, priceTxt, bonusTxt, beforeTxt, countTxt;
  Handle<Image> thumImg;
  Handle<Node> bonusBadge;
};

// What the chest and the gold popups share: a thing for gems, bought once at a time, and only with gems enough.
class GemPricePopup : public Component {
 public:
  int myId = 0, myPrice = 0;  // a price below 0 could not be read, and sells nothing

  void OnBuy();

 protected:
  virtual void Send() = 0;  // the popup's own purchase call, whose answer calls Answered
  void Answered() { buying = false; }

  bool buying = false;
};

class ShopChestPopup : public GemPricePopup {
 public:
  void Describe(Fields& fields) override;
  void SetInfo(int id);

 private:
  void Send() override;
  void OnBought(int err, const std::string& data);

  Handle<Text> nameTxt, priceTxt, itemCountTxt, gradeTxt;
  Handle<Image> thumImg;
};

class ShopCoinPopup : public GemPricePopup {
 public:
  void Describe(Fields& fields) override;
  void SetInfo(int id);

 private:
  void Send() override;
  void OnBought(int err, const std::string& data);

  Handle<Text> nameTxt, amountTxt, priceTxt;
  Handle<Image> thumImg;
};
