#pragma once
// Last season's championship place and what it pays, with the claim. The home page's chain offers it until the reward
// is taken; it fills itself every time it is shown.

#include "screens/ranking/LastResultPopup.h"

class Image;
class Text;

class ChampionLastRankPopup : public LastResultPopup {
 public:
  void Describe(Fields& fields) override;

  void Open();
  void OnGet();
  void OnGetMyLastResultReward(int err, const std::string& data);

 protected:
  void OnEnable() override;

 private:
  void Fill();

  Handle<Node> gemRewardObj, ticketRewardObj, boxRewardObj, skinRewardObj, confirmButton;
  std::vector<Handle<Node>> ticketTypeObj;  // the magic chest's ticket, then the lucky shot's
  Handle<Text> leagueRankTxt, leagueGemRewardTxt, ticketRewardTxt;
  Handle<Image> boxImage;
  bool claiming = false;
};
