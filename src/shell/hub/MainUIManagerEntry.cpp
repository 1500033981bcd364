// The openers of the popups that pay for a match.

#include "shell/hub/MainUIManager.h"
#include "shop/entry/AdEntrance.h"

void MainUIManager::OpenPopupAdEntrance(ChapterList* chapterList) {
  if (const auto popup = Open<AdEntrance>()) popup->Init(chapterList);
}

void MainUIManager::OpenPopupStaminaPopup() { OpenPopup("StaminaPopup"); }

void MainUIManager::OpenPopupTicketPopup() { OpenPopup("TicketPopup"); }
