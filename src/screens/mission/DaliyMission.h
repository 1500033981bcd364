#pragma once
// The day's missions with their progress and rewards, and the gauge of points towards the day's chest. A claimed
// mission's points fly to the gauge, which then counts up a point a frame; a full gauge opens the chest. The missions
// reset at the time the server names; the popup only counts down to it.

#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

class Button;
class Image;
class MissionList;
class Text;

class DaliyMission : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetPointMission();
  void DrawMissionList();
  void OnGetPointReward();

  // A row's claim animation calls these.
  void ResetMissionPoint();
  void ResetMissionList();
  void AnimationGetP(Vec2 from);

  const std::vector<Handle<MissionList>>& Rows() const { return myList; }

 protected:
  void OnEnable() override;
  void OnFrame() override;

 private:
  void ResetGaugeNumber(int n);
  void BobToolTip();

  Handle<Image> pointGaugeImg;
  Handle<Text> pointGaugeTxt, remainTimeTxt;
  Handle<Button> pointChest;
  Handle<Image> pointChestImg;
  Handle<Node> pointToolTip, listView, pToObj;
  Template row, pointToken;

  std::vector<Handle<MissionList>> myList;
  int myGaugeNum = 0;
  bool gaugeAniB = false;
};
