#pragma once
// What the league's and the championship's last-season popups share: the place panel, or the note that there was no
// place, and which of the claim and close buttons is offered. Each popup fills its own prizes and makes its own claim.

#include "data/RewardType.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Sprite.h"

class LastResultPopup : public Component {
 public:
  void Describe(Fields& fields) override;

  static Sprite SetRewardSprite(OV::Data::RewardType type);  // the coin for gold, else the gem
  void SetGetButtonVisible(bool b);

 protected:
  // No place last season: nothing to claim, whatever the opener asked, and only the way out.
  void ShowNoResult();
  // A place: its panel, and the close button once the reward is taken.
  void ShowResult(bool rewardAcquired);

  Handle<Node> panelInfo, txtNoLastResult, getButton, xButton;
};
