// The openers of the roulette, the tours and the championship.

#include "shell/hub/MainUIManager.h"

void MainUIManager::OpenSpin(int, Action) { spinPage->SetActive(true); }

void MainUIManager::OpenPopupTourRewardPopup(const OV::Data::TourInfo*) { OpenPopup("TourRewardPopup"); }

void MainUIManager::OpenPopupChampionLastResult() { OpenPopup("ChampionshipLastResultPopup"); }

// It has no choice of its own to stay away, so it honours the starter pack's.
bool MainUIManager::OpenChampionshipPopup() {
  return OpenUnlessDismissed("ChampionshipPopup", "DONT_SHOW_STARTERPACK");
}
