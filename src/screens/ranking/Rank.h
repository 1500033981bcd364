#pragma once
// The league, country and world rankings, inside the league's page. Each tab asks the server for its top list and
// draws every row it carries, the player's own highlighted; the player's entry is repeated in a fixed row at the
// bottom. The top panel shows the tab, what each band of places wins, and when the season ends. From here the player
// opens the league's tiers, last season's result and, on the world tab, the hall of fame.

#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

class Countdown;
class Image;
class RankList;
class ScrollView;
class Text;

class Rank : public Component {
 public:
  void Describe(Fields& fields) override;

  void OnReleaseTabMenu0(bool on);
  void OnReleaseTabMenu1(bool on);
  void OnReleaseTabMenu2(bool on);

  void SelectTab(int menuNum);  // shows what is held; asks nothing
  void SetMyRankInfo(int menuNum);
  void SetTopInfo(int menuNum);
  void DrawLeagueList();
  void DrawLocalList();
  void DrawWorldList();
  void DestoryList();
  void ResetScroll();
  void SetSeasonEndTime();

  void OnInfoRelease();
  void OnLastResultRelease();
  void OnHallOfFame();
  void OnCloseHallOfFame();  // back to the list

  int CurrentTab() const { return curTab; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Request(int tab);
  void OnTop(int tab, int err);
  void DrawList(int tab);

  Handle<Text> tabNameTxt;
  Handle<Countdown> remainTimeTxt;
  Handle<Image> thumImg;
  std::vector<Handle<Image>> rewardImg;
  std::vector<Handle<Text>> rankCoinTxt;
  Handle<Node> infoButton, hallOfFameButton, topPanel, rankingObject, hallOfFameObject, listView;
  Template row;
  Handle<ScrollView> scrollView;
  Handle<RankList> myRank;
  int curTab = 0;
  int asked = -1;  // the tab whose list was asked for last
  std::vector<std::string> menuTxtArr = {"My league", "Country", "World"};
  std::vector<Handle<RankList>> rankList;
};
