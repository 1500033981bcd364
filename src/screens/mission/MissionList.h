#pragma once
// One daily mission: its step, what it asks, its progress, its points and its gem or gold reward, with the claim.

#include "data/RewardType.h"
#include "engine/scene/Fields.h"

class Button;
class DaliyMission;
class Image;
class Text;

class MissionList : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetInfo(int id);
  void OnGetRewardRelease();

  int Id() const { return myId; }

 private:
  void RewardAnimation();

  Handle<Text> levelTxt, titleTxt, explainTxt, gaugeTxt, pointTxt, rewardTxt;
  Handle<Image> typeImg, gaugeImg, imgRewardTypeCoin, imgRewardTypeGem;
  Handle<Button> rewardButton;
  Handle<Node> checkImg, pObj;
  Handle<DaliyMission> missionPopup;

  int myId = 0;
  OV::Data::RewardType myType = OV::Data::RewardType::None;
};
