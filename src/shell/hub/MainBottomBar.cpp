/*
 * Keeps the lobby's bottom bar in step with the account: which buttons can be pressed, their
 * badges, and a hopping marker for the free chest. The marker's resting place is read once at
 * creation, and each later show or hide starts from it.
 */
#include "shell/hub/MainBottomBar.h"

#include "data/Account.h"
#include "data/AdReward.h"
#include "data/Items.h"
#include "data/Shop.h"
#include "engine/core/Format.h"
#include "engine/ui/Ui.h"
#include "shell/hub/MainBottomButton.h"

REGISTER_COMPONENT(MainBottomBar);

using namespace OV::Data;

namespace {

constexpr char kMarkerTween[] = "BottomFree";
constexpr int kMarkerHops = 3;
constexpr float kHopHeight = 40;  // canvas units
constexpr float kHopSeconds = 0.3f, kRestSeconds = 1;
constexpr float kLockedAlpha = 0.3f;

}  // namespace

void MainBottomBar::Describe(Fields& fields) {
  fields.FIELD(bottomButtonShop).FIELD(bottomButtonBag).FIELD(bottomButtonHome).FIELD(bottomButtonRank);
  fields.FIELD(bottomButtonSetting).FIELD(imgLockClan).FIELD(imgFreePop);
}

// Must be read before the first hop, since during the animation the marker's position is no longer
// its resting place.
void MainBottomBar::OnCreate() { markerPlace = imgFreePop->AnchoredPosition(); }

void MainBottomBar::Select(int page) { node->GetInChildren<ToggleGroup>()->Select(page); }

void MainBottomBar::Redraw() {
  const bool isLocked = Account::level < Account::unlockLevelClan;
  bottomButtonRank->interactable = true;
  bottomButtonSetting->interactable = !isLocked;
  bottomButtonSetting->node->GetInChildren<CanvasGroup>()->alpha = isLocked ? kLockedAlpha : 1;
  imgLockClan->SetActive(isLocked);
  imgLockClan->GetInChildren<Text>()->SetText(Format("Lv {0}", Account::unlockLevelClan));
  // The marker waits for the end of the tutorial, even if the chest is ready.
  ShowFreeMarker(Account::IsTutorialDone() && AdReward::freeBoxAvailable);
}

void MainBottomBar::UpdateBadges() {
  bottomButtonShop->node->Get<MainBottomButton>()->UpdateAlarm(OV::Data::Shop::CheckNewDailySpecial() ? 1 : 0);
  bottomButtonBag->node->Get<MainBottomButton>()->UpdateAlarm(
      CharacterList::GetNewItemCount() + GolfClubList::GetNewItemCount() + GolfBallList::GetNewItemCount());
}

void MainBottomBar::Unlock() {
  for (Toggle* button : {bottomButtonShop, bottomButtonHome, bottomButtonRank, bottomButtonSetting})
    button->interactable = true;
}

void MainBottomBar::ShowFreeMarker(bool show) {
  // A loop killed in mid-hop leaves the marker in the air, so its place is restored below even
  // when it is being hidden.
  Tween::KillId(kMarkerTween);
  imgFreePop->SetActive(show);
  imgFreePop->SetAnchoredPosition(markerPlace);
  if (!show) return;
  const Tween hops = Tween::Sequence(this).Id(kMarkerTween).Loop();
  // Each hop takes 0.6 seconds up and down, so three hops and the rest make a loop of 2.8 seconds.
  // Both moves aim at heights based on markerPlace, so no drift builds up.
  for (int hop = 0; hop < kMarkerHops; ++hop) {
    hops.Append(Tween::AnchoredMoveY(imgFreePop, markerPlace.y + kHopHeight, kHopSeconds));
    hops.Append(Tween::AnchoredMoveY(imgFreePop, markerPlace.y, kHopSeconds).Eased(Ease::InQuad));
  }
  hops.Wait(kRestSeconds);
}
