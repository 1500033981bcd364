// The openers of the profile, the rankings, the inbox and the login rewards.

#include "shell/hub/MainUIManager.h"

#include "data/LoginReward.h"
#include "screens/attendance/LoginRewardSelect.h"
#include "screens/mail/GiftBox.h"
#include "screens/ranking/LastRankPopup.h"

// The claim is offered, or only the results shown with a close button, as the caller says.
void MainUIManager::OpenPopupLastLank(bool getBtnB) {
  if (const Handle<LastRankPopup> popup = Open<LastRankPopup>()) popup->SetGetButtonVisible(getBtnB);
}

void MainUIManager::OpenPopupLastRankingReward() { OpenPopup("LastRankPopup"); }

void MainUIManager::OpenPopupLanguage() { OpenPopup("LanguagePopup"); }

void MainUIManager::OpenPopupChangeThum() { OpenPopup("ChangeThumPopup"); }

void MainUIManager::OpenPopupChangeNick() { OpenPopup("ChangeNickPopup"); }

void MainUIManager::OpenPopupRankingUserInfo() { OpenPopup("RankingUserInfoPopup"); }

void MainUIManager::OpenPopupLoginReward() { OpenPopup("LoginRewardPopup"); }

// Only for a set that the server has listed.
void MainUIManager::OpenPopupLoginRewardSelect(int index) {
  const Handle<LoginRewardSelect> popup = Find<LoginRewardSelect>();
  if (!popup) return WarnOfNoPopup("LoginRewardSelect");
  if (index < 0 || index >= std::ssize(OV::Data::LoginReward::table)) return;
  popup->index = index;
  OpenPopup(popup->node);
}

void MainUIManager::OpenPopupGiftBox(int tab) {
  if (const Handle<GiftBox> popup = Open<GiftBox>()) popup->SetTab(tab);
}

bool MainUIManager::OpenPopupAttendance() { return OpenPopup("AttendanceRewardPopup"); }
