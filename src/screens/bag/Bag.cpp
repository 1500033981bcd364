/*
 * Shows one deck slot in the header and one kind of item in the list below it. Tab changes, deck
 * arrows and the detail popups end in SelectTab and DrawList, which work from the shared curTap
 * and deckId. SetMySlots redraws the header and has to run whenever deckId or the deck's contents
 * change. The popups and cards find the page through currentBag, which is set each time the first
 * tab is shown.
 */
#include "screens/bag/Bag.h"

#include "data/Deck.h"
#include "engine/ui/Ui.h"
#include "foundation/qxJsonTable.h"
#include "screens/bag/AutoDeck.h"
#include "screens/bag/ItemCell.h"
#include "shell/hub/MainUIManager.h"

REGISTER_COMPONENT(Bag);

namespace {

using namespace OV::Data;

constexpr float kScrollDelay = 0.05f;  // seconds
// Longer than kScrollDelay on purpose: DrawList may have scheduled a scroll to the equipped item,
// and the tutorial's scroll to the start must come after it to have the last word.
constexpr float kTutorialScrollDelay = 0.07f;

void SetAlarm(Node& badge, int count) {
  badge.SetActive(count > 0);
  badge.GetInChildren<Text>()->SetText(count);
}

}  // namespace

void Bag::Describe(Fields& fields) {
  fields.FIELD(tabs).FIELD(mySlotChar).FIELD(mySlotClub).FIELD(mySlotBall).FIELD(txtPlayer).FIELD(txtDeck);
  fields.FIELD(imgCrown).FIELD(alarmCharacter).FIELD(alarmClub).FIELD(alarmBall).FIELD(scrollView).FIELD(cell);
  fields.ACTION(OnReleaseTabMenu).ACTION(TutorialTabMenu).ACTION(OnDeckLeft).ACTION(OnDeckRight).ACTION(OnAutoDeck);
}

void Bag::OnEnable() { ShowFirstTab(); }

void Bag::ShowFirstTab() {
  currentBag = this;
  SetMySlots();
  OnReleaseTabMenu(0);
  MainUIManager::Instance()->OpenFlyingRewardPage();
}

void Bag::OnDisable() {
  const Handle<MainUIManager> hub = MainUIManager::Instance();
  if (!hub || !hub->node->IsActiveInScene()) return;  // the whole lobby is going
  // The main UI's character is refreshed for the PVP deck alone; edits to another deck type do not
  // call for it.
  if (Deck::currentDeckType == DeckType::PVP) hub->UpdateMainUICharacter();
  hub->HideFlyingRewardPage();
}

void Bag::OnReleaseTabMenu(int menuNum) {
  SelectTab(menuNum);
  DrawList();
  switch (curTap) {
    case ItemKind::Character: CharacterList::ClearNewItemCount(); break;
    case ItemKind::Club: GolfClubList::ClearNewItemCount(); break;
    case ItemKind::Ball: GolfBallList::ClearNewItemCount(); break;
  }
  // Both alarm updates follow the clearing, so that they read the new counts and not the ones from
  // before this visit.
  UpdateAlarm();
  MainUIManager::Instance()->UpdateAlarm();
}

void Bag::TutorialTabMenu(int menuNum) {
  SelectTab(menuNum);
  DrawList();
  After(kTutorialScrollDelay, [this] { scrollView->ScrollToStart(); });
}

void Bag::OnDeckLeft() {
  // Both arrows wrap around: with a deck size of 3, left from 1 leads to 3, and right from 3 leads
  // to 1.
  deckId = deckId > 1 ? deckId - 1 : Deck::GetDeckSize();
  UpdateSelectTab(static_cast<int>(curTap));
}

void Bag::OnDeckRight() {
  deckId = deckId < Deck::GetDeckSize() ? deckId + 1 : 1;
  UpdateSelectTab(static_cast<int>(curTap));
}

void Bag::OnAutoDeck() { AutoDeck::Ask(Guard(&Bag::SetAutoDeck)); }

void Bag::SetAutoDeck() {
  const auto done = [this] {
    // Reset even while the bag is hidden, so that it starts from the first slot when it is shown
    // next.
    deckId = 1;
    if (IsRunning()) ShowFirstTab();  // the championship page fills its deck with the bag hidden
    ReportDeckChange();
  };
  AutoDeck::Fill(Guard(done), championshipEvent);
}

void Bag::ReportDeckChange() {
  if (Deck::currentDeckType == DeckType::PVP) pvpDeckChanged.Emit();
}

void Bag::UpdateSelectTab(int menuNum) {
  SelectTab(menuNum);
  SetMySlots();
  DrawList();
}

void Bag::UpdateList() {
  SetMySlots();
  // Refreshes the existing cells without selecting a tab or drawing the list again, so the scroll
  // position is kept.
  for (ItemCell* shown : scrollView->content->GetAllInChildren<ItemCell>()) shown->UpdateInfo();
}

void Bag::SetMySlots() {
  txtPlayer->SetText(Localized("Bag_Lang", "PLAYER_SLOT", deckId));
  txtDeck->SetText(Format("{0}/{1}", deckId, Deck::GetDeckSize()));
  imgCrown->SetActive(deckId == 1);
  mySlotChar->SetInfo(ItemKind::Character, ItemInSlot(ItemKind::Character, deckId));
  mySlotClub->SetInfo(ItemKind::Club, ItemInSlot(ItemKind::Club, deckId));
  mySlotBall->SetInfo(ItemKind::Ball, ItemInSlot(ItemKind::Ball, deckId));
}

void Bag::SelectTab(int menuNum) {
  const std::vector<Toggle*> toggles = tabs->Toggles();
  // The number serves both as toggle index and as ItemKind, so the toggles must stand in the
  // enum's order. One outside the range throws here, before curTap changes.
  toggles.at(menuNum)->SetOnQuietly(true);
  curTap = static_cast<ItemKind>(menuNum);
  scrollView->ScrollToStart();
}

// The three tabs fill the same cells, so that a change of tab makes none.
void Bag::DrawList() {
  std::vector<const Item*> items = ItemsOf(curTap);
  // Items with equal sort numbers keep the server's order.
  std::ranges::stable_sort(items, {}, &Item::sortNumber);
  Node* list = scrollView->content;
  while (list->ChildCount() < std::ssize(items)) cell.Instantiate(list);

  // A scroll still pending from the previous draw would pull the new list towards a cell chosen
  // for the old one.
  Stop(scrolling);
  for (int i = 0; i < list->ChildCount(); ++i) {
    const Handle<Node> shown = list->Child(i);
    // Cells beyond the items are hidden and kept for a longer tab: with 30 cells and 12 items,
    // cells 12 to 29 go dark. The check below then skips them, as items has no entry for them.
    shown->SetActive(i < std::ssize(items));
    if (!shown->IsActive()) continue;
    shown->name = "Cell" + std::to_string(items[i]->itemId);
    shown->Get<ItemCell>()->SetInfo(curTap, *items[i], deckId);
    // Compares addresses, so ItemInSlot must hand out the list's own record and not a copy. When
    // nothing matches, the list stays at the start, where SelectTab left it.
    if (items[i] == ItemInSlot(curTap, deckId))
      scrolling = After(kScrollDelay, [this, shown] { scrollView->ScrollTo(shown); });
  }
}

void Bag::UpdateAlarm() {
  SetAlarm(*alarmCharacter, CharacterList::GetNewItemCount());
  SetAlarm(*alarmClub, GolfClubList::GetNewItemCount());
  SetAlarm(*alarmBall, GolfBallList::GetNewItemCount());
}
