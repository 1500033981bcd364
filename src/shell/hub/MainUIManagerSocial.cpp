// The openers of the profile, the rankings, the inbox and the login rewards.

#include "shell/hub/MainUIManager.h"

void MainUIManager::OpenPopupLastLank(bool) { OpenPopup("LastRankPopup"); }

void MainUIManager::OpenPopupLastRankingReward() { OpenPopup("LastRankPopup"); }

void MainUIManager::OpenPopupLanguage() { OpenPopup("LanguagePopup"); }

void MainUIManager::OpenPopupChangeThum() { OpenPopup("ChangeThumPopup"); }

void MainUIManager::OpenPopupChangeNick() { OpenPopup("ChangeNickPopup"); }

void MainUIManager::OpenPopupRankingUserInfo() { OpenPopup("RankingUserInfoPopup"); }

void MainUIManager::OpenPopupLoginReward() { OpenPopup("LoginRewardPopup"); }

void MainUIManager::OpenPopupLoginRewardSelect(int) { OpenPopup("LoginRewardSelectPopup"); }

void MainUIManager::OpenPopupGiftBox(int) { OpenPopup("GiftBoxPopup"); }
