/*
 * Draws one daily offer from the shared daily table and buys it for gems. SetInfo picks the offer
 * by slot and keeps its id, type and price, which OnReleaseBuy then checks against the account's
 * gems and sends to the server. OnBought unlocks the button's path again, redraws the shop page
 * behind, and starts AnimationGet, whose last step calls SetInfo again so that the card shows the
 * new count.
 */
#include "shop/page/ShopDaily.h"

#include "data/Account.h"
#include "data/Shop.h"
#include "engine/core/Format.h"
#include "engine/ui/Pips.h"
#include "engine/ui/Ui.h"
#include "foundation/GameSoundController.h"
#include "foundation/qxJsonTable.h"
#include "net/api/Shop.h"
#include "screens/bag/ItemKind.h"
#include "shell/hub/MainUIManager.h"
#include "shop/page/Shop.h"

REGISTER_COMPONENT(ShopDaily);

namespace Data = OV::Data;
using Data::RewardType;

namespace {

constexpr int kPriceFont = 75, kSoldOutFont = 50;
constexpr float kPop = 0.2f;           // seconds out and as long back
constexpr float kCounterAfter = 0.4f;  // the count and the price pop once the card has
constexpr float kMinusAfter = 0.2f, kMinusRise = 50, kMinusSeconds = 0.5f, kMinusFadeAt = 0.4f, kMinusFade = 0.1f;
constexpr float kFxSeconds = 2;

struct Placing {
  Vec2 offset;
  float scale;
};
Placing PopupPlacing(RewardType type) {
  if (type == RewardType::GolfBall) return {{0, 30}, 0.9f};
  return {{0, type == RewardType::GolfClub ? -10.f : -20.f}, 1};
}

// Gives nothing for a reward that is no bag item, such as gems or gold, and SetInfo then leaves
// the item part of the card undrawn.
std::optional<ItemKind> KindOf(int type) {
  switch (RewardType{type}) {
    case RewardType::Character: return ItemKind::Character;
    case RewardType::GolfClub: return ItemKind::Club;
    case RewardType::GolfBall: return ItemKind::Ball;
    default: return std::nullopt;
  }
}

// Takes 0.4 seconds in all, 0.2 out and 0.2 back to scale 1, which is why kCounterAfter starts the
// count just as the card comes to rest. The tween is returned so that a caller can add a delay or
// a completion step.
Tween Pop(Node* target, float to) {
  return Tween::Sequence(target).Append(Tween::Scale(target, to, kPop)).Append(Tween::Scale(target, 1, kPop));
}

}  // namespace

void ShopDaily::Describe(Fields& fields) {
  fields.FIELD(nameTxt).FIELD(levelTxt).FIELD(gaugeTxt).FIELD(countTxt).FIELD(priceTxt);
  fields.FIELD(thumImg)
      .FIELD(cardImg)
      .FIELD(gaugeImg)
      .FIELD(starPanel)
      .FIELD(buyBtn)
      .FIELD(minusLabel)
      .FIELD(purchaseFx);
  fields.ACTION(OnReleaseBuy);
}

void ShopDaily::SetInfo(int index) {
  const auto& table = Data::Shop::dailySpecialTable;
  if (index < 0 || index >= std::ssize(table)) return PopUpController::Of(this)->ClosePopup();
  itemIndex = index;
  const Data::DailySpecialInfo& offer = table[index];
  myId = offer.num;
  myType = static_cast<int>(offer.type);
  myPrice = offer.price;
  // With a maximum of 5 and 3 bought this shows "x 2". A count past the maximum is held at 0,
  // which also turns the button off and puts the sold-out text in the price's place.
  const int remaining = std::max(0, offer.maxCount - offer.count);
  countTxt->SetText("x " + std::to_string(remaining));
  buyBtn->interactable = remaining > 0;
  priceTxt->size = remaining > 0 ? kPriceFont : kSoldOutFont;
  remaining > 0 ? priceTxt->SetText(myPrice) : priceTxt->SetText(Localized("Shop_Lang", "SOLDOUT"));

  const std::optional<ItemKind> kind = KindOf(myType);
  const Data::Item* item = kind ? FindItem(*kind, myId) : nullptr;
  if (!item) return;
  nameTxt->SetText(item->name());
  thumImg->sprite = ItemPicture(SpriteKindOf(*kind), item->itemId);
  cardImg->sprite = CardFrame(item->grade);
  const Placing placing = PopupPlacing(offer.type);
  thumImg->node->SetAnchoredPosition(placing.offset);
  thumImg->node->SetLocalScale(placing.scale);
  starPanel->SetCount(item->grade);
  levelTxt->SetText(item->level);
  // An item at its highest level has no pieces to count towards the next, so its gauge is drawn
  // full and the button goes off even with stock left.
  if (item->isMaxLevel()) {
    gaugeTxt->SetText(Localized("Bag_Lang", "MAX"));
    gaugeImg->SetFill(1, 1);
    buyBtn->interactable = false;
    return;
  }
  MainUIManager::SetGauge(gaugeTxt, gaugeImg, item->cur_piece, item->grade_card);
  if (item->isMaxPiece()) buyBtn->interactable = false;
}

void ShopDaily::OnReleaseBuy() {
  if (buying || !buyBtn->interactable) return;
  if (std::cmp_less(Data::Account::gem, myPrice)) {
    MainUIManager::Instance()->CheckPrice(RewardType::Gem, myPrice);
    return;
  }
  buying = true;
  // The server counts the slots from 1, while itemIndex counts them from 0.
  OV::Http::Shop::BuyDailySpecial(itemIndex + 1, myType, myId, Guard(&ShopDaily::OnBought));
}

void ShopDaily::OnBought(int err, const std::string&) {
  // Cleared before the error check, so that a refused purchase can be tried again.
  buying = false;
  const Handle<MainUIManager> hub = MainUIManager::Instance();
  if (err > 0) return hub->OpenPopupError(err);
  if (Shop* shop = hub->mainPageArr[MainUIManager::kShopPage]->Get<Shop>()) shop->SetDailySpecial();
  AnimationGet();
  hub->TopUIFirstSetting();
  GameSoundController::PlayEffect("show_levelup", 1);
}

// The whole card pops, its picture, name and stars together, and then the counts that changed.
void ShopDaily::AnimationGet() {
  Pop(cardImg->node, 1.2f);
  Pop(countTxt->node, 1.1f).Delay(kCounterAfter);
  // Runs 0.8 seconds after the start, once the delay and the pop are over. Until then the card
  // keeps the old count and price, so the change is seen to follow the pop.
  Pop(priceTxt->node, 1.1f).Delay(kCounterAfter).OnComplete(Guard([this] { SetInfo(itemIndex); }));

  Node* minus = minusLabel->Clone(minusLabel->Parent());
  minus->SetLocalScale(1);
  const Vec2 start = minus->AnchoredPosition();
  // Owed, like the burst below: a popup closed at once would otherwise keep the copies, and show them when it opens
  // again.
  Owe(kMinusAfter, [minus = Handle<Node>(minus), start] {
    if (!minus) return;
    minus->SetActive(true);
    Tween::Fade(minus, 1, 0);
    Tween::AnchoredMove(minus, start + Vec2{0, kMinusRise}, kMinusSeconds);
    Tween::Fade(minus, 0, kMinusFade).Delay(kMinusFadeAt).OnComplete([minus] {
      if (minus) minus->Destroy();
    });
  });
  Node* fx = purchaseFx->Clone(purchaseFx->Parent());
  fx->SetActive(true);
  Owe(kFxSeconds, [fx = Handle<Node>(fx)] {
    if (fx) fx->Destroy();
  });
}
