#pragma once
// The day's gold gift of the match: once a day, from the second day on, a board slides in with the gift, which the
// player takes as it is or tripled by watching an ad. What it has given is kept only on this device.

#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

class Button;
class Text;

class DailyRewardPopup : public Component {
 public:
  int prise = 1000;  // gold

  void Describe(Fields& fields) override;

  void Open();
  void GetOnClick();
  void AdsOnClick();
  Routine ShowBonusCoinReady(int currentcoin, int prize, int addcoin);

 protected:
  void OnStart() override;

 private:
  void SetButtons(bool usable);

  Handle<Text> titleLabel, getLabel;
  Handle<Button> getbtn, adsBTN;
  Handle<Node> boardObj, coinTarget;
  Template _randomgemEffect;
};
