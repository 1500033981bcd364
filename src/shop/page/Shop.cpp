/*
 * Runs the shop page: the two one-time deals, the daily cards, the free chest and the ad chest,
 * and the rows of chests, gems and gold. Showing the page redraws what can change, while the rows
 * are built once, on the first showing; each frame then moves the countdowns, the waiting chests
 * and a running scroll. Taps send requests, and the reply handlers redraw from the shared Data
 * tables. One flag, buying, locks the requests of both chests, while plusReleaseKind and
 * plusReleaseB hold the scroll's target and whether it is moving.
 */
#include "shop/page/Shop.h"

#include "data/Account.h"
#include "data/AdReward.h"
#include "data/Items.h"
#include "data/Lists.h"
#include "data/Reward.h"
#include "data/Shop.h"
#include "engine/core/Format.h"
#include "engine/ui/Pips.h"
#include "engine/ui/Ui.h"
#include "foundation/Dates.h"
#include "foundation/GameSoundController.h"
#include "foundation/qxJsonTable.h"
#include "foundation/qxUtil.h"
#include "net/api/AdReward.h"
#include "net/api/Checkout.h"
#include "net/api/Shop.h"
#include "screens/bag/ItemKind.h"
#include "shell/hub/MainUIManager.h"
#include "shop/OrvantaAdManager.h"
#include "shop/StorePrice.h"
#include "shop/entry/RewardedAd.h"
#include "shop/page/ShopDaily.h"
#include "shop/page/ShopList.h"

REGISTER_COMPONENT(Shop);

namespace Data = OV::Data;
using Data::RewardType;

namespace {

constexpr int kStarterPackMultiplier = 10;
// The swell is added to a scale of 1, so the picture moves between 1 and 1.02, and one round takes
// 0.4 + 0.5 + 0.3 = 1.2 seconds.
constexpr float kChestRestSeconds = 0.4f, kChestSwellSeconds = 0.5f, kChestShrinkSeconds = 0.3f, kChestSwell = 0.02f;
constexpr float kWaitingAlpha = 0.6f;
constexpr float kRevealAfterFlight = 1.3f;               // seconds: the icons have reached the counters
constexpr float kScrollDelay = 0.1f, kScrollFor = 0.5f;  // seconds, after the page is shown
constexpr float kScrollShare = 0.2f;                     // of the way left, each frame
constexpr int kDailyPriceFont = 55, kDailySoldOutFont = 40;

// Where each kind of picture sits on a daily card, and its scale.
struct Placing {
  Vec2 offset;
  float scale;
};
// Whatever is neither a ball nor a club gets the last placing: 20 down, at full scale.
Placing DailyPlacing(RewardType type) {
  if (type == RewardType::GolfBall) return {{0, 40}, 0.9f};
  return {{0, type == RewardType::GolfClub ? -10.f : -20.f}, 1};
}

// Empty for a reward that is no card; DrawDailyCard then stops after the price.
std::optional<ItemKind> KindOf(RewardType type) {
  switch (type) {
    case RewardType::Character: return ItemKind::Character;
    case RewardType::GolfClub: return ItemKind::Club;
    case RewardType::GolfBall: return ItemKind::Ball;
    default: return std::nullopt;
  }
}

// A missing node yields a default point, so the reward flight still has a start.
Vec2 PlaceOf(const Node* node) { return node ? node->Position() : Vec2{}; }

}  // namespace

void Shop::Describe(Fields& fields) {
  fields.FIELD(scrollView)
      .FIELD(starterPack)
      .FIELD(premiumDeal)
      .FIELD(freeChest)
      .FIELD(rareChest)
      .FIELD(fx)
      .FIELD(removeAds);
  fields.FIELD(beforePriceTxt).FIELD(curPriceTxt).FIELD(gemTxt).FIELD(coinTxt).FIELD(boxTxt);
  fields.FIELD(premiumDealPriceTxt).FIELD(premiumDealDescRewardTxt);
  fields.FIELD(freeChestTxt).FIELD(rareChestTxt).FIELD(magicChestTicketTxt).FIELD(dailyEndTimeTxt).FIELD(refreshBtn);
  fields.FIELD(dailySlots).FIELD(chestRow).FIELD(gemRow).FIELD(coinRow);
  fields.FIELD(chestPanel).FIELD(gemPanel).FIELD(coinPanel).FIELD(gemSection).FIELD(coinSection);
  fields.ACTION(OnStarterPackRelease).ACTION(OnPremiumDealRelease).ACTION(OnFreeChestRelease);
  fields.ACTION(OnRareChestRelease)
      .ACTION(OnClickMagicChest)
      .ACTION(OnDailyRelease)
      .ACTION(OnRefreshDailySpecialRelease);
}

// OnDailyRefreshed calls this too, so every step must bear being repeated on a page that is
// already showing.
void Shop::OnEnable() {
  const Handle<MainUIManager> hub = MainUIManager::Instance();
  if (hub && hub->backGroundImg) hub->backGroundImg->node->SetActive(true);
  scrollView->ScrollToStart();
  SetDailySpecial();
  DrawMagicChest();
  DrawRemoveAds();
  // Carries out a ScrollTo that came while the page was hidden and could only leave its section
  // behind.
  if (plusReleaseKind > kNoSection) Start(ScrollForAWhile());
  // Cleared before UpdateAlarm, so that an alarm drawn from this flag counts the new specials as
  // seen.
  Data::Shop::newDailySpecial = false;
  if (hub) hub->UpdateAlarm();
  // Both chests are drawn here whatever their state, because UpdateChest leaves an open chest
  // alone and would not give it its look.
  SetChestLook(freeChest, freeChestTxt, Data::AdReward::freeBoxAvailable ? ChestLook::Open : ChestLook::Waiting, false,
               "FREE_CHEST");
  SetChestLook(rareChest, rareChestTxt, Data::AdReward::adBoxAvailable ? ChestLook::Open : ChestLook::Waiting, true,
               "RARE_CHEST");
  if (hub) hub->OpenFlyingRewardPage();
  if (!built) Build();
}

void Shop::DrawRemoveAds() {
  // With no ad manager the player counts as not premium, and the offer shows.
  removeAds->SetActive(!OrvantaAdManager::Instance || !OrvantaAdManager::Instance->IsPremium());
}

// The lobby's backdrop stays: every page but home stands on it, and the home page takes it down itself.
void Shop::OnDisable() {
  // Forgets the target, so the next showing stays at the start unless ScrollTo is called again.
  plusReleaseKind = kNoSection;
  plusReleaseB = false;
  const Handle<MainUIManager> hub = MainUIManager::Instance();
  if (!hub || IsActive()) return;  // the whole lobby is going
  hub->HideFlyingRewardPage();
}

void Shop::OnFrame() {
  SetDailyEndTime();
  if (plusReleaseB) ScrollStep();
  // The flag is passed by reference: when the countdown ends, UpdateChest opens the chest in the
  // shared data itself.
  UpdateChest(Data::AdReward::freeBoxAvailable, Data::AdReward::freeBoxRemainTime, freeChest, freeChestTxt, false,
              "FREE_CHEST");
  UpdateChest(Data::AdReward::adBoxAvailable, Data::AdReward::adBoxRemainTime, rareChest, rareChestTxt, true,
              "RARE_CHEST");
}

void Shop::Build() {
  // The loops below add rows without removing old ones, so a second run would double them; this
  // flag prevents that.
  built = true;
  DrawStarterPack();
  DrawPremiumDeal();
  SetDailySpecial();
  for (const Data::ShopBoxInfo& chest : Data::Shop::shopBoxTable) {
    const Handle<ShopList> row = chestRow.Instantiate<ShopList>(chestPanel);
    row->node->name = "Chest" + std::to_string(chest.boxId);
    row->SetChestInfo(chest.boxId, chest.name(), chest.price);
  }
  // The row receives the index from zero, while its node's name counts from one: the first pack is
  // index 0 and named Gem1.
  for (int n = 0; n < std::ssize(Data::Shop::gemTable); ++n) {
    const Data::GemInfo& pack = Data::Shop::gemTable[n];
    const Handle<ShopList> row = gemRow.Instantiate<ShopList>(gemPanel);
    row->node->name = "Gem" + std::to_string(n + 1);
    row->SetGemInfo(n, pack.num, pack.num_before, pack.name(), pack.bonus_rate, pack.price);
  }
  for (int n = 0; n < std::ssize(Data::Shop::goldTable); ++n) {
    const Data::GoldInfo& pack = Data::Shop::goldTable[n];
    const Handle<ShopList> row = coinRow.Instantiate<ShopList>(coinPanel);
    row->node->name = "Gold" + std::to_string(n + 1);
    row->SetCoinInfo(n, pack.num, pack.num_before, pack.name(), pack.bonus_rate, pack.price);
  }
  // Comes after the rows are made, so that their texts can be covered too.
  qxUtil::SetAllTextWithLang(node);
}

void Shop::SetFx(bool b) {
  if (fx) fx->SetActive(b);
}

void Shop::DrawMagicChest() { magicChestTicketTxt->SetText(Format("x {0}", Data::Account::magicBoxTicket)); }

void Shop::DeleteStarterPack() { starterPack->SetActive(false); }

// ---- The starter pack and the premium deal.

void Shop::DrawStarterPack() {
  const Data::StarterPackInfo& pack = Data::Shop::staterPackInfo;
  // A bought pack only hides its panel; the labels are not filled.
  starterPack->SetActive(!pack.isPurchased);
  if (pack.isPurchased) return;
  StorePrice::Show("golf_starterpack", curPriceTxt, beforePriceTxt, kStarterPackMultiplier);
  gemTxt->SetText(pack.gem);
  coinTxt->SetText(pack.gold);
  boxTxt->SetText(Localized("Shop_Lang", OV::Data::Numbered("CHEST_", pack.boxId)) + " x 1");
}

void Shop::DrawPremiumDeal() {
  // Also serves as the redraw after the purchase, when the flag is already false and the panel
  // just disappears.
  premiumDeal->SetActive(Data::Shop::premiumDeal);
  if (!Data::Shop::premiumDeal) return;
  StorePrice::Show("golf_premiumdeal", premiumDealPriceTxt);
  premiumDealDescRewardTxt->SetText(Localized("Shop_Lang", "CHEST_5") + "x10");  // unspaced, unlike the deal's popup
}

// Bought once: until its reveal takes the panel away, a second tap must not ask for payment again.
void Shop::OnStarterPackRelease() {
  if (Data::Shop::staterPackInfo.isPurchased) return;
  Checkout::Buy("golf_starterpack", Guard(&Shop::OnStarterPackBought));
}

void Shop::OnStarterPackBought(int err, const std::string&) {
  const Handle<MainUIManager> hub = MainUIManager::Instance();
  // Every failure shows error 100, whatever code came back, and the pack stays on sale.
  if (err > 0) return hub->OpenPopupError(100);
  // Set before the flight starts, so OnStarterPackRelease turns taps away during the 1.3 seconds
  // in which the panel is still visible.
  Data::Shop::staterPackInfo.isPurchased = true;
  const Vec2 from = PlaceOf(starterPack);
  hub->AnimationGet(RewardType::Gem, from);
  hub->AnimationGet(RewardType::Gold, from);
  // Owed: a player who leaves the page at once still sees the pack's goods, and the pack goes from sale.
  Owe(kRevealAfterFlight, [this] {
    // The chest must be named before the reveal opens. The reward list is left filled here, unlike
    // after the premium deal, because this purchase does get a reveal.
    Data::Reward::chestId = Data::Shop::staterPackInfo.boxId;
    MainUIManager::Instance()->OpenRewardOpen();
    DeleteStarterPack();
  });
}

void Shop::OnPremiumDealRelease() { Checkout::Buy("golf_premiumdeal", Guard(&Shop::OnPremiumDealBought)); }

void Shop::OnPremiumDealBought(int err, const std::string&) {
  const Handle<MainUIManager> hub = MainUIManager::Instance();
  if (err > 0) return hub->OpenPopupError(100);
  // Must change before DrawPremiumDeal below, which reads it to hide the panel.
  Data::Shop::premiumDeal = false;
  Data::Reward::list.clear();  // its chests wait in the gift box, with no reveal
  hub->OpenPopupPurchased();
  hub->UpdateGemCoin();
  DrawPremiumDeal();
}

// ---- The daily specials.

Shop::DailyCard Shop::CardAt(int slot) const {
  // The parts are found by child name on every call, so renaming a child in the scene breaks its
  // lookup here. An out-of-range slot is caught by at().
  Node* card = dailySlots.at(slot);
  return {.name = card->At<Text>("Name"),
          .price = card->At<Text>("Price"),
          .level = card->At<Text>("Level"),
          .gauge = card->At<Text>("Gauge/Label"),
          .thumb = card->At<Image>("Thumb"),
          .frame = card->Get<Image>(),
          .gaugeFill = card->At<Image>("Gauge/Fill"),
          .stars = card->At<Pips>("Stars"),
          .gaugeObj = card->Find("Gauge"),
          .cover = card->Find("Cover"),
          .button = card->Get<Button>()};
}

void Shop::SetDisableDailySpecial() {
  for (int slot = 0; slot < std::ssize(dailySlots); ++slot) {
    const DailyCard card = CardAt(slot);
    // A slot without an offer counts as sold out, and that test must come first because it guards
    // the index. With a maxCount of 3, a count of 2 still sells and 3 does not.
    const bool soldOut = slot >= std::ssize(Data::Shop::dailySpecialTable) ||
                         Data::Shop::dailySpecialTable[slot].count >= Data::Shop::dailySpecialTable[slot].maxCount;
    card.gaugeObj->SetActive(!soldOut);
    card.cover->SetActive(soldOut);
    card.button->interactable = !soldOut;
  }
}

void Shop::SetDailySpecial() {
  // Must run first: it sets cover and button from the sales count alone, and DrawDailyCard may
  // then close further cards. The other way round, it would open those again.
  SetDisableDailySpecial();
  refreshBtn->interactable = Data::Shop::dailyRefresh == 0;
  // Slots beyond the table were covered just above and have nothing to draw.
  for (int slot = 0; slot < std::min<int>(std::ssize(dailySlots), std::ssize(Data::Shop::dailySpecialTable)); ++slot) {
    DrawDailyCard(slot);
  }
}

void Shop::DrawDailyCard(int slot) {
  const Data::DailySpecialInfo& offer = Data::Shop::dailySpecialTable[slot];
  const DailyCard card = CardAt(slot);
  const bool soldOut = offer.count >= offer.maxCount;
  card.price->size = soldOut ? kDailySoldOutFont : kDailyPriceFont;
  soldOut ? card.price->SetText(Localized("Shop_Lang", "SOLDOUT")) : card.price->SetText(offer.price);
  const std::optional<ItemKind> kind = KindOf(offer.type);
  // For a card, the offer's num is the item's id, not an amount.
  const Data::Item* item = kind ? FindItem(*kind, offer.num) : nullptr;
  if (!item) return;  // an item that this client does not know leaves the card as it was
  card.name->SetText(item->name());
  card.thumb->sprite = ItemPicture(SpriteKindOf(*kind), item->itemId);
  card.frame->sprite = CardFrame(item->grade);
  const Placing placing = DailyPlacing(offer.type);
  card.thumb->node->SetAnchoredPosition(placing.offset);
  card.thumb->node->SetLocalScale(placing.scale);
  card.stars->SetCount(item->grade);
  card.level->SetText(item->level);
  // An item at its top level closes the card even if the offer is not sold out. The early return
  // keeps SetGauge from overwriting the MAX text and the full bar.
  if (item->isMaxLevel()) {
    card.gauge->SetText(Localized("Bag_Lang", "MAX"));
    card.gaugeFill->SetFill(1, 1);
    card.cover->SetActive(true);
    card.button->interactable = false;
    return;
  }
  MainUIManager::SetGauge(card.gauge, card.gaugeFill, item->cur_piece, item->grade_card);
  // An item at its piece limit closes the card too, but its gauge keeps showing the real piece
  // count.
  if (item->isMaxPiece()) {
    card.cover->SetActive(true);
    card.button->interactable = false;
  }
}

// An end that cannot be read shows nothing rather than a count that means nothing.
void Shop::SetDailyEndTime() {
  const std::string& end = Data::Shop::dailySpecialEndTime;
  if (end.empty()) return dailyEndTimeTxt->SetText("");
  // The elapsed time is negative while the end lies ahead, so it is negated: -90 means 90 seconds
  // left. An end already past is held at zero.
  const double left = std::max(0.0, -qxUtil::GetElapseTime(end));
  dailyEndTimeTxt->SetText(Localized("Common_Lang", "REMAIN_TIME") + " : " +
                           qxJsonTable::getLocalTimeFormat(TimeSpan(left)));
}

void Shop::OnDailyRelease(int num) {
  if (const Handle<ShopDaily> popup = MainUIManager::Instance()->Open<ShopDaily>()) popup->SetInfo(num);
}

void Shop::OnRefreshDailySpecialRelease() {
  // The request is sent from the ad's callback, so the tap alone refreshes nothing.
  WatchAdFor(Guard([this] { OV::Http::Shop::RefreshDailySpecial(Guard(&Shop::OnDailyRefreshed)); }));
}

void Shop::OnDailyRefreshed(int err, const std::string&) {
  if (MainUIManager::Instance()->ShowIfError(err)) return;
  // Redraws the whole page, including the refresh button, and so also takes the scroll back to the
  // start.
  OnEnable();
}

// ---- The free chest and the ad chest.

void Shop::SetChestLook(Node* chest, Text* label, ChestLook look, bool dimsItself, const std::string& tweenId) {
  // Picture, Glow, Shade and Pill may each be missing from a chest, but the Button is used
  // untested and must be there.
  Node* picture = chest->Find("Picture");
  Node* glow = chest->Find("Glow");
  const bool open = look == ChestLook::Open;
  chest->Get<Button>()->interactable = open;
  if (glow) glow->SetActive(open);
  // An open chest wears a green button; the countdown sits on a dark pill.
  if (Node* shade = chest->Find("Shade")) shade->SetActive(!open);
  if (Node* pill = chest->Find("Pill")) pill->SetActive(open);
  if (Image* image = picture ? picture->Get<Image>() : nullptr) image->color = Color{1, 1, 1, open ? 1 : kWaitingAlpha};
  // The ad chest dims its own image to 0.6 while waiting. The free chest passes false, so its own
  // image is only ever set to full strength.
  if (Image* own = chest->Get<Image>(); own && (open || dimsItself)) {
    own->color = Color{1, 1, 1, open ? 1 : kWaitingAlpha};
  }
  // A waiting chest ends here, because its label belongs to the countdown in UpdateChest.
  if (!open) return;
  // The old pulse is stopped and the scale put back to 1 before a new one starts. The steps are
  // relative, so pulses left running together would add up, and one cut off halfway would leave
  // the picture too large.
  Tween::KillId(tweenId);
  if (picture) {
    picture->SetLocalScale(1);
    Tween::Sequence(this)
        .Wait(kChestRestSeconds)
        .Append(Tween::Scale(picture, kChestSwell, kChestSwellSeconds).Relative())
        .Append(Tween::Scale(picture, -kChestSwell, kChestShrinkSeconds).Relative())
        .Loop()
        .Id(tweenId);
  }
  label->SetText(Localized("Main_Lang", "CHEST_OPEN"));
  label->color = Color{};
}

void Shop::UpdateChest(bool& available, const std::string& remainTime, Node* chest, Text* label, bool dimsItself,
                       const std::string& tweenId) {
  // Besides saving work, this keeps SetChestLook from restarting the pulse of an open chest every
  // frame.
  if (available) return;
  // A chest with no end time waits for the server to name one.
  const double left = remainTime.empty() ? 1 : -qxUtil::GetElapseTime(remainTime);
  // A missing end time was turned into 1 above, so it lands here with an empty label and cannot
  // open the chest by itself.
  if (left > 0) {
    label->SetText(remainTime.empty() ? "" : qxJsonTable::getLocalTimeFormat(TimeSpan(left)));
    label->color = Color{};
  } else {
    available = true;  // the server has the last word when it is tapped
  }
  // Draws the waiting look each frame, and the open look once, in the frame in which the time runs
  // out; from the next frame on, the first line returns.
  SetChestLook(chest, label, available ? ChestLook::Open : ChestLook::Waiting, dimsItself, tweenId);
}

void Shop::OnFreeChestRelease() {
  // The order matters: the lock is taken only for an available chest. Taken first, it would stay
  // set after a tap on a waiting chest, as no reply would come to clear it.
  if (!Data::AdReward::freeBoxAvailable || std::exchange(buying, true)) return;
  OV::Http::AdReward::GetFreeBox(Guard(&Shop::OnChestReply));
}

void Shop::OnRareChestRelease() {
  // Here the lock is only read. If it were set before the ad and the ad never reported back,
  // nothing would clear it.
  if (!Data::AdReward::adBoxAvailable || buying) return;
  WatchAdFor(Guard([this] {
    // Tested again, because the free chest may have been requested while the ad was running.
    if (std::exchange(buying, true)) return;
    OV::Http::AdReward::GetAdBox(Guard(&Shop::OnChestReply));
  }));
}

void Shop::OnChestReply(int err, const std::string&) {
  // Cleared before the error test; otherwise one failed request would lock both chests.
  buying = false;
  const Handle<MainUIManager> hub = MainUIManager::Instance();
  if (err > 0) return hub->OpenPopupError(err);
  hub->OpenRewardOpen();
  // Both chests are redrawn, since this handler serves either one and is not told which was
  // opened.
  SetChestLook(freeChest, freeChestTxt, Data::AdReward::freeBoxAvailable ? ChestLook::Open : ChestLook::Waiting, false,
               "FREE_CHEST");
  SetChestLook(rareChest, rareChestTxt, Data::AdReward::adBoxAvailable ? ChestLook::Open : ChestLook::Waiting, true,
               "RARE_CHEST");
}

void Shop::OnClickMagicChest() { MainUIManager::Instance()->OpenMasicChestPopup(); }

// ---- Scrolling to the gems or the gold.

void Shop::ScrollTo(int section) {
  // On a hidden page only the section is remembered, and OnEnable starts the scroll.
  plusReleaseKind = section;
  if (node->IsActive()) plusReleaseB = true;  // already shown: on until it arrives
}

Routine Shop::ScrollForAWhile() {
  co_await Seconds(kScrollDelay);
  plusReleaseB = true;
  co_await Seconds(kScrollFor);
  // Ends the scroll after its half second even if the section was not reached; ScrollStep may have
  // ended it earlier.
  plusReleaseB = false;
}

void Shop::ScrollStep() {
  Node* section = plusReleaseKind == kGemSection ? gemSection : plusReleaseKind == kGoldSection ? coinSection : nullptr;
  if (!section) {
    plusReleaseB = false;
    return;
  }
  const float from = scrollView->Position();
  // This jump only serves to learn the target position; SetPosition then puts the view at a fifth
  // of the way. From 1.0 towards 0.5, the first frame stops at 0.9 and the second at 0.82.
  scrollView->ScrollTo(section);
  const float target = scrollView->Position();
  const float step = from + (target - from) * kScrollShare;
  scrollView->SetPosition(step);
  // Each step leaves four fifths of the gap, which would never quite close, so less than 0.002
  // counts as arrived. A gap of 0.5 takes 25 steps.
  if (std::abs(target - step) < 0.002f) plusReleaseB = false;
}
