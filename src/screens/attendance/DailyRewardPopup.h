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
  void Give(int prize);
  static void Store(int gold);

  bool adPaid = false;  // by the ad that the player last chose to watch

  Handle<Text> titleLabel, getLabel, amountLabel;  // the gift's gold, as it stands when offered
  Handle<Button> getbtn, adsBTN;
  Handle<Node> boardObj, coinTarget;
  Template _randomgemEffect;
};

// Offers the gift once a match is over, when no shot clock runs any more and the result is on the screen. It sits on
// the gift's parent in the match scene, since the gift itself stays hidden until it is offered.
class DailyGiftAfterMatch : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;

 private:
  static constexpr float kAfterResultSeconds = 2.5f;  // the result panel comes 1.5 s after the last shot
  Routine OfferWhenOver();

  Handle<DailyRewardPopup> popup;
};
