#include "play/ui/LuckyShotPopup.h"

#include "data/Account.h"
#include "data/Luckyshot.h"
#include "data/Reply.h"
#include "net/api/Luckyshot.h"
#include "net/api/Shop.h"
#include "play/shot/CameraController.h"
#include "play/ui/Display.h"
#include "play/ui/LuckyShotRewardIcon.h"
#include "shell/popup/MessagePopup.h"
#include "shop/OrvantaAdManager.h"

using namespace Display;
using OV::Data::Account, OV::Data::Luckyshot, OV::Data::LuckyshotReward;

REGISTER_COMPONENT(LuckyShotPopup);

namespace {

constexpr float kOpenSeconds = 0.2f, kCloseSeconds = 0.1f;
constexpr float kPurchaseSettles = 1;  // seconds between the confirmed purchase and the game

void StopListeningToTheStore() {
  if (OrvantaAdManager::Instance) OrvantaAdManager::Instance->inAppFail = nullptr;
}

}  // namespace

void LuckyShotPopup::Describe(Fields& fields) {
  fields.FIELD(entryObj).FIELD(popupObj).FIELD(freePopupObj).FIELD(premiumObj).FIELD(premiumCostObj);
  fields.FIELD(ticketObj).FIELD(premiumLabel).FIELD(luckyshotUIObj);
  fields.FIELD(freeluckyShotRewardIcons).FIELD(premiumluckyShotRewardIcons);
  fields.ACTION(FreePlay).ACTION(PremiumPlay).ACTION(BackButton);
}

void LuckyShotPopup::Open() {
  waiting = false;
  entryObj->SetActive(true);
  PopIn(popupObj, kOpenSeconds);
  GameSoundController::PlayEffect("popup");

  // The day's free game comes first, whatever paid tickets are waiting.
  const bool hasFreeGame = Account::luckyshotFreeTicket > 0;
  Fill(hasFreeGame ? freeluckyShotRewardIcons : premiumluckyShotRewardIcons, hasFreeGame);
  freePopupObj->SetActive(hasFreeGame);
  premiumObj->SetActive(!hasFreeGame);
  if (hasFreeGame) return;

  const bool hasTicket = Account::luckyshotTicket > 0;
  ticketObj->SetActive(hasTicket);
  premiumCostObj->SetActive(!hasTicket);
  if (hasTicket) premiumLabel->SetText(Format("x{0}", Account::luckyshotTicket));
  const StoreProduct* product =
      OrvantaAdManager::Instance ? OrvantaAdManager::Instance->GetProduct(kProductId) : nullptr;
  if (!hasTicket && product) premiumCostObj->GetInChildren<Text>()->SetText(product->localizedPriceString);
}

void LuckyShotPopup::Fill(const std::vector<Handle<LuckyShotRewardIcon>>& icons, bool isFreeGame) {
  const std::vector<LuckyshotReward>& prizes = isFreeGame ? Luckyshot::freeRewardList : Luckyshot::premiumRewardList;
  for (std::size_t i = 0; i < icons.size() && i < prizes.size(); ++i) {
    icons[i]->SetInfo(static_cast<int>(prizes[i].type), prizes[i].num, prizes[i].param);
  }
}

void LuckyShotPopup::LuckyShotUIOnOff(bool ison) { luckyshotUIObj->SetActive(ison); }

void LuckyShotPopup::FreePlay() {
  if (std::exchange(waiting, true)) return;
  isFree = true;
  OV::Http::Luckyshot::BeginGame(LuckyshotReward::kFreeGame, Guard(&LuckyShotPopup::OnBeginGame));
}

void LuckyShotPopup::PremiumPlay() {
  if (waiting) return;
  isFree = false;
  if (Account::luckyshotTicket > 0) {
    waiting = true;
    OV::Http::Luckyshot::BeginGame(LuckyshotReward::kPremiumGame, Guard(&LuckyShotPopup::OnBeginGame));
    return;
  }

  // Without a store there is nothing to buy, and the player is told so rather than left tapping.
  OrvantaAdManager* store = OrvantaAdManager::Instance;
  const StoreProduct* product = store ? store->GetProduct(kProductId) : nullptr;
  if (!product || !product->availableToPurchase) return Refused(Localized("Ingame_Lang", "LUCKY_STORE_CLOSED"));
  // The bridge calls this while it holds it, so it lets go of it a frame later. A store that never answers leaves the
  // button as it was, so nothing waits for it here.
  store->inAppFail = Guard([this](const std::string& text) {
    After(0, [] { StopListeningToTheStore(); });
    Refused(text);
  });
  store->BuyProductID(kProductId, Guard([this](const std::string& receipt) {
                        StopListeningToTheStore();
                        waiting = true;
                        OV::Http::Shop::PurchaseProduct(receipt, Guard(&LuckyShotPopup::BuyTicket));
                      }));
}

void LuckyShotPopup::BackButton() { Hud().TaptoContinueBTN(); }

void LuckyShotPopup::OnBeginGame(int err, const std::string&) {
  // The popup stays, with its way back, and says why nothing started.
  if (err > 0) return Refused(MessagePopup::ErrorText(err));
  waiting = false;
  Match().LuckShotPlay();
  CameraController::Instance->StartCamera();
  ShrinkAway(popupObj, kCloseSeconds, entryObj);
  luckyshotUIObj->SetActive(true);
  Hud().ShowShootOutLabel(false, false);
  Match().LuckyShotCount = Luckyshot::ball;
  Hud().SetCountLabel(Match().LuckyShotCount);
  Match().IsLuckyShotFree = isFree;
  isFree = false;
}

void LuckyShotPopup::BuyTicket(int err, const std::string& data) {
  if (err >= 1) return Refused(MessagePopup::ErrorText(err));
  const OV::Data::Reply reply = OV::Data::Reply::Parse(data);
  reply.Update("ball", Luckyshot::ball);
  Start(BuySuccess());
}

Routine LuckyShotPopup::BuySuccess() {
  co_await Seconds(kPurchaseSettles);
  OnBeginGame(0, "");
}

void LuckyShotPopup::Refused(const std::string& text) {
  waiting = false;
  isFree = false;
  GameSoundController::PlayEffect("error");
  Hud().OpenMessage(text, {});
}
