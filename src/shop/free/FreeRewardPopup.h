#pragma once
// The home page's free rewards: gold on a timer, a list of rewards for watched ads until the daily reset, and the offer
// of the right to skip the ads. The server says what is available; the popup only shows and asks.

#include <vector>

#include "engine/scene/Fields.h"

class Button;
class FreeRewardList;
class Text;

class FreeRewardPopup : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetInfo();  // from OV::Data::AdReward
  void SetTime();
  void SetFreeDisableBtn(bool b);

  void OnFreeRelease();
  void OnSkipAllAds();

 protected:
  void OnEnable() override;
  void OnFrame() override;

 private:
  void OnFreeReward(int err, const std::string& data);
  void RefreshHomeButton(bool isFree);

  Handle<Button> freeBtn;
  Handle<Text> timeTxt, remainTxt;
  Handle<Node> skipAdsBtn;
  std::vector<Handle<FreeRewardList>> rewardList;
  bool filled = false;
  bool claiming = false;
  int homeShowsFree = -1;  // what the home page's button was last told: -1 not yet, else 0 or 1
};
