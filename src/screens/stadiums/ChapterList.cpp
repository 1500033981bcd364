/*
 * Fills a stadium card from a ChapterInfo and keeps a copy, which the play button reads later. A
 * press checks the fee against the player's coins, then the spin flag, and each path that passes
 * ends in ToChapterSearch. That step hands the card to the search page and records the stadium as
 * the current and the last one.
 */
#include "screens/stadiums/ChapterList.h"

#include "data/Account.h"
#include "data/Lists.h"
#include "data/Spin.h"
#include "engine/ui/Ui.h"
#include "foundation/GameSoundController.h"
#include "foundation/qxJsonTable.h"
#include "net/api/Spin.h"
#include "net/match/NetworkManager.h"
#include "screens/matchmaking/ChapterSearch.h"
#include "screens/spin/Spin.h"
#include "services/Settings.h"
#include "shell/hub/MainUIManager.h"

REGISTER_COMPONENT(ChapterList);
REGISTER_COMPONENT(PVPList);

namespace Data = OV::Data;

void ChapterList::Describe(Fields& fields) {
  CourseCard::Describe(fields);
  fields.FIELD(priceTxt).FIELD(entryPriceTxt).Optional("remainTicket", remainTicket).Optional("txtRookie", txtRookie);
  fields.ACTION(OnPlayRelease).ACTION(OnOpenTicketPopup);
}

// Writes the tier text, which Describe lists as optional; PVPList overrides this and never touches
// it.
void ChapterList::SetInfo(const Data::ChapterInfo& info) {
  ShowStadium(info);
  txtRookie->SetText(qxJsonTable::getLocalData("Mission_Gift_Rank_Lang", Format("TIER_{0}", info.chapter), ""));
}

// The plain page names the stadium's zone in its title strip too.
void PVPList::SetInfo(const Data::ChapterInfo& info) {
  ShowStadium(info);
  ShowTitleStrip(info.picture());
}

// A locked card leaves the reward and fee texts as they were, since the lock panel replaces them.
void ChapterList::ShowStadium(const Data::ChapterInfo& info) {
  chapterInfo = info;
  if (info.isUnlocked) {
    ShowOpen(info.power, info.accuracy);
    priceTxt->SetText(info.reward);
    entryPriceTxt->SetText(info.enter_fee);
  } else {
    ShowLocked(Localized("Main_Lang", "LEVEL_NUM", info.enter_lv));
  }
  ShowPostcard(info.picture(), Localized("Main_Lang", "STADIUM_TITLE_1", info.chapter), info.name());
}

// Tickets come back with time, and can be bought in a popup over this card.
void ChapterList::OnFrame() {
  if (remainTicket) remainTicket->SetText(Format("X {0}", Data::Account::TicketPVP()));
}

void ChapterList::OnPlayRelease() {
  GameSoundController::PlayEffect("btn_normal");
  NetworkManager::entranceType = NetworkManager::kByGold;
  // A fee equal to the balance passes: 500 coins enter at 500, while 499 open the popup. Nothing
  // is deducted here.
  if (std::cmp_less(Data::Account::coin, chapterInfo.enter_fee))
    return MainUIManager::Instance()->OpenPopupAdEntrance(this);
  if (Data::Spin::isAvailable) return ToChapterSearch();
  OV::Http::Spin::GetPVPSpin(Guard(&ChapterList::OnGetSpin));
}

// An error does not keep the player from the match; it only skips the roulette. The flag is read
// again because the request was sent while it was unset.
void ChapterList::OnGetSpin(int err, const std::string&) {
  if (err > 0 || !Data::Spin::isAvailable) return ToChapterSearch();
  MainUIManager::Instance()->OpenSpin(Spin::kFree, Guard([this] { ToChapterSearch(); }));
}

void ChapterList::ToChapterSearch() {
  const Handle<ChapterSearch> search = MainUIManager::Instance()->Find<ChapterSearch>();
  if (!search) return;
  search->SetActive(true);
  search->Init(this);
  // Looked up by chapter number, not by position in the list. Without a search page neither this
  // nor the stored number changes.
  Data::Chapter::currentChapter = Data::FindBy(Data::Chapter::list, &Data::ChapterInfo::chapter, chapterInfo.chapter);
  Settings::SetInt("LastChapter", chapterInfo.chapter);
}

void ChapterList::OnOpenTicketPopup() { MainUIManager::Instance()->OpenPopupTicketPopup(); }
