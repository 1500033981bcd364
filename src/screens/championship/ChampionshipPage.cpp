/*
 * Runs the championship page. Each time it is enabled it makes the championship deck the current
 * one, redraws the golfers, tickets, rank and clock from shared data and returns to the main view;
 * the clock is then redrawn on every fixed step. A start passes the season check, the choice of a
 * ticket and the server's reply before the loading scene is asked for, and without a ticket it
 * leads to the shop instead. One flag covers the time between the request and its failure or the
 * next showing.
 */
#include "screens/championship/ChampionshipPage.h"

#include "data/Account.h"
#include "data/Championship.h"
#include "data/Deck.h"
#include "data/Items.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/TweenManager.h"
#include "foundation/qxJsonTable.h"
#include "foundation/qxUtil.h"
#include "net/api/Championship.h"
#include "screens/bag/AutoDeck.h"
#include "screens/bag/Bag.h"
#include "screens/bag/BagMySlot.h"
#include "screens/championship/ChampionshipRules.h"
#include "screens/ranking/ChampionshipRankItem.h"
#include "services/Settings.h"
#include "shell/hub/MainUIManager.h"
#include "shell/popup/MessagePopup.h"
#include "shop/popups/ProductPopups.h"

REGISTER_COMPONENT(ChampionshipPage);

namespace {

using OV::Data::ChampionshipInfo;
using OV::Data::SeasonState;

constexpr int kChampionshipGameType = 2;  // the stored "GameType" that the play scene reads
constexpr float kInfoSeconds = 0.2f;

Handle<MainUIManager> Hub() { return MainUIManager::Instance(); }

}  // namespace

void ChampionshipPage::Describe(Fields& fields) {
  fields.FIELD(mainObject).FIELD(detailObject).FIELD(hallOfFameObject).FIELD(bagObject).FIELD(mySlots);
  fields.FIELD(freeTicketLabel).FIELD(ticketLabel).FIELD(freeIconObject).FIELD(ticketIconObject);
  fields.FIELD(timeUntilLabel).FIELD(timeLabel).FIELD(infopopUpController).FIELD(infopopupBox).FIELD(messageBox);
  fields.FIELD(championshipRankItem).FIELD(btnStart);
  fields.ACTION(OnStartGame).ACTION(OnBack).ACTION(OnAutoDeck).ACTION(OnEditDeck).ACTION(OnEditDeckClose);
  fields.ACTION(InfoClick).ACTION(InfoClose).ACTION(OnRankReward).ACTION(OnHallOfFame).ACTION(OnRankRewardBackClick);
  fields.ACTION(OnBackButton);
}

void ChampionshipPage::OnEnable() {
  OV::Data::Deck::currentDeckType = OV::Data::DeckType::CHAMPIONSHIP;
  SetCharUpdate();
  TicketLabelUpdate();
  MyRankUpdate();
  Log::Debug(" EndTIme :{}", ChampionshipInfo::seasonEndTime);
  // Set as the page is enabled. OnStartGame checks the season again, since it may have changed
  // while the page stayed open.
  btnStart->interactable = ChampionshipInfo::seasonState == SeasonState::Open;
  // A successful start leaves the flag set, so it has to be cleared for the next showing.
  starting = false;
  infopopUpController->SetActive(false);
  bagObject->SetActive(false);
  ShowView(mainObject.Get());
  SetRemainTime();
  // Tried once in the life of this page object, however often it is enabled; the stored date
  // limits it further.
  if (!std::exchange(announced, true)) Announce();
}

// Always goes back to PVP; the deck type that was current before the page opened is not
// remembered.
void ChampionshipPage::OnDisable() { OV::Data::Deck::currentDeckType = OV::Data::DeckType::PVP; }

void ChampionshipPage::OnFixedStep() { SetRemainTime(); }

// The announcement is offered once a day, and the day is noted whether or not it opened.
void ChampionshipPage::Announce() {
  using namespace ChampionshipRules;
  // The time is read once, so that the day compared and the day stored agree even around midnight.
  const DateTime today = Dates::Now();
  // A player who has never been shown it is shown it, whatever the day of the month.
  const bool due = !Settings::Has(kAnnouncementSetting) ||
                   AnnouncementDue(Settings::GetString(kAnnouncementSetting, kNoAnnouncementYet), today);
  if (!due) return;
  if (const auto hub = Hub()) hub->OpenChampionshipPopup();
  Settings::SetString(kAnnouncementSetting, AnnouncementDate(today));
}

void ChampionshipPage::SetCharUpdate() {
  // Deck slots count from 1 and the vector from 0, so slot 1 fills mySlots[0]. A slot without a
  // golfer is skipped and keeps what it showed.
  for (int slot = 1; slot <= std::ssize(mySlots); ++slot) {
    const OV::Data::Character* golfer = OV::Data::Deck::GetCharacter(OV::Data::DeckType::CHAMPIONSHIP, slot);
    if (golfer && mySlots[slot - 1]) mySlots[slot - 1]->SetInfo(ItemKind::Character, golfer);
  }
}

void ChampionshipPage::TicketLabelUpdate() {
  freeTicketLabel->SetText(Format("x{0}", ChampionshipInfo::freeTicket));
  ticketLabel->SetText(Format("x{0}", ChampionshipInfo::ticket));
  // One free ticket is enough for the free icon. With 2 free and 5 bought the labels read x2 and
  // x5 and the free icon shows; with none of either, the bought ticket's icon does.
  const bool free = ChampionshipInfo::freeTicket > 0;
  freeIconObject->SetActive(free);
  ticketIconObject->SetActive(!free);
}

void ChampionshipPage::MyRankUpdate() {
  using OV::Data::Account;
  // Only the ranking data comes from here. The name, picture, country and level are taken from the
  // account.
  const OV::Data::Championship::RankingInfo& mine = OV::Data::Championship::Ranking::myRank;
  championshipRankItem->SetInfo(mine.rank, Account::GetProfileThumId(), Account::nick, Account::countryCode,
                                Account::level, 0, &mine);
}

// A closed season counts to the next one's start. A clock that has run out stays at zero.
void ChampionshipPage::SetRemainTime() {
  // Any state other than Close, not just Open, counts to the season's end.
  const bool closed = ChampionshipInfo::seasonState == SeasonState::Close;
  timeUntilLabel->SetText(
      Localized(closed ? "BattlePass_Lang" : "Mission_Gift_Rank_Lang", closed ? "CHAMP_BEGIN" : "SEASON_END"));
  const auto clock = ChampionshipRules::SeasonClockFor(
      Dates::Until(closed ? ChampionshipInfo::seasonBeginTime : ChampionshipInfo::seasonEndTime));
  // The pattern is kept for TimeText; the label itself takes the clock's finished text.
  timetext = qxJsonTable::getLocalData(clock.table, clock.key, "");
  timeLabel->SetText(clock.Text());
}

void ChampionshipPage::OnStartGame() {
  if (starting || ChampionshipInfo::seasonState != SeasonState::Open) return;
  const auto ticket = ChampionshipRules::ChooseTicket(ChampionshipInfo::freeTicket, ChampionshipInfo::ticket);
  if (ticket == ChampionshipRules::Ticket::None) return OpenTicketShop();
  // Set only once a request is about to go out. Set before the choice of a ticket, it would leave
  // the start button dead after a visit to the shop.
  starting = true;
  OV::Http::Championship::BeginGame(ticket == ChampionshipRules::Ticket::Free, Guard(&ChampionshipPage::OnBeginGame));
}

// The ticket counts are left as they are: the next boot reloads them.
void ChampionshipPage::OnBeginGame(int err, const std::string&) {
  const auto hub = Hub();
  // An error clears the flag so that the player can try again. On success it stays set, so a tap
  // during the background load can't begin a second game.
  if (err > 0) {
    starting = false;
    if (hub) hub->OpenPopupMessage(MessagePopup::ErrorText(err));
    return;
  }
  if (hub) hub->ShowLoading();
  // Stored before the load is asked for, so that the value is in place when the next scene runs.
  Settings::SetInt("GameType", kChampionshipGameType);
  Scenes::LoadInBackground("Loading");
  ++OV::Data::LoginStat::playCount;
}

// The ticket shop, which tells the page when the server has counted a bought ticket.
void ChampionshipPage::OpenTicketShop() {
  // Without a hub or a shop popup nothing opens, and the page stays as it is.
  const auto hub = Hub();
  if (const Handle<ChampionTicketBuyPopup> shop = hub ? hub->Find<ChampionTicketBuyPopup>() : nullptr)
    shop->Open(Guard([this] { TicketLabelUpdate(); }));
}

void ChampionshipPage::OnBack() { SetActive(false); }

void ChampionshipPage::OnAutoDeck() {
  // The callback is set before the call, so the bag already has it while it works.
  bagObject->championshipEvent = Guard([this] { SetCharUpdate(); });
  bagObject->OnAutoDeck();
}

void ChampionshipPage::OnEditDeck() { bagObject->SetActive(true); }

void ChampionshipPage::OnEditDeckClose() {
  bagObject->SetActive(false);
  // The deck may have been edited, so the golfers are read again once the bag is hidden.
  SetCharUpdate();
}

void ChampionshipPage::InfoClick() {
  messageBox->SetText(Localized("BattlePass_Lang", "CHAMP_DES_2") + "\n\n" +
                      Localized("BattlePass_Lang", "CHAMP_DES_3"));
  infopopUpController->SetActive(true);
  TweenManager::GetSharedInstance()->ScaleEase(infopopupBox.Get(), TweenManager::EaseType::Linear, Vec3(0), Vec3(1),
                                               kInfoSeconds);
}

void ChampionshipPage::InfoClose() {
  // The panel is hidden in the callback, after the box has shrunk; hiding it at once would cut the
  // animation off.
  TweenManager::GetSharedInstance()->ScaleEase(infopopupBox.Get(), TweenManager::EaseType::Linear, Vec3(0),
                                               kInfoSeconds, Guard([this] { infopopUpController->SetActive(false); }));
}

void ChampionshipPage::OnRankReward() { ShowView(detailObject.Get()); }

void ChampionshipPage::OnHallOfFame() { ShowView(hallOfFameObject.Get()); }

void ChampionshipPage::OnRankRewardBackClick() { ShowView(mainObject.Get()); }

void ChampionshipPage::OnBackButton() {
  // The bag is tested first because it opens without hiding the main view. The other way round,
  // going back from the deck editor would hide the whole page.
  if (bagObject->IsActive()) return OnEditDeckClose();
  if (mainObject->IsActive()) return OnBack();
  OnRankRewardBackClick();
}

void ChampionshipPage::ShowView(Node* view) {
  // Each caller passes one of these three nodes, so exactly one view is left on. The bag and the
  // info panel are separate and are not touched here.
  for (Node* each : {mainObject.Get(), detailObject.Get(), hallOfFameObject.Get()}) each->SetActive(each == view);
}
