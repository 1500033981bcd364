/*
 * Plays the gold banner as a timed routine. Open restarts the banner, hides its titles, stores the
 * amounts and starts one of two sequences: a world ship stage shows a single title, while other
 * matches show the bonus for being first, if it was earned, and then the one for the hole. Both
 * end by shrinking the banner and switching it off.
 */
#include "play/ui/HoleInBonus.h"

#include "play/ui/Display.h"

using namespace Display;

REGISTER_COMPONENT(HoleInBonus);

namespace {

constexpr float kMoveSeconds = 0.2f;
constexpr float kGoneSeconds = 0.3f;  // from the start of the shrink to the banner's hiding

}  // namespace

void HoleInBonus::Describe(Fields& fields) {
  fields.FIELD(firstTitle).FIELD(holeClearTitle).FIELD(holeIn).FIELD(coinLabel);
}

void HoleInBonus::Open(bool isFirst, int firstAmount, int clearAmount) {
  Restart(node);
  for (Node* title : {firstTitle, holeClearTitle, holeIn}) title->SetActive(false);
  isfirst = isFirst;
  firstcost = firstAmount;
  clearcost = clearAmount;
  Start(Match().IsWorldShipStage ? TourStep() : Step());
}

void HoleInBonus::Enter(Node* title, int amount) {
  title->SetActive(true);
  // Step scales the label by itself, so it goes back to full size here before the whole banner
  // grows from nothing.
  coinLabel->node->SetLocalScale(1);
  coinLabel->SetText(Format("+{0}", amount));
  ScaleIn(node, 0, kMoveSeconds);
  GameSoundController::PlayEffect("uicoin");
}

Routine HoleInBonus::Step() {
  Enter(isfirst ? firstTitle : holeClearTitle, isfirst ? firstcost : clearcost);
  // With amounts of 50 and 100, the first player in sees +50 and then +100, for 1.5 seconds each;
  // the other case shows +100 alone for 2.
  co_await Seconds(isfirst ? 1.5f : 2);
  if (isfirst) {
    SlideAway(firstTitle, kOffStage, 0.1f);
    SlideIn(holeClearTitle, -kOffStage, 0, kMoveSeconds);
    coinLabel->SetText(Format("+{0}", clearcost));
    ScaleIn(coinLabel->node, 0, kMoveSeconds);
    GameSoundController::PlayEffect("uicoin");
    co_await Seconds(1.5f);
  }
  Shrink();
  co_await Seconds(kGoneSeconds);
  SetActive(false);
}

Routine HoleInBonus::TourStep() {
  // The amount is taken from firstcost whatever isfirst says, so on this stage the caller passes
  // the gold there.
  Enter(holeIn, firstcost);
  co_await Seconds(2);
  Shrink();
  co_await Seconds(kGoneSeconds);
  SetActive(false);
}

// Hiding is left to the routines, which wait 0.3 seconds against the 0.2 of this tween, so the
// banner has shrunk to nothing before it goes off.
void HoleInBonus::Shrink() {
  TweenManager::GetSharedInstance()->RemoveEaseStop(node);
  TweenManager::GetSharedInstance()->ScaleEase(node, EaseType::Linear, Vec3(0), kMoveSeconds);
}
