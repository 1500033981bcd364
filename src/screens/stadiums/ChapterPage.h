#pragma once
// The league's page: the stadiums over the deck on its first tab, and the three rankings on the others.

#include "screens/stadiums/PVPPage.h"

class BagMySlot;
class Countdown;
class ToggleGroup;

class ChapterPage : public PVPPage {
 public:
  void Describe(Fields& fields) override;
  void UpdateDeck();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void SelectTab(int tab);
  void SetSeasonEndTime();
  void OnEditDeck();
  void OnAutoDeck();
  void SetAutoDeck();

  Handle<ToggleGroup> tabs;
  Handle<Node> chapterList, rank;
  std::vector<Handle<BagMySlot>> mySlotChar;
  Handle<Countdown> txtLeagueRemainTime;
};
