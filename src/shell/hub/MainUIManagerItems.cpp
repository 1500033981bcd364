// The openers of the bag's popups.

#include "screens/bag/CharacterPopup.h"
#include "screens/bag/GearPopup.h"
#include "screens/bag/SelectSkin.h"
#include "shell/hub/MainUIManager.h"

void MainUIManager::OpenPopupChar(int id, int deck) { Open<CharacterPopup>()->SetInfo(id, deck); }

void MainUIManager::OpenPopupClub(int id, int deck) { Open<ClubPopup>()->SetInfo(id, deck); }

void MainUIManager::OpenPopupBall(int id, int deck) { Open<BallPopup>()->SetInfo(id, deck); }

void MainUIManager::OpenSkinPage(const OV::Data::Character* info) {
  if (info) Find<SelectSkin>()->Open(*info);
}
