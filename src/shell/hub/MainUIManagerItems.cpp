// The openers of the bag's popups.

#include "screens/bag/CharacterPopup.h"
#include "screens/bag/GearPopup.h"
#include "screens/bag/SelectSkin.h"
#include "shell/hub/MainUIManager.h"

// Open shows the popup before SetInfo fills it, and comes back empty if the lobby has none.
void MainUIManager::OpenPopupChar(int id, int deck) {
  if (const auto popup = Open<CharacterPopup>()) popup->SetInfo(id, deck);
}

void MainUIManager::OpenPopupClub(int id, int deck) {
  if (const auto popup = Open<ClubPopup>()) popup->SetInfo(id, deck);
}

void MainUIManager::OpenPopupBall(int id, int deck) {
  if (const auto popup = Open<BallPopup>()) popup->SetInfo(id, deck);
}

void MainUIManager::OpenSkinPage(const OV::Data::Character* info) {
  // Find shows nothing by itself, so a null info leaves the page as it was.
  if (const auto page = Find<SelectSkin>(); page && info) page->Open(*info);
}
