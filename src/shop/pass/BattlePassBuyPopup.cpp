/*
 * Shows the pass's store price and the season's countdown, and sells the pass through the
 * checkout. A successful purchase marks the pass as owned, closes the popup, unlocks the rewards
 * on an open pass page and then refreshes the home page's boxes.
 */
#include "shop/pass/BattlePassBuyPopup.h"

#include "data/BattlePass.h"
#include "engine/ui/Ui.h"
#include "net/api/Box.h"
#include "net/api/Checkout.h"
#include "services/Settings.h"
#include "shell/home/Home.h"
#include "shell/hub/MainUIManager.h"
#include "shell/parts/Countdown.h"
#include "shop/StorePrice.h"
#include "shop/pass/BattlePassPage.h"

REGISTER_COMPONENT(BattlePassBuyPopup);

using Pass = OV::Data::BattlePass;

void BattlePassBuyPopup::Describe(Fields& fields) {
  fields.FIELD(remainTxt).FIELD(priceTxt).FIELD(fx).FIELD(stopToggle);
  fields.ACTION(OnStopPopup).ACTION(onBuyRelease);
}

void BattlePassBuyPopup::OnEnable() {
  fx->SetActive(true);
  if (stopToggle) stopToggle->Get<Toggle>()->SetOnQuietly(Settings::GetInt(kDontShow) == 1);
  StorePrice::Show(kProductId, priceTxt);
  // Fills in the time left at once, rather than showing an old text until the next frame.
  OnFrame();
}

void BattlePassBuyPopup::OnDisable() {
  if (fx) fx->SetActive(false);
  // HideToggle lasts for one showing; the next one starts with the toggle visible.
  stopToggle->SetActive(true);
}

void BattlePassBuyPopup::OnFrame() { remainTxt->SetText(Countdown::TextFor(Pass::seasonEndTime)); }

void BattlePassBuyPopup::OnStopPopup(bool ticked) {
  // Unticking removes the key, and OnEnable ticks the box just for a stored 1.
  ticked ? Settings::SetInt(kDontShow, 1) : Settings::Delete(kDontShow);
}

void BattlePassBuyPopup::SetToggleActive(bool b) { stopToggle->SetActive(b); }

// The shop's one purchase sequence: a second tap while it runs buys nothing more.
void BattlePassBuyPopup::onBuyRelease() { Checkout::Buy(kProductId, Guard(&BattlePassBuyPopup::onBuyReleaseRes)); }

void BattlePassBuyPopup::onBuyReleaseRes(int err, const std::string&) {
  const Handle<MainUIManager> hub = MainUIManager::Instance();
  if (hub->ShowIfError(err)) return;
  Pass::buyBattlepass = true;
  PopUpController::Of(this)->ClosePopup();
  if (const auto page = hub->Find<BattlePassPage>()) page->BpPassItemUnlock();
  hub->OpenPopupPurchased();
  // The popup has already closed, so the callback uses nothing of it and looks the hub up afresh.
  OV::Http::Box::GetBoxInfo([](int, const std::string&) {
    const Handle<MainUIManager> lobby = MainUIManager::Instance();
    if (lobby && lobby->homePage) lobby->homePage->SetSlotList();
  });
}
