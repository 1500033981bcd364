#pragma once
// Last season's league, country and world places with what each pays, and the claim. It fills itself the first time it
// is shown in a lobby visit; later showings only change which of the claim and close buttons is offered.

#include "screens/ranking/LastResultPopup.h"

class Image;
class Text;

class LastRankPopup : public LastResultPopup {
 public:
  void Describe(Fields& fields) override;

  void OnGet();
  void OnGetMyLastResultReward(int err, const std::string& data);

 protected:
  void OnEnable() override;

 private:
  void Fill();

  Handle<Text> leagueRankTxt, leaguePrizeTxt, localRankTxt, localPrizeTxt, WorldRankTxt, WorldPrizeTxt;
  Handle<Image> leagueTypeImg, localTypeImg, WorldTypeImg;
  bool filled = false;
};
