#include "shop/offers/StarterPackPopup.h"

#include "data/Lists.h"
#include "data/Reward.h"
#include "data/Shop.h"
#include "engine/ui/Ui.h"
#include "foundation/qxJsonTable.h"
#include "net/api/Checkout.h"
#include "services/Settings.h"
#include "shell/hub/MainUIManager.h"
#include "shop/StorePrice.h"

REGISTER_COMPONENT(StarterPackPopup);
REGISTER_COMPONENT(PremiumDealPopup);

namespace Data = OV::Data;
using Data::RewardType;

namespace {

constexpr int kStarterPackMultiplier = 10;
constexpr float kRevealAfterFlight = 1.3f;  // seconds

}  // namespace

void StoreDontShow(const char* key, bool on) { on ? Settings::SetInt(key, 1) : Settings::Delete(key); }

void StarterPackPopup::Describe(Fields& fields) {
  fields.FIELD(beforePriceTxt).FIELD(curPriceTxt).FIELD(gemTxt).FIELD(coinTxt).FIELD(boxTxt).FIELD(starterPack);
  fields.ACTION(OnBuy).ACTION(OnStarterPackRelease).ACTION(OnStopPopup);
}

void StarterPackPopup::OnEnable() {
  const Data::StarterPackInfo& pack = Data::Shop::staterPackInfo;
  StorePrice::Show("golf_starterpack", curPriceTxt, beforePriceTxt, kStarterPackMultiplier);
  gemTxt->SetText(pack.gem);
  coinTxt->SetText(pack.gold);
  boxTxt->SetText(Localized("Shop_Lang", OV::Data::Numbered("CHEST_", pack.boxId)) + " x 1");
}

// Bought once: while its goods fly, a second tap must not ask for payment again.
void StarterPackPopup::OnStarterPackRelease() {
  if (Data::Shop::staterPackInfo.isPurchased) return;
  Checkout::Buy("golf_starterpack", Guard(&StarterPackPopup::OnBought));
}

// Its gems and gold fly to the counters, and its chest opens: so it keeps its goods pending for the reveal.
void StarterPackPopup::OnBought(int err, const std::string&) {
  const Handle<MainUIManager> hub = MainUIManager::Instance();
  if (err > 0) return hub->OpenPopupError(100);
  Data::Shop::staterPackInfo.isPurchased = true;
  const Vec2 from = starterPack ? starterPack->Position() : node->Position();
  hub->AnimationGet(RewardType::Gem, from);
  hub->AnimationGet(RewardType::Gold, from);
  // Owed: a player who closes the popup at once still sees the pack's goods, and the shop stops offering it.
  Owe(kRevealAfterFlight, [this] {
    const Handle<MainUIManager> lobby = MainUIManager::Instance();
    Data::Reward::chestId = Data::Shop::staterPackInfo.boxId;
    const auto openReveal = [] {
      if (const Handle<MainUIManager> after = MainUIManager::Instance()) after->OpenRewardOpen();
    };
    const Handle<PopUpController> popup = PopUpController::Of(this);
    if (popup && popup->node->IsActiveInScene() && !popup->IsClosing()) {
      popup->cb = openReveal;
      popup->ClosePopup();
    } else {
      openReveal();  // the player has closed it already
    }
    if (Node* page = lobby->mainPageArr[MainUIManager::kShopPage]) {
      if (Node* panel = page->Find("StarterPack")) panel->SetActive(false);
    }
  });
}

void StarterPackPopup::OnStopPopup(bool on) { StoreDontShow("DONT_SHOW_STARTERPACK", on); }

// ---- The premium deal.

void PremiumDealPopup::Describe(Fields& fields) {
  fields.FIELD(priceTxt).FIELD(chestTxt).ACTION(OnBuyRelease).ACTION(OnStopPopup);
}

void PremiumDealPopup::OnEnable() {
  StorePrice::Show("golf_premiumdeal", priceTxt);
  chestTxt->SetText(Localized("Shop_Lang", "CHEST_5") + " x 10");
}

void PremiumDealPopup::OnBuyRelease() { Checkout::Buy("golf_premiumdeal", Guard(&PremiumDealPopup::OnBought)); }

void PremiumDealPopup::OnBought(int err, const std::string&) {
  const Handle<MainUIManager> hub = MainUIManager::Instance();
  if (err > 0) return hub->OpenPopupError(100);
  Data::Shop::premiumDeal = false;
  Data::Reward::list.clear();  // its chests wait in the gift box, with no reveal
  hub->UpdateGemCoin();
  PopUpController::Of(this)->ClosePopup();
  hub->OpenPopupPurchased();
  if (Node* page = hub->mainPageArr[MainUIManager::kShopPage]) {
    if (Node* panel = page->Find("PremiumDeal")) panel->SetActive(false);
  }
}

void PremiumDealPopup::OnStopPopup(bool on) { StoreDontShow("DONT_SHOW_PREMIUMDEAL", on); }
