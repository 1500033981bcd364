/*
 * Each popup shows a store price or a ticket count when enabled, sends its purchase or request,
 * and finishes in a reply method where err above 0 means failure. On success the reply method
 * first updates the shared account or ticket data and then redraws what depends on it, so that
 * order matters. A failed purchase leaves its popup open. The lucky-shot popup buys nothing and
 * only leads to the home page's game.
 */
#include "shop/popups/ProductPopups.h"

#include <nlohmann/json.hpp>

#include "data/Account.h"
#include "data/Championship.h"
#include "data/Reward.h"
#include "engine/core/Format.h"
#include "engine/ui/Ui.h"
#include "foundation/qxJsonTable.h"
#include "net/api/Checkout.h"
#include "net/api/Shop.h"
#include "shell/home/Home.h"
#include "shell/hub/MainUIManager.h"
#include "shell/popup/MessagePopup.h"
#include "shop/OrvantaAdManager.h"
#include "shop/StorePrice.h"
#include "shop/free/FreeRewardPopup.h"
#include "shop/offers/StarterPackPopup.h"
#include "shop/page/Shop.h"

REGISTER_COMPONENT(SkipRewardAdsPopup);
REGISTER_COMPONENT(MasicChestPopup);
REGISTER_COMPONENT(ChampionTicketBuyPopup);
REGISTER_COMPONENT(LuckyShopPopup);

namespace Data = OV::Data;

namespace {

// Only fills in the label's text; the chest's contents do not depend on it.
constexpr int kMagicChestItems = 3;

}  // namespace

// ---- Skipping ads.

void SkipRewardAdsPopup::Describe(Fields& fields) { fields.FIELD(priceTxt).ACTION(OnRelease); }

// Also called when ads are removed through InAppPopup. The ad manager is told even if there is no
// hub to redraw.
void BecomePremium() {
  if (OrvantaAdManager::Instance) OrvantaAdManager::Instance->BuyPremiumSuccess();
  const Handle<MainUIManager> hub = MainUIManager::Instance();
  if (!hub) return;
  // The purchase's reply rebuilt the home page's buttons before the player was premium: the no-ads button goes now.
  if (hub->homePage) hub->homePage->InitButtons();
  if (const Handle<Shop> shop = hub->Find<Shop>()) shop->DrawRemoveAds();
}

void SkipRewardAdsPopup::OnEnable() { StorePrice::Show("golf_skiprewardads", priceTxt); }

// The product id must stay the one that OnEnable prices, or the player is charged for something
// other than what is shown.
void SkipRewardAdsPopup::OnRelease() { Checkout::Buy("golf_skiprewardads", Guard(&SkipRewardAdsPopup::OnBought)); }

void SkipRewardAdsPopup::OnBought(int err, const std::string&) {
  const Handle<MainUIManager> hub = MainUIManager::Instance();
  if (err > 0) return hub->OpenPopupError(err);
  // Set before the redraws below, so that they can already see the new right.
  Data::Account::skipRewardAds = true;
  BecomePremium();
  // The free rewards drop their skip-ads button and centre the free gold at once, even when they were opened before.
  if (const Handle<FreeRewardPopup> freeRewards = hub->Find<FreeRewardPopup>()) freeRewards->SetInfo();
  Data::Reward::list.clear();
  PopUpController::Of(this)->ClosePopup();
  hub->OpenPopupPurchased();
}

// ---- The magic chest.

void MasicChestPopup::Describe(Fields& fields) {
  fields.FIELD(ticketTxt).FIELD(notEnoughTxt).FIELD(itemTxt).FIELD(priceTxt).FIELD(openBtn).FIELD(buyBtn);
  fields.ACTION(OnOpenChest).ACTION(OnOpenChestByCash);
}

// Either the open button or the buy button shows, never both. OnOpened calls this again to redraw:
// after the last ticket is spent, the popup turns from opening to selling.
void MasicChestPopup::OnEnable() {
  const bool hasTicket = Data::Account::magicBoxTicket > 0;
  ticketTxt->SetText(Format("x {0}", Data::Account::magicBoxTicket));
  openBtn->SetActive(hasTicket);
  notEnoughTxt->node->SetActive(!hasTicket);
  buyBtn->SetActive(!hasTicket);
  itemTxt->SetText(Localized("BattlePass_Lang", "NUMBER_ITEMS_1", kMagicChestItems));
  StorePrice::Show("golf_magicchest", priceTxt);
}

void MasicChestPopup::OnOpenChest() {
  if (opening || Data::Account::magicBoxTicket <= 0) return;
  opening = true;
  OV::Http::Shop::OpenMagicChest(Guard(&MasicChestPopup::OnOpened));
}

void MasicChestPopup::OnOpenChestByCash() { Checkout::Buy("golf_magicchest", Guard(&MasicChestPopup::OnOpened)); }

// The purchase's reply handler has already put the chest's goods on the pending list.
void MasicChestPopup::OnOpened(int err, const std::string&) {
  // Cleared before the error check, so a failed opening can be tried again.
  opening = false;
  const Handle<MainUIManager> hub = MainUIManager::Instance();
  if (err > 0) return hub->OpenPopupError(err);
  // Both ways of opening end here. With 2 tickets 1 is left; at 0, when the buy button is the one
  // shown, the count stays at 0.
  if (Data::Account::magicBoxTicket > 0) --Data::Account::magicBoxTicket;
  Data::Reward::chestId = kMagicChest;
  hub->OpenRewardOpen();
  OnEnable();
  if (Shop* shop = hub->mainPageArr[MainUIManager::kShopPage]->Get<Shop>()) shop->DrawMagicChest();
}

// ---- A championship ticket.

void ChampionTicketBuyPopup::Describe(Fields& fields) { fields.FIELD(costBtnLabel).ACTION(OnBuy).ACTION(OnNo); }

void ChampionTicketBuyPopup::OnEnable() {
  if (priced) return;
  // Until the store has a price, each opening asks again. The first opening that finds one still
  // runs Show below, and later ones return early.
  priced = StorePrice::Current("golf_championshipticket").has_value();
  StorePrice::Show("golf_championshipticket", costBtnLabel);
}

void ChampionTicketBuyPopup::Open(Action ticketsChanged) {
  // Replaced on each opening, so a call without an argument also drops the callback of an earlier
  // page.
  championshipPage = std::move(ticketsChanged);
  PopUpController::Of(this)->OpenPopup();
}

void ChampionTicketBuyPopup::OnBuy() {
  Checkout::Buy("golf_championshipticket", Guard(&ChampionTicketBuyPopup::OnBought));
}

void ChampionTicketBuyPopup::OnNo() { PopUpController::Of(this)->ClosePopup(); }

void ChampionTicketBuyPopup::OnBought(int err, const std::string& data) {
  const Handle<MainUIManager> hub = MainUIManager::Instance();
  if (err > 0) return hub->OpenPopupMessage(MessagePopup::ErrorText(err));
  // With exceptions turned off, malformed text gives a discarded value that is not an object, and
  // the old count stays. {"ticket": 3} sets the count to 3 rather than adding 3, while "3" as a
  // string is ignored.
  const nlohmann::json reply = nlohmann::json::parse(data, nullptr, false);
  if (reply.is_object() && reply.contains("ticket") && reply["ticket"].is_number_integer()) {
    Data::ChampionshipInfo::ticket = reply["ticket"].get<int>();
  }
  Data::Reward::list.clear();
  PopUpController::Of(this)->ClosePopup();
  // Comes last, so the page redraws with the new count.
  if (championshipPage) championshipPage();
}

// ---- The lucky shot.

void LuckyShopPopup::Describe(Fields& fields) { fields.ACTION(OnGoRelease).ACTION(OnStopPopup); }

void LuckyShopPopup::OnGoRelease() {
  if (const Handle<MainUIManager> hub = MainUIManager::Instance(); hub && hub->homePage)
    hub->homePage->OnEnterLuckyShot();
}

// Passes on both states, so unticking the choice is handed over as well as ticking it.
void LuckyShopPopup::OnStopPopup(bool on) { StoreDontShow("DONT_SHOW_LUCKYSHOTPOPUP", on); }
