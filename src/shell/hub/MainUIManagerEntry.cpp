// The openers of the popups that pay for a match.

#include "shell/hub/MainUIManager.h"
#include "shop/entry/AdEntrance.h"

void MainUIManager::OpenPopupAdEntrance(ChapterList* chapterList) { Open<AdEntrance>()->Init(chapterList); }

void MainUIManager::OpenPopupStaminaPopup() { OpenPopup("StaminaPopup"); }

void MainUIManager::OpenPopupTicketPopup() { OpenPopup("TicketPopup"); }
