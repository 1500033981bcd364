#include "shell/home/HomePopupChain.h"

#include "data/Account.h"
#include "data/Attendance.h"
#include "data/Championship.h"
#include "data/LoginReward.h"
#include "data/Ranking.h"
#include "foundation/qxUtil.h"
#include "services/Settings.h"
#include "shell/hub/MainUIManager.h"

using OV::Data::LoginStat;

namespace HomePopupChain {
namespace {

using enum Offer;

// A row for each day in turn, and in it the offers after the day's second, fourth, sixth and eighth match.
constexpr Offer kOffers[][4] = {{StarterPack, PremiumDeal, BattlePass, Championship},
                                {BattlePass, StarterPack, PremiumDeal, LuckyShot},
                                {PremiumDeal, StarterPack, BattlePass, Championship},
                                {StarterPack, BattlePass, PremiumDeal, LuckyShot}};
constexpr int kSpecialProducts[] = {2, 3, 4, 5, 6, 3, 4};
constexpr int kWinsForSpecialProduct = 2, kLossesForSpecialProduct = 1, kWinsForFreeReward = 3;

// True at the first call of each day.
bool MarkToday(const char* setting) {
  const std::string today = qxUtil::GetDate();
  if (Settings::GetString(setting) == today) return false;
  Settings::SetString(setting, today);
  return true;
}

int StoredTurn(const char* setting) { return std::max(Settings::GetInt(setting), 1); }

bool OpenOffer(MainUIManager& hub) {
  switch (TakeOfferTurn()) {
    case StarterPack: return hub.OpenPopupStarterPack();
    case PremiumDeal: return hub.OpenPremiumDealPopup();
    case BattlePass: return hub.OpenBattlePassPopup();
    case Championship: return hub.OpenChampionshipPopup();
    case LuckyShot: return hub.OpenLuckyShotPopup();
    default: return false;
  }
}

bool OpenSpecialProduct(MainUIManager& hub) {
  const int offer = TakeSpecialProductTurn();
  return offer != 0 && (hub.OpenSpecialProductPopup(offer) || hub.OpenSpecialProductPopup1());
}

}  // namespace

Offer TakeOfferTurn() {
  int day = StoredTurn("POPUP_ROTATION");
  int shownAt = Settings::GetInt("POPUP_ROTATION_PLAYCOUNT");
  const bool isFirstEver = Settings::GetString("POPUP_ROTATION_DATE").empty();
  if (MarkToday("POPUP_ROTATION_DATE")) {
    if (!isFirstEver) ++day;
    Settings::SetInt("POPUP_ROTATION", day);
    shownAt = 0;
  }
  const auto& today = kOffers[(day - 1) % std::ssize(kOffers)];
  const int played = LoginStat::playCount, turn = played / 2 - 1;
  if (played % 2 != 0 || turn < 0 || turn >= std::ssize(today) || played == shownAt) return None;
  Settings::SetInt("POPUP_ROTATION_PLAYCOUNT", played);
  return today[turn];
}

int TakeSpecialProductTurn() {
  if (LoginStat::winPVP < kWinsForSpecialProduct || LoginStat::losePVP < kLossesForSpecialProduct) return 0;
  if (!MarkToday("SPECIAL_ROTATION_DATE")) return 0;
  const int turn = StoredTurn("SPECIAL_ROTATION");
  Settings::SetInt("SPECIAL_ROTATION", turn + 1);
  return kSpecialProducts[(turn - 1) % std::ssize(kSpecialProducts)];
}

void OpenNext(MainUIManager& hub) {
  // Nothing comes between the tutorial's guide and what it points at.
  if (!OV::Data::Account::IsTutorialDone() || hub.IsGuiding() || PopUpController::curOpenPopup) return;
  if (!OV::Data::MyLastResultInfo::rewardAcquired) return hub.OpenPopupLastRankingReward();
  if (!OV::Data::Championship::MyLastResultInfo::rewardAcquired) return hub.OpenPopupChampionLastResult();
  // Today's attendance was paid as the player came in; the calendar shows it until it is collected, and before the
  // login rewards, so that their reveal shows only the card that was chosen.
  if (OV::Data::Attendance::isAttendance && hub.OpenPopupAttendance()) return;
  if (std::exchange(OV::Data::LoginReward::isAttendance, false)) return hub.OpenPopupLoginReward();
  if (OpenOffer(hub) || OpenSpecialProduct(hub) || hub.OpenPopupNotice()) return;
  if (LoginStat::winPVP >= kWinsForFreeReward && MarkToday("FREEREWARDPOPUP_SHOW_DATE")) hub.OpenFreeRewardPopup();
}

}  // namespace HomePopupChain
