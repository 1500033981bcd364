#include "shop/popups/ThankReward.h"

#include "data/Reward.h"
#include "data/Shop.h"
#include "engine/ui/Ui.h"
#include "foundation/LocalizationController.h"
#include "foundation/qxJsonTable.h"
#include "foundation/qxUtil.h"
#include "net/api/Checkout.h"
#include "net/api/Shop.h"
#include "shell/hub/MainUIManager.h"
#include "shell/popup/MessagePopup.h"
#include "shop/OrvantaAdManager.h"
#include "shop/StorePrice.h"
#include "shop/offers/SpecialProductPopup.h"
#include "shop/popups/ProductPopups.h"

REGISTER_COMPONENT(ThankReward);
REGISTER_COMPONENT(InAppPopup);

namespace {

using OV::Data::RewardType;

// The special offer that each layout thanks with, and the number and grade that pick its product: the gift, the
// level offer's 4x pack, the 2x pack, the 10x pack, one 5-star card, a 5-star deck, and the level offer's first pack.
struct Thanks {
  int offer, number, grade;
};
constexpr std::array<Thanks, ThankReward::kLayouts> kThanks = {
    {{0, 0, 0}, {7, 0, 0}, {1, 0, 0}, {4, 0, 0}, {3, 0, 5}, {2, 0, 0}, {5, 1, 0}}};

SpecialProductPopup::Look LookOf(int type) {
  if (type <= 0 || type >= ThankReward::kLayouts) return {};
  const Thanks& thanks = kThanks[type];
  return SpecialProductPopup::LookOf(thanks.offer, thanks.number, thanks.grade);
}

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
  fields.ACTION(SetInfo).ACTION(Open).ACTION(OnOk).ACTION(OnBuy).ACTION(OnNext).ACTION(OnPrevious);
}

std::string ThankReward::ProductOf(int type) { return LookOf(type).product; }

void ThankReward::Open(int type) {
  PopUpController::Of(this)->OpenPopup();
  SetInfo(type);
}

void ThankReward::SetButton(int type, const std::string& price) {
  okBtn->SetActive(type == 0);
  buyBtn->SetActive(type != 0);
  if (type != 0) buyPriceTxt->SetText(price);
  // The gift is taken once: afterwards its button stays, greyed, so the banner still thanks.
  if (Button* ok = okBtn->Get<Button>()) ok->interactable = type != 0 || OV::Data::Shop::thanksGift;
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
  shown = type;
  // The banner's built-in texts are Korean; the game sets them up in the player's language each time it is shown, so
  // a language chosen meanwhile is followed too.
  titleTxtArr = {Localized("BattlePass_Lang", "THANKS_TITLE_0"), Localized("BattlePass_Lang", "THANKS_TITLE_1"),
                 Localized("BattlePass_Lang", "THANKS_TITLE_2"), Localized("BattlePass_Lang", "THANKS_TITLE_3"),
                 Localized("BattlePass_Lang", "THANKS_TITLE_4"), Localized("BattlePass_Lang", "THANKS_TITLE_5")};
  barTxtArr = {Localized("BattlePass_Lang", "THANKS_BAR_0"), Localized("BattlePass_Lang", "THANKS_BAR_1"),
               Localized("BattlePass_Lang", "THANKS_BAR_2"), Localized("BattlePass_Lang", "THANKS_BAR_3"),
               Localized("BattlePass_Lang", "THANKS_BAR_4"), Localized("BattlePass_Lang", "THANKS_BAR_5")};
  descTxtArr = {Localized("BattlePass_Lang", "THANKS_DESC_0"), Localized("BattlePass_Lang", "THANKS_DESC_1"),
                Localized("BattlePass_Lang", "THANKS_DESC_2")};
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

  // What is charged is the store's price, in the store's own text, as on every other offer; the laid-out prices stay
  // while the store does not sell the product.
  const SpecialProductPopup::Look look = LookOf(type);
  if (look.product.empty()) return;
  // By layout: the banner that each shows.
  Text* const prices[] = {nullptr, b1_priceTxt, b2_priceTxt, b1_priceTxt, b3_priceTxt, b4_priceTxt, b2_priceTxt};
  Text* const befores[] = {nullptr, b1_beforeTxt, b2_beforeTxt, b1_beforeTxt, nullptr, nullptr, b2_beforeTxt};
  StorePrice::Show(look.product, prices[type], look.multiplier > 0 ? befores[type] : nullptr, look.multiplier);
  StorePrice::Show(look.product, buyPriceTxt);
}

void ThankReward::OnOk() {
  if (shown != 0) return;
  if (std::exchange(claiming, true)) return;  // a second tap waits for the answer
  OV::Http::Shop::GetThanksGift(Guard(&ThankReward::OnGift));
}

// The gift flies to the counters, as a free reward does.
void ThankReward::OnGift(int err, const std::string&) {
  claiming = false;
  const Handle<MainUIManager> hub = MainUIManager::Instance();
  if (err > 0) return hub->OpenPopupError(err);
  OV::Data::Reward::list.clear();
  const Vec2 from = okBtn->Position();
  hub->AnimationGet(RewardType::Gem, from);
  hub->AnimationGet(RewardType::Gold, from);
  PopUpController::Of(this)->ClosePopup();
}

void ThankReward::OnBuy() {
  const std::string product = ProductOf(shown);
  if (!product.empty()) Checkout::Buy(product, Guard(&ThankReward::OnBought));
}

void ThankReward::OnBought(int err, const std::string&) { SpecialProductPopup::Bought(*this, err); }

// ---- Removing ads.

void InAppPopup::Describe(Fields& fields) {
  fields.FIELD(buyPopupObj).FIELD(confirmPopupObj).FIELD(loadingObj).FIELD(confirmText).FIELD(confirmBTNText);
  fields.ACTION(OpenInappPopup).ACTION(OnBuyClick).ACTION(OnCancelClick);
}

void InAppPopup::OnEnable() { confirmBTNText->SetText(LocalizationController::localData().Confirm); }

// Like every lobby popup it comes and goes through its controller, so the lobby dims behind it and the home page's
// popups wait for it.
void InAppPopup::OpenInappPopup() {
  ShowPanel(false);
  PopUpController::Of(this)->OpenPopup();
}

void InAppPopup::OpenConfirmPopup(const std::string& text) {
  ShowPanel(true, text);
  PopUpController::Of(this)->OpenPopup();
}

void InAppPopup::ShowPanel(bool confirm, const std::string& text) {
  loadingObj->SetActive(false);
  buyPopupObj->SetActive(!confirm);
  confirmPopupObj->SetActive(confirm);
  if (confirm) confirmText->SetText(text);
}

// The removal of ads is bought as every offer is, and the server keeps it: the player is premium from now on, and
// at every later boot. The popup's own spinner turns while the purchase is on its way.
void InAppPopup::OnBuyClick() {
  if (Checkout::InProgress()) return;
  loadingObj->SetActive(Checkout::Buy(OrvantaAdManager::kProductIDNonConsumable, Guard(&InAppPopup::OnBought),
                                      Guard([this](const std::string&) { loadingObj->SetActive(false); })));
}

void InAppPopup::OnBought(int err, const std::string&) {
  if (err <= 0) {
    OV::Data::Reward::list.clear();
    BecomePremium();
  }
  ShowPanel(true, MessagePopup::ErrorText(err <= 0 ? 2000 : err));
}

void InAppPopup::OnCancelClick() {
  loadingObj->SetActive(false);
  PopUpController::Of(this)->ClosePopup();
}
