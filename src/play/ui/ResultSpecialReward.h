#pragma once
// The card and the gold that a number of tours played has earned.

#include "engine/scene/Node.h"

class Image;
class Text;

class ResultSpecialReward : public Component {
 public:
  void Describe(Fields& fields) override;

  void Open();
  void TaptoContinue();

 private:
  Handle<Node> topObj, centerObj, tapToContinueObj;
  Handle<Image> CardSprites;
  Handle<Text> description, cardCountLabel, cardTitleLabel, coinCountLabel;
};
