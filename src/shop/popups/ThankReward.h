#pragma once
// Two offer pages that the shop's last section opens: a thank-you banner with seven fixed layouts, and the popup that
// sells the removal of ads. The banner's first layout is a gift that the server grants once; each of the others is
// the thank-you face of a special offer, and buys that offer's product. Both buy through Checkout.

#include <array>

#include "engine/scene/Fields.h"

class Image;
class Text;

class ThankReward : public Component {
 public:
  static constexpr int kLayouts = 7;

  std::vector<std::string> titleTxtArr, barTxtArr, descTxtArr;

  ThankReward();
  void Describe(Fields& fields) override;
  void SetInfo(int type);
  void SetButton(int type, const std::string& price);
  void Open(int type);  // the shop's thank-you tile: this popup, on layout `type`

  // The controls: the gift's OK, the buy button, and the arrows that turn to the next or the previous layout.
  void OnOk();
  void OnBuy();
  void OnNext() { SetInfo((shown + 1) % kLayouts); }
  void OnPrevious() { SetInfo((shown + kLayouts - 1) % kLayouts); }

  static std::string ProductOf(int type);  // what layout `type` sells; empty for the gift

 private:
  void OnGift(int err, const std::string& data);
  void OnBought(int err, const std::string& data);

  int shown = 0;          // the layout
  bool claiming = false;  // the gift is on its way
  std::vector<Handle<Node>> imgBanners;
  Handle<Text> titleTxt, barTxt, descTxt, buyPriceTxt;
  Handle<Node> okBtn, buyBtn;
  Handle<Text> b0_gemTxt, b0_coinTxt;
  Handle<Text> b1_gemTxt, chestCount, b1_coinTxt, b1_beforeTxt, b1_priceTxt;
  Handle<Image> chestImg;
  Handle<Text> b2_gemTxt, b2_coinTxt, b2_beforeTxt, b2_priceTxt;
  Handle<Text> b3_count, b3_priceTxt;
  Handle<Text> b4_count0, b4_count1, b4_count2, b4_priceTxt;
};

class InAppPopup : public Component {
 public:
  static constexpr char sucess[] = "Success to remove Ads!";

  void Describe(Fields& fields) override;
  void OpenInappPopup();
  void OpenConfirmPopup(const std::string& text);
  void OnBuyClick();
  void OnCancelClick();

 protected:
  void OnEnable() override;

 private:
  void ShowPanel(bool confirm, const std::string& text = "");
  void OnBought(int err, const std::string& data);

  Handle<Node> buyPopupObj, confirmPopupObj, loadingObj;
  Handle<Text> confirmText, confirmBTNText;
};
