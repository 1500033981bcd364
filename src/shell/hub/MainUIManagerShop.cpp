// The openers of the shop and its offers.

#include "data/Account.h"
#include "data/AdReward.h"
#include "data/BattlePass.h"
#include "data/Shop.h"
#include "shell/home/Home.h"
#include "shell/hub/MainUIManager.h"
#include "shop/offers/SpecialProductPopup.h"
#include "shop/page/Shop.h"
#include "shop/page/ShopList.h"

using ShopData = OV::Data::Shop;

// An empty page slot, or a page with no Shop on it, makes this a silent no-op, so callers need not
// know whether the shop page exists.
void MainUIManager::ScrollShopTo(int section) {
  if (Shop* shop = mainPageArr[kShopPage] ? mainPageArr[kShopPage]->Get<Shop>() : nullptr) shop->ScrollTo(section);
}

void MainUIManager::OpenPopupShopChest(int id) {
  if (const Handle<ShopChestPopup> popup = Open<ShopChestPopup>()) popup->SetInfo(id);
}

void MainUIManager::OpenPopupShopGold(int id) {
  if (const Handle<ShopCoinPopup> popup = Open<ShopCoinPopup>()) popup->SetInfo(id);
}

void MainUIManager::OpenMasicChestPopup() { OpenPopup("MagicChestPopup"); }

// A refused call leaves the page as it is: it does not hide one that is already showing, which is
// left to HideFlyingRewardPage.
void MainUIManager::OpenFlyingRewardPage() {
  if (!OV::Data::Account::IsTutorialDone() || !OV::Data::AdReward::IsAvailableFlyingReward()) return;
  flyingRewardPage->SetActive(true);
}

void MainUIManager::HideFlyingRewardPage() { flyingRewardPage->SetActive(false); }

// The purchase is tested first, so a bought pack gives false without the dismissal being looked
// at.
bool MainUIManager::OpenPopupStarterPack() {
  return !ShopData::staterPackInfo.isPurchased && OpenUnlessDismissed("StarterPackPopup", "DONT_SHOW_STARTERPACK");
}

// Tests neither the purchase nor the dismissal, so it can bring back a popup that the player has
// turned away.
bool MainUIManager::OpenPopupStarterPackForce() { return OpenPopup("StarterPackPopup"); }

bool MainUIManager::OpenPremiumDealPopup() {
  return ShopData::premiumDeal && OpenUnlessDismissed("PremiumDealPopup", "DONT_SHOW_PREMIUMDEAL");
}

bool MainUIManager::OpenBattlePassPopup() {
  return !OV::Data::BattlePass::buyBattlepass && OpenUnlessDismissed("BattlePassBuyPopup", "DONT_SHOW_BATTLEPASSBUY");
}

bool MainUIManager::OpenLuckyShotPopup() { return OpenUnlessDismissed("LuckyShotPopup", "DONT_SHOW_LUCKYSHOTPOPUP"); }

bool MainUIManager::OpenSkipRewardAdsPopup() { return OpenPopup("SkipRewardAdsPopup"); }

// Runs the home page's own handler instead of opening a popup by name, and reports true whatever
// that handler did.
bool MainUIManager::OpenFreeRewardPopup() {
  homePage->OnFreeRewardRelease();
  return true;
}

// Offers are numbered from 1. False means that nothing was opened: the number is out of range, the
// tutorial is not over, the offer has no goods or its popup is not found.
bool MainUIManager::OpenSpecialProductPopup(int offer) {
  const std::array tables = {&ShopData::popupStoreTable1, &ShopData::popupStoreTable2, &ShopData::popupStoreTable3,
                             &ShopData::popupStoreTable4, &ShopData::popupStoreTable5, &ShopData::popupStoreTable6,
                             &ShopData::popupStoreTable7};
  // Must come before the lookup, since offer 0 would index the array at -1.
  if (offer < 1 || offer > std::ssize(tables)) return false;
  const std::vector<OV::Data::PopupStoreInfo>& goods = *tables[offer - 1];
  // The test for empty goods guards the front() below, which is evaluated for every offer and not
  // just the fifth.
  if (!OV::Data::Account::IsTutorialDone() || goods.empty()) return false;
  // Seven offers share four layouts. Offer 7 opens "SpecialProductPopup4", while offer 5 takes
  // layout 1 if its first product has id 1 and layout 4 otherwise.
  const std::array layouts = {1, 2, 3, 4, goods.front().productId == 1 ? 1 : 4, 1, 4};
  const std::string name = "SpecialProductPopup" + std::to_string(layouts[offer - 1]);
  Node* popup = Popup(name);
  if (!popup) return false;
  OpenPopup(popup);
  // Init gets the offer's number, not the layout's, because one layout serves several offers.
  if (SpecialProductPopup* layout = popup->Get<SpecialProductPopup>()) layout->Init(offer, goods);
  return true;
}
