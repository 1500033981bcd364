// The openers of the bag's popups.

#include "shell/hub/MainUIManager.h"

void MainUIManager::OpenPopupChar(int, int) { OpenPopup("CharacterPopup"); }

void MainUIManager::OpenPopupClub(int, int) { OpenPopup("ClubPopup"); }

void MainUIManager::OpenPopupBall(int, int) { OpenPopup("BallPopup"); }

void MainUIManager::OpenSkinPage(const OV::Data::Character*) { selectSkinPage->SetActive(true); }
