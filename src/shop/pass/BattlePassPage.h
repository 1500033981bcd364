#pragma once
// The battle pass page: the season's steps with their free and pass rewards, the points towards the next step, and the
// way to buy the pass. It draws its rows once per visit to the lobby and then changes them in place.

#include <vector>

#include "engine/scene/Template.h"

class BattlePassList;
class Button;
class Image;
class PopUpController;
class ScrollView;
class Text;

class BattlePassPage : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetInfo(int bpNum, int remainTime = 0);
  void SetBattleGauge();
  void DrawList();
  void ClearList();
  void SetScroll(int num);
  void NextUnlock(int num);  // after a step bought for gems: the index of the new step's row
  void BpPassItemUnlock();   // after the pass is bought
  void OnGemUnlockRelease(int num);
  void OnBattlePassRelease();

  const std::vector<Handle<BattlePassList>>& Rows() const { return myList; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  void SetRemainTime();
  void ScrollAnimation();
  void ShowComplete();
  void ShowBuyButton();
  void ScrollToStep();

  Handle<Image> ImgGaugeBar;
  Handle<Text> gaugeTxt, battleNumber, remainTxt;
  Handle<Node> battleNumberCheck, listView;
  Handle<Button> battlePassBuyBtn;
  Template row;
  Handle<ScrollView> scrollBar;
  Handle<PopUpController> gemBuyPopup, battlepassBuyPopup;

  std::vector<Handle<BattlePassList>> myList;
  bool drawn = false;
  bool scrollB = false;
  int scrollNumber = 0;
};
