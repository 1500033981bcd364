/*
 * Adds tabs, a deck row and a season countdown to the stadium carousel it inherits. Each time it
 * is shown it returns to the stadium tab, which redraws the deck. Deck changes made in the bag
 * arrive through a signal connected at creation, and the automatic deck redraws the row when it is
 * filled.
 */
#include "screens/stadiums/ChapterPage.h"

#include "data/Account.h"
#include "data/Deck.h"
#include "data/Items.h"
#include "engine/ui/Toggle.h"
#include "foundation/qxJsonTable.h"
#include "screens/bag/AutoDeck.h"
#include "screens/bag/Bag.h"
#include "screens/bag/BagMySlot.h"
#include "screens/ranking/Rank.h"
#include "shell/hub/MainUIManager.h"
#include "shell/parts/Countdown.h"

REGISTER_COMPONENT(ChapterPage);

namespace {

// The order matters: these values are the tab numbers that SelectTab receives.
enum Tab { kStadiums, kLeague, kCountry, kWorld };

}  // namespace

void ChapterPage::Describe(Fields& fields) {
  PVPPage::Describe(fields);
  fields.FIELD(tabs).FIELD(chapterList).FIELD(rank).FIELD(mySlotChar).FIELD(txtLeagueRemainTime);
  fields.ACTION(SelectTab).ACTION(OnEditDeck).ACTION(OnAutoDeck);
}

void ChapterPage::OnCreate() {
  Bag::pvpDeckChanged.Connect(this, [this] { UpdateDeck(); });
}

void ChapterPage::OnEnable() {
  // The base call makes PVP the current deck type before SelectTab draws the deck.
  PVPPage::OnEnable();
  tabs->Select(kStadiums);
  SelectTab(kStadiums);
  SetSeasonEndTime();
}

void ChapterPage::SelectTab(int tab) {
  chapterList->SetActive(tab == kStadiums);
  rank->SetActive(tab != kStadiums);
  if (tab == kStadiums) return UpdateDeck();
  Rank* ranking = rank->GetInChildren<Rank>();
  if (!ranking) return;
  if (tab == kLeague) ranking->OnReleaseTabMenu0(true);
  if (tab == kCountry) ranking->OnReleaseTabMenu1(true);
  if (tab == kWorld) ranking->OnReleaseTabMenu2(true);
}

void ChapterPage::UpdateDeck() {
  // Deck slots count from 1, so the first card shows slot 1, the second slot 2.
  for (int slot = 1; BagMySlot * card : mySlotChar)
    card->SetInfo(ItemKind::Character, OV::Data::Deck::GetCharacter(slot++));
}

void ChapterPage::SetSeasonEndTime() {
  txtLeagueRemainTime->prefix = Localized("Mission_Gift_Rank_Lang", "SEASON_END") + " : ";
  txtLeagueRemainTime->CountTo(OV::Data::Account::seasonEndTime);
}

void ChapterPage::OnEditDeck() { MainUIManager::Instance()->pvpBag->SetActive(true); }

// Filling waits for the answer to Ask, and the cards are redrawn only after Fill calls back.
void ChapterPage::OnAutoDeck() {
  AutoDeck::Ask(Guard([this] { SetAutoDeck(); }));
}

void ChapterPage::SetAutoDeck() {
  AutoDeck::Fill(Guard([this] { UpdateDeck(); }));
}
