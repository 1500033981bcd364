/*
 * Draws the special offers and takes each one from tap to reward. A layout's Init gets texts,
 * product and price multiplier from LookOf, hands them to ShowLook, and fills its own amounts or
 * cards from the offer's table. ShowLook also stores productName and asksFirst, which OnRelease
 * and Buy read later, so Init must run before the buy button is used. A paid offer goes through an
 * optional question to Checkout::Buy and ends in Bought; the free one branches off in layout 1 and
 * ends in OnClaimed.
 */
#include "shop/offers/SpecialProductPopup.h"

#include "data/Account.h"
#include "data/Reward.h"
#include "engine/core/Format.h"
#include "engine/ui/Ui.h"
#include "foundation/qxJsonTable.h"
#include "net/api/Checkout.h"
#include "net/api/Shop.h"
#include "screens/bag/BagMySlot.h"
#include "screens/bag/ItemKind.h"
#include "shell/hub/MainUIManager.h"
#include "shop/StorePrice.h"

REGISTER_COMPONENT(BuySpecialProductPopup1);
REGISTER_COMPONENT(BuySpecialProductPopup2);
REGISTER_COMPONENT(BuySpecialProductPopup3);
REGISTER_COMPONENT(BuySpecialProductPopup4);

namespace Data = OV::Data;
using Data::PopupStoreInfo;
using Data::RewardType;

namespace {

constexpr int kFreeOffer = 6, kOneCardOffer = 3, kLevelOffer = 5;
// Layout 3 starts from this grade and keeps it when no card of the table can be shown; LookOf then
// builds golf_specialproduct3_3, as 5 - 2 = 3.
constexpr int kGradeOfNoCard = 5;

// Null when the table has no such entry; of several, the first wins. The pointer leads into the
// caller's table, so it must not outlive it.
const PopupStoreInfo* FirstOf(const std::vector<PopupStoreInfo>& table, RewardType type) {
  const auto found = std::ranges::find(table, type, &PopupStoreInfo::type);
  return found == table.end() ? nullptr : &*found;
}

// An amount that the table leaves out is not shown, rather than shown as nothing.
void ShowAmount(Node* group, Text* label, const PopupStoreInfo* entry, const char* pattern = "{0:N0}") {
  // The group may be null, but the label must exist whenever there is an entry.
  if (group) group->SetActive(entry != nullptr);
  if (entry) label->SetText(Format(pattern, entry->num));
}

// Empty for a reward that is no card, such as gems or a chest; the card layouts skip those
// entries.
std::optional<ItemKind> CardKind(RewardType type) {
  switch (type) {
    case RewardType::Character: return ItemKind::Character;
    case RewardType::GolfClub: return ItemKind::Club;
    case RewardType::GolfBall: return ItemKind::Ball;
    default: return std::nullopt;
  }
}

std::string Pass(const char* key) { return Localized("BattlePass_Lang", key); }
template <class Arg>
std::string Pass(const char* key, Arg arg) {
  return Localized("BattlePass_Lang", key, arg);
}

}  // namespace

// The number matters to offer 5 alone and the grade to offer 3 alone, so callers pass 0 for the
// one that does not apply.
SpecialProductPopup::Look SpecialProductPopup::LookOf(int offer, int number, int grade) {
  switch (offer) {
    case 1: return {"golf_specialproduct1", Pass("S_OFFER_DES_2"), Pass("S_OFFER_DES_3", 2), 2};
    case 2: return {"golf_specialproduct2", Pass("S_OFFER_DES_4"), Pass("S_OFFER_DES_5", 5), 0, true};
    case kOneCardOffer:
      // Grade 4 gives golf_specialproduct3_2, while the bar text receives the grade itself, 4.
      return {Format("golf_specialproduct3_{0}", grade - 2), Pass("S_OFFER_DES_7"), Pass("S_OFFER_DES_8", grade), 0,
              true};
    case 4: return {"golf_specialproduct4", Pass("S_OFFER_DES_11"), Pass("S_OFFER_DES_3", 10), 10};
    case kLevelOffer:
      return {Format("golf_specialproduct5_{0}", number), Pass("S_OFFER_DES_10", Data::Account::level),
              Pass("S_OFFER_DES_3", 2), 2};
    // The empty product makes ShowLook leave the prices alone.
    case kFreeOffer: return {"", Pass("S_OFFER_DES_11"), Localized("Main_Lang", "FREE_REWARD"), 0};
    case 7: return {"golf_specialproduct7", Pass("S_OFFER_DES_11"), Pass("S_OFFER_DES_3", 4), 4};
    default: return {};
  }
}

void SpecialProductPopup::Describe(Fields& fields) {
  // The two optional labels may be absent from a layout, hence the test of beforePriceTxt in
  // ShowLook.
  fields.FIELD(titleTxt).FIELD(barTxt).OPTIONAL_FIELD(priceTxt).OPTIONAL_FIELD(beforePriceTxt).FIELD(buttonPriceTxt);
  fields.ACTION(OnRelease);
}

void SpecialProductPopup::ShowLook(const Look& look) {
  productName = look.product;
  asksFirst = look.asksFirst;
  titleTxt->SetText(look.title);
  barTxt->SetText(look.bar);
  if (look.product.empty()) return;
  // Without a multiplier, as in offers 2 and 3, no struck-through label is passed on, and the line
  // below hides it. Offer 4 passes 10.
  StorePrice::Show(look.product, priceTxt, look.multiplier > 0 ? beforePriceTxt.Get() : nullptr, look.multiplier);
  StorePrice::Show(look.product, buttonPriceTxt);
  if (beforePriceTxt) beforePriceTxt->node->SetActive(look.multiplier > 0);
}

void SpecialProductPopup::OnRelease() {
  // Tested before the question, so a tap during a running checkout opens neither a question nor a
  // second purchase.
  if (Checkout::InProgress()) return;
  if (!asksFirst) return Buy();
  MainUIManager::Instance()->OpenPopupMessageYesNo(Pass("S_OFFER_DES_6"), Guard([this] { Buy(); }));
}

void SpecialProductPopup::Buy() { Checkout::Buy(productName, Guard(&SpecialProductPopup::OnBought)); }

void SpecialProductPopup::OnBought(int err, const std::string&) { Bought(*this, err); }

void SpecialProductPopup::Bought(Component& popup, int err) {
  const Handle<MainUIManager> hub = MainUIManager::Instance();
  // Positive codes are failures; the popup stays open with its product still set, so the player
  // can tap again.
  if (err > 0) return hub->OpenPopupError(err);
  Data::Reward::list.clear();  // no reveal follows: the counters and the gift box show the goods
  hub->UpdateGemCoin();
  PopUpController::Of(&popup)->ClosePopup();
  hub->OpenPopupPurchased();
}

// ---- Layout 1.

void BuySpecialProductPopup1::Describe(Fields& fields) {
  SpecialProductPopup::Describe(fields);
  fields.FIELD(gemTxt).FIELD(goldTxt).FIELD(descTxt).FIELD(gems).FIELD(gold).FIELD(buyLabel).FIELD(buyLabel2);
  fields.FIELD(prices);
}

void BuySpecialProductPopup1::Init(int offer, const std::vector<PopupStoreInfo>& table) {
  popupId = offer;
  // An empty table gives 0. LookOf uses the number for offer 5: 3 becomes golf_specialproduct5_3.
  productId = table.empty() ? 0 : table.front().productId;
  ShowLook(LookOf(offer, productId, 0));
  ShowAmount(gems, gemTxt, FirstOf(table, RewardType::Gem));
  ShowAmount(gold, goldTxt, FirstOf(table, RewardType::Gold));
  // The paid and the free parts are set to opposite states on every call, so nothing stays visible
  // from an offer shown before.
  const bool free = offer == kFreeOffer;
  prices->SetActive(!free);
  buttonPriceTxt->node->SetActive(!free);
  buyLabel->SetActive(!free);
  buyLabel2->SetActive(free);
  descTxt->node->SetActive(free);
  if (free) descTxt->SetText(Pass("S_OFFER_DES_12"));
}

// The free offer bypasses Checkout, so claiming does for it what Checkout::InProgress does for the
// paid ones.
void BuySpecialProductPopup1::OnRelease() {
  if (popupId != kFreeOffer) return SpecialProductPopup::OnRelease();
  if (std::exchange(claiming, true)) return;  // a second tap waits for the answer
  OV::Http::Shop::BuySpecialProduct6(Guard(&BuySpecialProductPopup1::OnClaimed));
}

void BuySpecialProductPopup1::OnClaimed(int err, const std::string&) {
  // Released before the error test, so that a failed claim can be tried again.
  claiming = false;
  const Handle<MainUIManager> hub = MainUIManager::Instance();
  if (err > 0) return hub->OpenPopupError(err);
  Data::Reward::list.clear();
  hub->UpdateGemCoin();
  PopUpController::Of(this)->ClosePopup();
  // The callback looks the lobby up afresh, because it runs later, when this popup has been closed
  // and the lobby may be gone.
  hub->OpenPopupMessage(
      Localized("Error_Lang", "POP_GET_CODE_GIFT_1"),
      [] {
        if (const Handle<MainUIManager> lobby = MainUIManager::Instance()) lobby->OpenSpecialProductPopup7();
      },
      false);
}

// ---- Layout 2.

void BuySpecialProductPopup2::Describe(Fields& fields) {
  SpecialProductPopup::Describe(fields);
  fields.FIELD(cards).FIELD(countTxts);
}

void BuySpecialProductPopup2::Init(int offer, const std::vector<PopupStoreInfo>& table) {
  popupId = offer;
  ShowLook(LookOf(offer, 0, 0));
  // The shortest of the three lists sets the end: five rows with three cards and three labels fill
  // three. Row order decides which card gets which reward.
  for (int i = 0; i < std::min({std::ssize(table), std::ssize(cards), std::ssize(countTxts)}); ++i) {
    const std::optional<ItemKind> kind = CardKind(table[i].type);
    const Data::Item* item = kind ? FindItem(*kind, table[i].param) : nullptr;
    if (!item) continue;  // a card that this client does not know stays as it was
    cards[i]->SetInfo(*kind, item);
    countTxts[i]->SetText(Format("X {0}", table[i].num));
  }
}

// ---- Layout 3.

void BuySpecialProductPopup3::Describe(Fields& fields) {
  SpecialProductPopup::Describe(fields);
  fields.FIELD(cards).FIELD(countTxt);
}

void BuySpecialProductPopup3::Init(int offer, const std::vector<PopupStoreInfo>& table) {
  popupId = offer;
  // Hidden first, so that only cards named by this table show.
  for (const Handle<BagMySlot>& card : cards) card->node->SetActive(false);
  int grade = kGradeOfNoCard;
  for (const PopupStoreInfo& entry : table) {
    const std::optional<ItemKind> kind = CardKind(entry.type);
    const Data::Item* item = kind ? FindItem(*kind, entry.param) : nullptr;
    // The kind's enum value is the slot, so the cards must be listed in ItemKind order. The -1 is
    // never used as an index, because item is null then.
    const int slot = kind ? static_cast<int>(*kind) : -1;
    if (!item || slot >= std::ssize(cards)) continue;
    cards[slot]->node->SetActive(true);
    cards[slot]->SetInfo(*kind, item);
    countTxt->SetText(Format("X {0}", entry.num));
    // If the table holds several known cards, the last one decides both the count and the grade.
    grade = item->grade;
  }
  // Comes after the loop, unlike in the other layouts, because product, price and bar text depend
  // on the grade found there.
  ShowLook(LookOf(offer, 0, grade));
}

// ---- Layout 4.

void BuySpecialProductPopup4::Describe(Fields& fields) {
  SpecialProductPopup::Describe(fields);
  fields.FIELD(gemTxt).FIELD(goldTxt).FIELD(chestTxt).FIELD(gems).FIELD(gold).FIELD(chests);
}

void BuySpecialProductPopup4::Init(int offer, const std::vector<PopupStoreInfo>& table) {
  popupId = offer;
  productId = table.empty() ? 0 : table.front().productId;
  ShowLook(LookOf(offer, productId, 0));
  ShowAmount(gems, gemTxt, FirstOf(table, RewardType::Gem));
  ShowAmount(gold, goldTxt, FirstOf(table, RewardType::Gold));
  const PopupStoreInfo* chest = FirstOf(table, RewardType::Box);
  ShowAmount(chests, chestTxt, chest, "X {0}");
  // The picture is looked up only when the offer has a chest and the layout has a chest group;
  // otherwise it keeps its sprite.
  if (Image* picture = chest && chests ? chests->At<Image>("Picture") : nullptr)
    picture->sprite = MainUIManager::LoadThumSprite(SpriteKind::SpriteChestMiddle, chest->param);
}
