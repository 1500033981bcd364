// The openers of the popups that pay for a match.

#include "shell/hub/MainUIManager.h"

void MainUIManager::OpenPopupAdEntrance(ChapterList*) { OpenPopup("AdEntrancePopup"); }

void MainUIManager::OpenPopupStaminaPopup() { OpenPopup("StaminaPopup"); }

void MainUIManager::OpenPopupTicketPopup() { OpenPopup("TicketPopup"); }
