#pragma once
// Celebrates a new account level and its reward, then hides itself.

#include "engine/scene/Node.h"

class Image;
class Text;

class LevelUpResultPanel : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetLevel(int level);

 protected:
  void OnEnable() override;

 private:
  Routine StartShow(int count, bool isGold);

  Handle<Text> LevelLabel, CoinPrizeLabel;
  Handle<Image> prizeIcon;
  Handle<Node> RootObj, coinPrizeObj;
  Handle<Node> coinObject, gemObject, coinIcon, gemIcon;  // what flies, and where to
};
