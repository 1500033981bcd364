#include "shop/popups/ThankReward.h"

#include "engine/ui/Ui.h"
#include "foundation/LocalizationController.h"
#include "foundation/qxUtil.h"
#include "shell/hub/MainUIManager.h"
#include "shop/OrvantaAdManager.h"

REGISTER_COMPONENT(ThankReward);
REGISTER_COMPONENT(InAppPopup);

namespace {

std::string Count(int n) { return "x " + std::to_string(n); }

void SetNumber(Text* label, int n) {
  if (label) label->SetText(n);
}

}  // namespace

ThankReward::ThankReward()
    : titleTxtArr{"감사 상품!",      "5레벨을 위한 특별 상품!", "구매 감사 상품!",
                  "특별 맞춤 상품!", "특별 세트 상품!",         "특별 상품!"},
      barTxtArr{"무료 선물", "4배의 가치!", "2배의 가치!", "10배의 가치", "5성 맞춤 카드", "5성 덱 세트!"},
      descTxtArr{"Tandrel 골프를 플레이해주셔서 감사합니다!",
                 "한 번만 구매할 수 있는 상품입니다.\n팝업을 닫으면 일정시간 재구매가 불가능합니다.",
                 "팝업을 닫으면 일정시간 재구매가 불가능합니다."} {}

void ThankReward::Describe(Fields& fields) {
  fields.FIELD(titleTxtArr).FIELD(barTxtArr).FIELD(descTxtArr).FIELD(imgBanners);
  fields.FIELD(titleTxt).FIELD(barTxt).FIELD(descTxt).FIELD(buyPriceTxt).FIELD(okBtn).FIELD(buyBtn);
  fields.FIELD(b0_gemTxt).FIELD(b0_coinTxt);
  fields.FIELD(b1_gemTxt).FIELD(chestCount).FIELD(b1_coinTxt).FIELD(b1_beforeTxt).FIELD(b1_priceTxt).FIELD(chestImg);
  fields.FIELD(b2_gemTxt).FIELD(b2_coinTxt).FIELD(b2_beforeTxt).FIELD(b2_priceTxt);
  fields.FIELD(b3_count).FIELD(b3_priceTxt).FIELD(b4_count0).FIELD(b4_count1).FIELD(b4_count2).FIELD(b4_priceTxt);
  fields.ACTION(SetInfo).ACTION(Open);
}

void ThankReward::Open(int type) {
  PopUpController::Of(this)->OpenPopup();
  SetInfo(type);
}

void ThankReward::SetButton(int type, const std::string& price) {
  okBtn->SetActive(type == 0);
  buyBtn->SetActive(type != 0);
  if (type != 0) buyPriceTxt->SetText(price);
}

void ThankReward::SetInfo(int type) {
  for (const Handle<Node>& banner : imgBanners) banner->SetActive(false);
  struct Layout {
    int banner, title, bar, desc;
    int gems, gold, chest, chests;
    const char *before, *price;
  };
  // clang-format off
  static constexpr std::array<Layout, kLayouts> kLayout = {{
      {0, 0, 0, 0, 50, 3000, 0, 0, nullptr, nullptr},
      {1, 0, 1, 1, 50, 50000, 3, 4, "12.99", "5.99"},
      {2, 1, 2, 2, 50, 10000, 0, 0, "10.99", "4.99"},
      {1, 0, 3, 1, 100, 40000, 4, 2, "15.99", "7.99"},
      {3, 3, 4, 2, 0, 0, 0, 2, nullptr, "7.99"},
      {4, 4, 5, 2, 0, 0, 0, 2, nullptr, "12.88"},
      {2, 5, 2, 2, 30, 20000, 0, 0, "10.99", "4.99"}}};
  // clang-format on
  if (type < 0 || type >= kLayouts) return;
  const Layout& layout = kLayout[type];
  const auto at = [](const std::vector<std::string>& texts, int i) { return i < std::ssize(texts) ? texts[i] : ""; };
  if (layout.banner < std::ssize(imgBanners)) imgBanners[layout.banner]->SetActive(true);
  titleTxt->SetText(at(titleTxtArr, layout.title));
  barTxt->SetText(at(barTxtArr, layout.bar));
  descTxt->SetText(at(descTxtArr, layout.desc));
  const std::string struck = layout.before ? qxUtil::StrikeThrough(layout.before) : "";
  switch (layout.banner) {
    case 0:
      SetNumber(b0_gemTxt, layout.gems);
      SetNumber(b0_coinTxt, layout.gold);
      break;
    case 1:
      SetNumber(b1_gemTxt, layout.gems);
      SetNumber(b1_coinTxt, layout.gold);
      chestImg->sprite = Sprite::Load("UI_NEW/chest/icon_box_middle_00" + std::to_string(layout.chest));
      chestCount->SetText(Count(layout.chests));
      b1_beforeTxt->SetText(struck);
      b1_priceTxt->SetText(layout.price);
      break;
    case 2:
      SetNumber(b2_gemTxt, layout.gems);
      SetNumber(b2_coinTxt, layout.gold);
      b2_beforeTxt->SetText(struck);
      b2_priceTxt->SetText(layout.price);
      break;
    case 3:
      b3_count->SetText(Count(layout.chests));
      b3_priceTxt->SetText(layout.price);
      break;
    default:
      for (Text* count : {b4_count0.Get(), b4_count1.Get(), b4_count2.Get()}) count->SetText(Count(layout.chests));
      b4_priceTxt->SetText(layout.price);
  }
  SetButton(type, layout.price ? layout.price : "");
}

// ---- Removing ads.

void InAppPopup::Describe(Fields& fields) {
  fields.FIELD(buyPopupObj).FIELD(confirmPopupObj).FIELD(loadingObj).FIELD(confirmText).FIELD(confirmBTNText);
  fields.ACTION(OpenInappPopup).ACTION(OnBuyClick).ACTION(OnCancelClick);
}

void InAppPopup::OnEnable() { confirmBTNText->SetText(LocalizationController::localData().Confirm); }

// Like every lobby popup it comes and goes through its controller, so the lobby dims behind it and the home page's
// popups wait for it.
void InAppPopup::OpenInappPopup() {
  loadingObj->SetActive(false);
  buyPopupObj->SetActive(true);
  confirmPopupObj->SetActive(false);
  PopUpController::Of(this)->OpenPopup();
}

void InAppPopup::OpenConfirmPopup(const std::string& text) {
  loadingObj->SetActive(false);
  buyPopupObj->SetActive(false);
  confirmPopupObj->SetActive(true);
  confirmText->SetText(text);
  PopUpController::Of(this)->OpenPopup();
}

// The store does not sell the removal of ads, so no purchase starts: the spinner would turn for ever over the buttons.
void InAppPopup::OnBuyClick() {
  const Handle<OrvantaAdManager> store = OrvantaAdManager::Instance;
  if (!store) return;
  loadingObj->SetActive(true);
  store->BuyNoAds();
  if (!store->GetProduct(OrvantaAdManager::kProductIDNonConsumable)) loadingObj->SetActive(false);
}

void InAppPopup::OnCancelClick() {
  loadingObj->SetActive(false);
  PopUpController::Of(this)->ClosePopup();
}
