#pragma once
// What a lucky-shot ball has won: the prize of the target that it stopped on. The server has granted it already; the
// confirmation sends it flying to the top of the screen and plays the next ball.

#include <array>

#include "data/Luckyshot.h"
#include "engine/scene/Node.h"
#include "engine/ui/Sprite.h"

class Animator;
class Image;
class Text;

class LuckyShotRewardPopup : public Component {
 public:
  void Describe(Fields& fields) override;

  void Open(int type);  // the target's number, from 1
  void Confirm();

  const OV::Data::LuckyshotReward& CurrentReward() const { return currentReward; }

 private:
  void SetReward(const OV::Data::LuckyshotReward& reward);
  Routine RewarShow();

  Handle<Node> popupObj, resourceObj, boxRewardText;
  Handle<Image> resourceIcon, boxObj;
  Handle<Text> resourceCountLabel;
  std::array<Sprite, 2> sprites;  // gems, gold
  Handle<Animator> panimation;
  Handle<Node> flowerObj, luckyshotFXCameraZoneObj, fxShineObj1, fxShinespake, fxShineObj2;
  Handle<Node> coin, gem, topUI;  // hidden templates of the flying pieces, and where they fly

  OV::Data::LuckyshotReward currentReward;
  bool confirmed = false;  // a second tap must not send the prize twice
};
