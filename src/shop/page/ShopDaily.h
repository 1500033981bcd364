#pragma once
// One daily special up close: the card, how many are left today, and the gem price. Buying adds the item's pieces,
// with an animation of its own and no reveal.

#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

class Button;
class Image;
class Pips;
class Text;

class ShopDaily : public Component {
 public:
  int itemIndex = 0;  // the shop's slot, 0 to 2
  int myId = 0;       // the item's id
  int myType = 0;     // its RewardType
  int myPrice = 0;    // gems

  void Describe(Fields& fields) override;
  void SetInfo(int index);
  void OnReleaseBuy();
  void AnimationGet();

 private:
  void OnBought(int err, const std::string& data);

  Handle<Text> nameTxt, levelTxt, gaugeTxt, countTxt, priceTxt;
  Handle<Image> thumImg, cardImg, gaugeImg;
  Handle<Pips> starPanel;
  Handle<Button> buyBtn;
  Handle<Node> minusLabel, purchaseFx;
  bool buying = false;
};
