#pragma once
// The collection in three tabs, working on one slot of the current deck at a time. It is a page of the bottom bar, and
// the deck editor of the stadium and championship pages (template "Bag").

#include "engine/scene/Template.h"
#include "screens/bag/ItemKind.h"

class BagMySlot;
class ScrollView;
class ToggleGroup;

class Bag : public Component {
 public:
  static inline Handle<Bag> currentBag;   // the one shown last
  static inline Signal<> pvpDeckChanged;  // for the stadium page's deck row

  int deckId = 1;
  Action championshipEvent;  // raised during an automatic fill

  void Describe(Fields& fields) override;

  void OnReleaseTabMenu(int menuNum);
  void TutorialTabMenu(int menuNum);  // leaves the new-item marks alone
  void OnDeckLeft();
  void OnDeckRight();
  void OnAutoDeck();
  void SetAutoDeck();

  void UpdateSelectTab(int menuNum);  // draws the header and that tab's list afresh
  void UpdateList();                  // the same in place, after a change of skin
  static void ReportDeckChange();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ShowFirstTab();
  void SetMySlots();
  void SelectTab(int menuNum);
  void DrawList();
  void UpdateAlarm();

  Handle<ToggleGroup> tabs;
  Handle<BagMySlot> mySlotChar, mySlotClub, mySlotBall;
  Handle<Text> txtPlayer, txtDeck;
  Handle<Node> imgCrown, alarmCharacter, alarmClub, alarmBall;
  Handle<ScrollView> scrollView;
  Template cell;

  ItemKind curTap = ItemKind::Character;
  RoutineId scrolling = RoutineId::None;
};
