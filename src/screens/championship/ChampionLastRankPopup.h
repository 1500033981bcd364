#pragma once
// Last season's championship place and what it pays, with the claim. The home page's chain offers it until the reward
// is taken; it fills itself every time it is shown.

#include "data/RewardType.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Sprite.h"

class Button;
class Image;
class Text;

class ChampionLastRankPopup : public Component {
 public:
  void Describe(Fields& fields) override;

  static Sprite SetRewardSprite(OV::Data::RewardType type);
  void SetGetButtonVisible(bool b);
  void Open();
  void OnGet();
  void OnGetMyLastResultReward(int err, const std::string& data);

 protected:
  void OnEnable() override;

 private:
  void Fill();

  Handle<Node> panelInfo, gemRewardObj, ticketRewardObj, boxRewardObj, skinRewardObj, txtNoLastResult;
  Handle<Node> getButton, confirmButton, xButton;
  std::vector<Handle<Node>> ticketTypeObj;  // the magic chest's ticket, then the lucky shot's
  Handle<Text> leagueRankTxt, leagueGemRewardTxt, ticketRewardTxt;
  Handle<Image> boxImage;
  bool claiming = false;
};
