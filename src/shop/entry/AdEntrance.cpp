/*
 * Offers two ways into a chapter, and both end in the chapter list's search. The gem path checks
 * the balance and goes there at once, while the ad path goes through WatchAdFor, then a ticket
 * request, and searches only when the reply carries no error. Either way
 * NetworkManager::entranceType is set before the search starts.
 */
#include "shop/entry/AdEntrance.h"

#include "data/Account.h"
#include "data/AdReward.h"
#include "engine/core/Format.h"
#include "engine/ui/Ui.h"
#include "net/api/AdReward.h"
#include "net/match/NetworkManager.h"
#include "screens/stadiums/ChapterList.h"
#include "shell/hub/MainUIManager.h"
#include "shell/parts/Countdown.h"
#include "shop/entry/RewardedAd.h"

REGISTER_COMPONENT(AdEntrance);

using OV::Data::AdReward;

void AdEntrance::Describe(Fields& fields) {
  fields.FIELD(txtGem).FIELD(txtAdCount).FIELD(btnAd).ACTION(OnEntranceByGem).ACTION(OnEntranceByAd);
}

void AdEntrance::Init(ChapterList* chapter) {
  chapterList = chapter;
  txtGem->SetText(chapter->chapterInfo.enter_fee_gem);
  btnAd->interactable = AdReward::adEntranceCount < AdReward::adEntranceMaxCount;
  ShowAdCount();
}

// Redrawn every frame, because the label turns into a running countdown while no ad entrance is
// available.
void AdEntrance::OnFrame() { ShowAdCount(); }

void AdEntrance::ShowAdCount() {
  txtAdCount->SetText(AdReward::adEntranceAvailable
                          ? Format("{0}/{1}", AdReward::adEntranceCount, AdReward::adEntranceMaxCount)
                          : Countdown::TextFor(AdReward::adEntranceRemainTime));
}

void AdEntrance::OnEntranceByGem() {
  PopUpController::Of(this)->ClosePopup();
  // The balance is only compared here, not reduced; a balance equal to the fee is enough.
  if (std::cmp_less(OV::Data::Account::gem, chapterList->chapterInfo.enter_fee_gem)) {
    return MainUIManager::Instance()->OpenPopupGoToShopPopup(OV::Data::RewardType::Gem);
  }
  NetworkManager::entranceType = NetworkManager::kByGems;
  chapterList->ToChapterSearch();
}

void AdEntrance::OnEntranceByAd() { WatchAdFor(Guard(&AdEntrance::OnAdWatched)); }

void AdEntrance::OnAdWatched() {
  NetworkManager::entranceType = NetworkManager::kByAd;
  OV::Http::AdReward::IncreaseAdEntranceTicket(Guard(&AdEntrance::OnTicket));
  PopUpController::Of(this)->ClosePopup();
}

void AdEntrance::OnTicket(int err, const std::string&) {
  // The reply comes later, so the chapter list is tested again in case it has gone by then.
  if (err <= 0 && chapterList) chapterList->ToChapterSearch();
}
