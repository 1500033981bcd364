// The openers of the roulette, the tours and the championship.

#include "screens/spin/Spin.h"
#include "screens/tours/AddRewardPopup.h"
#include "shell/hub/MainUIManager.h"

// A lobby without the roulette page lets whatever waits for a spin go on at once.
void MainUIManager::OpenSpin(int spinKind, Action cb) {
  const Handle<Spin> spin = spinPage->GetInChildren<Spin>(true);
  if (!spin) {
    if (cb) cb();
    return;
  }
  spinPage->SetActive(true);
  spin->SetInfo(spinKind, std::move(cb));
}

void MainUIManager::OpenPopupTourRewardPopup(const OV::Data::TourInfo* info) {
  if (const auto popup = info ? Open<AddRewardPopup>() : nullptr) popup->Init(*info);
}

void MainUIManager::OpenPopupChampionLastResult() { OpenPopup("ChampionshipLastResultPopup"); }

// It has no choice of its own to stay away, so it honours the starter pack's.
bool MainUIManager::OpenChampionshipPopup() {
  return OpenUnlessDismissed("ChampionshipPopup", "DONT_SHOW_STARTERPACK");
}
