// The openers of the roulette, the tours and the championship.

#include "screens/tours/AddRewardPopup.h"
#include "shell/hub/MainUIManager.h"

void MainUIManager::OpenSpin(int, Action cb) { cb(); }

void MainUIManager::OpenPopupTourRewardPopup(const OV::Data::TourInfo* info) {
  if (const auto popup = info ? Open<AddRewardPopup>() : nullptr) popup->Init(*info);
}

void MainUIManager::OpenPopupChampionLastResult() { OpenPopup("ChampionshipLastResultPopup"); }

// It has no choice of its own to stay away, so it honours the starter pack's.
bool MainUIManager::OpenChampionshipPopup() {
  return OpenUnlessDismissed("ChampionshipPopup", "DONT_SHOW_STARTERPACK");
}
