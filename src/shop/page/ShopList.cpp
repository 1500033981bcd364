/*
 * Fills the rows of the shop's lists and runs the purchases they lead to. A row remembers its kind
 * and number, and OnBuyRelease uses them to open a confirm popup for a chest or a gold pack, or to
 * go straight to the checkout for gems. Both popups share GemPricePopup::OnBuy, which checks the
 * price and the gems held, sets the buying flag and calls the popup's own Send. The reply must go
 * through Answered, or the popup would take no further tap until SetInfo runs again.
 */
#include "shop/page/ShopList.h"

#include <charconv>

#include "data/Account.h"
#include "data/Reward.h"
#include "data/Shop.h"
#include "engine/core/Format.h"
#include "engine/ui/Ui.h"
#include "foundation/qxJsonTable.h"
#include "foundation/qxUtil.h"
#include "net/api/Checkout.h"
#include "net/api/Shop.h"
#include "shell/hub/MainUIManager.h"
#include "shop/StorePrice.h"
#include "shop/page/Shop.h"

REGISTER_COMPONENT(ShopList);
REGISTER_COMPONENT(ShopChestPopup);
REGISTER_COMPONENT(ShopCoinPopup);

namespace Data = OV::Data;
using Data::RewardType;

namespace {

constexpr int kSmallChests = 2;  // the first two hold 5 items, the others 8
constexpr int kSmallChestItems = 5, kLargeChestItems = 8;
constexpr float kGoldFlightDelay = 0.3f;  // seconds after the popup has closed

std::string GemProduct(int pack) { return Format("golf_gem_{0}", pack); }

// A gold pack's price is a whole number of gems; any other text leaves the pack unsold.
std::optional<int> WholeGems(const std::string& text) {
  // The whole text must be digits: "120" gives 120, while "1,200" stops at the comma and gives
  // nothing, as do an empty text and a negative number.
  int gems = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), gems);
  if (error != std::errc() || end != text.data() + text.size() || gems < 0) return std::nullopt;
  return gems;
}

// Null when there is no hub or its shop page holds no Shop, so the caller must test it.
Shop* ShopPage() {
  const Handle<MainUIManager> hub = MainUIManager::Instance();
  return hub ? hub->mainPageArr[MainUIManager::kShopPage]->Get<Shop>() : nullptr;
}

}  // namespace

void ShopList::Describe(Fields& fields) {
  fields.FIELD(myKindNum).FIELD(myNum).FIELD(nameTxt).FIELD(priceTxt).FIELD(bonusTxt).FIELD(beforeTxt).FIELD(countTxt);
  fields.FIELD(thumImg).FIELD(bonusBadge).ACTION(OnBuyRelease);
}

void ShopList::SetChestInfo(int id, const std::string& name, int price) {
  myNum = id;
  myKindNum = kChest;
  nameTxt->SetText(name);
  thumImg->sprite = MainUIManager::LoadThumSprite(SpriteKind::SpriteChestMiddle, id);
  priceTxt->SetText(price);
  // A chest has no bonus, amount or earlier price, so the parts that SetPackInfo would fill are
  // emptied.
  bonusBadge->SetActive(false);
  countTxt->SetText("");
  beforeTxt->SetText("");
  if (Shop* shop = ShopPage()) shop->SetFx(true);
}

void ShopList::SetPackInfo(int count, int bfCount, const std::string& name, int bonus) {
  nameTxt->SetText(name);
  countTxt->SetText(count);
  // A bonus of 20 shows the badge with "-20%" and bfCount struck through. At 0 or below the badge
  // is hidden and both texts are emptied.
  bonusBadge->SetActive(bonus > 0);
  bonusTxt->SetText(bonus > 0 ? Format("-{0}%", bonus) : "");
  beforeTxt->SetText(bonus > 0 ? qxUtil::StrikeThrough(std::to_string(bfCount)) : "");
}

void ShopList::SetGemInfo(int num, int count, int bfCount, const std::string& name, int bonus, const std::string&) {
  // Table places start at 0 but product numbers at 1: place 0 loads picture 0 and sells
  // golf_gem_1. The price shown and the purchase in OnBuyRelease build the product name from the
  // same number, so they can't differ.
  myNum = num + 1;
  myKindNum = kGem;
  thumImg->sprite = MainUIManager::LoadThumSprite(SpriteKind::SpriteGem, num);
  StorePrice::Show(GemProduct(myNum), priceTxt);  // the store's price, never the table's
  SetPackInfo(count, bfCount, name, bonus);
}

void ShopList::SetCoinInfo(int num, int count, int bfCount, const std::string& name, int bonus,
                           const std::string& price) {
  myNum = num + 1;
  myKindNum = kGold;
  thumImg->sprite = MainUIManager::LoadThumSprite(SpriteKind::SpriteCoin, num);
  priceTxt->SetPlainText(price);
  SetPackInfo(count, bfCount, name, bonus);
}

void ShopList::OnBuyRelease() {
  const Handle<MainUIManager> hub = MainUIManager::Instance();
  switch (myKindNum) {
    case kChest: return hub->OpenPopupShopChest(myNum);
    case kGold: return hub->OpenPopupShopGold(myNum);
    default: Checkout::Buy(GemProduct(myNum), Guard(&ShopList::OnGemsBought));
  }
}

void ShopList::OnGemsBought(int err, const std::string&) {
  const Handle<MainUIManager> hub = MainUIManager::Instance();
  // The player sees message 2001 whatever the checkout's own error was.
  if (err > 0) return hub->OpenPopupError(2001);
  hub->OpenPopupPurchased();
  Data::Reward::list.clear();  // the counter shows them
  hub->UpdateGemCoin();
}

// ---- The confirm popups.

void GemPricePopup::OnBuy() {
  if (buying) return;
  const Handle<MainUIManager> hub = MainUIManager::Instance();
  // Comes before the gem check, because a price of -1 is below any balance and would otherwise
  // pass as affordable.
  if (myPrice < 0) return hub->OpenPopupError(2001);
  // Compares correctly even if the two numbers differ in signedness.
  if (std::cmp_less(Data::Account::gem, myPrice)) {
    hub->CheckPrice(RewardType::Gem, myPrice);
    return;
  }
  // Set before Send, so that a second tap finds it set even if the answer is still on its way.
  buying = true;
  Send();
}

// ---- One chest.

void ShopChestPopup::Describe(Fields& fields) {
  fields.FIELD(nameTxt).FIELD(priceTxt).FIELD(itemCountTxt).FIELD(gradeTxt).FIELD(thumImg).ACTION(OnBuy);
}

void ShopChestPopup::SetInfo(int id) {
  myId = id;
  // The popup may be shown again for another chest, so a flag left over from an earlier purchase
  // must not block this one.
  buying = false;
  for (const Data::ShopBoxInfo& chest : Data::Shop::shopBoxTable) {
    if (chest.boxId != id) continue;
    nameTxt->SetText(chest.name());
    thumImg->sprite = MainUIManager::LoadThumSprite(SpriteKind::SpriteChestMiddle, id);
    priceTxt->SetText(chest.price);
    myPrice = chest.price;
    // Chests 1 and 2 say 5 items, and chest 3 onwards says 8.
    itemCountTxt->SetText(
        Localized("Shop_Lang", "5_ITEMS", chest.boxId <= kSmallChests ? kSmallChestItems : kLargeChestItems));
    gradeTxt->SetText(Format("{0} ~ {1}", 1, chest.max_grade));
  }
}

void ShopChestPopup::Send() { OV::Http::Shop::BuyTreasureChest(myId, Guard(&ShopChestPopup::OnBought)); }

// A refusal says why, and opens no reveal.
void ShopChestPopup::OnBought(int err, const std::string&) {
  Answered();
  const Handle<MainUIManager> hub = MainUIManager::Instance();
  PopUpController::Of(this)->ClosePopup();
  if (err > 0) return hub->OpenPopupError(err);
  hub->UpdateGemCoin();
  hub->OpenRewardOpen();
}

// ---- One gold pack.

void ShopCoinPopup::Describe(Fields& fields) {
  fields.FIELD(nameTxt).FIELD(amountTxt).FIELD(priceTxt).FIELD(thumImg).ACTION(OnBuy);
}

void ShopCoinPopup::SetInfo(int id) {
  myId = id;
  buying = false;
  for (const Data::GoldInfo& pack : Data::Shop::goldTable) {
    if (pack.itemId != id) continue;
    nameTxt->SetText(pack.name());
    amountTxt->SetText("+" + std::to_string(pack.num));
    // Pack ids start at 1 and coin pictures at 0, so pack 1 shows picture 0, the same one as its
    // row.
    thumImg->sprite = MainUIManager::LoadThumSprite(SpriteKind::SpriteCoin, id - 1);
    priceTxt->SetPlainText(pack.price);
    // The text is shown as it stands, but the purchase needs a number. One that can't be read
    // becomes -1, which OnBuy turns away.
    myPrice = WholeGems(pack.price).value_or(-1);
  }
}

void ShopCoinPopup::Send() { OV::Http::Shop::Gold(myId, Guard(&ShopCoinPopup::OnBought)); }

void ShopCoinPopup::OnBought(int err, const std::string&) {
  Answered();
  const Handle<MainUIManager> hub = MainUIManager::Instance();
  // Unlike the chest popup, this one stays open on an error, so the player can try again from it.
  if (err > 0) return hub->OpenPopupError(err);
  // Read while the popup is still open, since the gold flies from where it stood.
  const Vec2 from = node->Position();
  PopUpController::Of(this)->ClosePopup();
  hub->OpenPopupPurchased();
  Data::Reward::list.clear();
  // The hub owns the delay because this popup has closed by then. The callback holds just the
  // position and looks the hub up again when it runs.
  hub->After(kGoldFlightDelay, [from] {
    if (const Handle<MainUIManager> lobby = MainUIManager::Instance()) lobby->AnimationGet(RewardType::Gold, from);
  });
}
