/*
 * Runs one refill flow for two meters, which differ only in the Offer that their CurrentOffer
 * returns. The base class fills the labels from it and calls its buy or claimAd function, and both
 * requests answer in OnCharged, which closes the popup and shows the offer's thanks.
 */
#include "shop/entry/RefillPopup.h"

#include "data/Account.h"
#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "foundation/GameSoundController.h"
#include "foundation/qxJsonTable.h"
#include "net/api/Stamina.h"
#include "shell/hub/MainUIManager.h"
#include "shop/entry/RewardedAd.h"

REGISTER_COMPONENT(StaminaPopup);
REGISTER_COMPONENT(TicketPopup);

using OV::Data::Account;
using OV::Http::Stamina;

namespace {

constexpr int kNoAdsLeft = 901;

}  // namespace

// Built afresh on each call, so every step works with the account values of that moment rather
// than those from when the popup opened.
RefillPopup::Offer StaminaPopup::CurrentOffer() const {
  return {.gemPrice = Account::staminaGemPrice,
          .gemAmount = Account::staminaGemRefillAmount,
          .adsUsed = Account::staminaAdCount,
          .adsAllowed = Account::staminaAdCountMax,
          .adAmount = Account::staminaAdRefillAmount,
          .buy = Stamina::IncreaseStaminaByGem,
          .claimAd = Stamina::IncreaseStaminaByAd,
          .thanks = Localized("Main_Lang", "STAMINA_IS_CHARGED")};
}

RefillPopup::Offer TicketPopup::CurrentOffer() const {
  return {.gemPrice = Account::ticketPVPGemPrice,
          .gemAmount = Account::ticketGemRefillAmount,
          .adsUsed = Account::ticketPVPAdCount,
          .adsAllowed = Account::ticketPVPAdCountMax,
          .adAmount = Account::ticketAdRefillAmount,
          .buy = Stamina::IncreaseTicketByGem,
          .claimAd = Stamina::IncreaseTicketByAd,
          .thanks = Localized("Main_Lang", "TICKET_IS_CHARGED")};
}

void RefillPopup::Describe(Fields& fields) {
  fields.FIELD(txtGem)
      .FIELD(txtAdCount)
      .FIELD(txtGemChargeAmount)
      .FIELD(txtAdChargeAmount)
      .ACTION(OnByGem)
      .ACTION(OnByAd);
}

void RefillPopup::OnEnable() {
  const Offer offer = CurrentOffer();
  txtGem->SetText(offer.gemPrice);
  txtAdCount->SetText(Format("{0}/{1}", offer.adsUsed, offer.adsAllowed));
  txtGemChargeAmount->SetText(Format("+{0}", offer.gemAmount));
  txtAdChargeAmount->SetText(Format("+{0}", offer.adAmount));
}

void RefillPopup::OnByGem() {
  const Offer offer = CurrentOffer();
  // Having exactly the price is enough: 30 gems buy a refill that costs 30. The popup stays open
  // until the reply arrives; only a player who is short has it closed here and is sent on to the
  // shop prompt.
  if (std::cmp_greater_equal(Account::gem, offer.gemPrice)) return offer.buy(Guard(&RefillPopup::OnCharged));
  PopUpController::Of(this)->ClosePopup();
  MainUIManager::Instance()->OpenPopupGoToShopPopup(OV::Data::RewardType::Gem);
}

void RefillPopup::OnByAd() {
  const Offer offer = CurrentOffer();
  // The used count is checked before any ad starts, so at 5 of 5 the player gets the error instead
  // of watching an ad for nothing.
  if (offer.adsUsed >= offer.adsAllowed) return MainUIManager::Instance()->OpenPopupError(kNoAdsLeft);
  // The function pointer is copied into the lambda because the local offer is gone by the time the
  // ad has been watched.
  WatchAdFor(Guard([this, claim = offer.claimAd] { claim(Guard(&RefillPopup::OnCharged)); }));
}

void RefillPopup::OnCharged(int err, const std::string&) {
  const Handle<MainUIManager> hub = MainUIManager::Instance();
  // An error ends the flow here with the popup still open, so the player can try again or choose
  // the other way to pay.
  if (hub->ShowIfError(err)) return;
  GameSoundController::PlayEffect("reward");
  PopUpController::Of(this)->ClosePopup();
  hub->OpenPopupMessage(CurrentOffer().thanks);
  hub->TopUIFirstSetting();
}
