/*
 * Switches a last-season popup between its place panel and its no-result note, and sets the claim
 * and close buttons to match.
 */
#include "screens/ranking/LastResultPopup.h"

void LastResultPopup::Describe(Fields& fields) {
  fields.FIELD(panelInfo).FIELD(txtNoLastResult).FIELD(getButton).FIELD(xButton);
}

Sprite LastResultPopup::SetRewardSprite(OV::Data::RewardType type) {
  return Sprite::Load(type == OV::Data::RewardType::Gold ? "Images/Icon_Coin" : "UI_NEW/icon/icon_gem_01");
}

// The buttons are opposites here: true offers the claim and hides the close button, false does the
// reverse.
void LastResultPopup::SetGetButtonVisible(bool b) {
  getButton->SetActive(b);
  xButton->SetActive(!b);
}

void LastResultPopup::ShowNoResult() {
  txtNoLastResult->SetActive(true);
  getButton->SetActive(false);
  xButton->SetActive(true);
  panelInfo->SetActive(false);
}

void LastResultPopup::ShowResult(bool rewardAcquired) {
  panelInfo->SetActive(true);
  txtNoLastResult->SetActive(false);
  xButton->SetActive(rewardAcquired);
}
