#include "play/ui/LuckyShotPopup.h"

#include "data/Account.h"
#include "data/Luckyshot.h"
#include "data/Reply.h"
#include "net/api/Checkout.h"
#include "net/api/Luckyshot.h"
#include "play/shot/CameraController.h"
#include "play/ui/Display.h"
#include "play/ui/LuckyShotRewardIcon.h"

using namespace Display;
using OV::Data::Account, OV::Data::Luckyshot, OV::Data::LuckyshotReward;

REGISTER_COMPONENT(LuckyShotPopup);

namespace {

constexpr float kOpenSeconds = 0.2f, kCloseSeconds = 0.1f;
constexpr float kPurchaseSettles = 1;  // seconds between the confirmed purchase and the game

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
  const StoreProduct* product = Checkout::Product(kProductId);
  if (!hasTicket && product) premiumCostObj->GetInChildren<Text>()->SetPlainText(product->localizedPriceString);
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

  // The shop's own purchase: the receipt goes to the server, which keeps the game as a ticket until its first ball.
  // Without a store nothing starts; a purchase that ends without a receipt leaves the popup for another try.
  waiting =
      Checkout::Buy(kProductId, Guard(&LuckyShotPopup::BuyTicket), Guard([this](const std::string&) { Refused(); }));
}

void LuckyShotPopup::BackButton() { Hud().TaptoContinueBTN(); }

void LuckyShotPopup::OnBeginGame(int err, const std::string&) {
  // The popup stays as it was, with its way back and its way on.
  if (err > 0) return Refused();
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
  if (err >= 1) return Refused();
  const OV::Data::Reply reply = OV::Data::Reply::Parse(data);
  reply.Update("ball", Luckyshot::ball);
  Start(BuySuccess());
}

Routine LuckyShotPopup::BuySuccess() {
  co_await Seconds(kPurchaseSettles);
  OnBeginGame(0, "");
}

void LuckyShotPopup::Refused() {
  waiting = false;
  isFree = false;
}
