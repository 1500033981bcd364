// The marker that follows the finger on the sling, and the tutorial's guides around it.
#include "engine/core/Random.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "foundation/qxJsonTable.h"
#include "play/shot/BasePlayer.h"
#include "play/ui/Display.h"
#include "play/ui/TutorialTipPopup.h"

using namespace Display;

namespace {

constexpr float kOverPull = 780, kOverPullShake = 5.5f;  // canvas units
constexpr int kStrokesBeforeSkip = 2;
constexpr float kPowerPop = 1.35f, kPowerPopSeconds = 0.2f;  // a new level swells the label and settles

bool IsGuided() { return Match().IsTutorial && Match().TutorialType == 0; }

Vec2 RandomInCircle(float radius) {
  const float angle = glm::radians(Random::Range(0.f, 360.f));
  return Vec2(std::cos(angle), std::sin(angle)) * radius * std::sqrt(Random::Value());
}

}  // namespace

void UIManager::ShowTouchIcon(bool on) { _touchBallCont->SetActive(on); }

// Each level that the pull reaches is called out, so that a new player sees how much more the sling holds.
void UIManager::ShowPowerLevel(int level) {
  if (level == std::exchange(shownPowerLevel, level)) return;
  powerLevelLabel->SetActive(level > 0);
  if (level <= 0) return;
  powerLevelLabel->SetText(Localized("Ingame_Lang", "POWER_LEVEL", level));
  ScaleIn(powerLevelLabel->node, kPowerPop, kPowerPopSeconds, EaseType::EaseOutBack);
}

void UIManager::ShowPullHint(PullHint hint, float seconds) {
  Stop(std::exchange(pullHintTimer, RoutineId::None));
  if (seconds > 0) pullHintTimer = After(seconds, [this] { ShowPullHint(PullHint::None); });
  const bool changed = hint != std::exchange(shownPullHint, hint);
  slingZone->SetActive(hint != PullHint::None);
  // The tutorial's hand already shows the way, with words of its own.
  const bool says = hint != PullHint::None && !_handGuideObj->IsActiveInScene();
  if (!says) return pullHint->SetActive(false);
  if (!changed && pullHint->IsActiveInScene()) return;
  pullHintLabel->SetText(Localized("Ingame_Lang", hint == PullHint::WrongWay ? "PULL_DOWN_LEFT" : "PULL_FURTHER"));
  ScaleIn(pullHint, kPowerPop, kPowerPopSeconds, EaseType::EaseOutBack);
}

void UIManager::TouchIconBegin() {
  _touchBallCont->node->SetPosition(_slingShotBoard->Position());
  if (IsGuided()) ShowHandGuide(false);
  tutorialTip->Hide();
}

void UIManager::TouchIconUpdate(int powerLevel) {
  const Vec2 centre(_slingShotBoard->Position());
  Vec2 point = Canvas::FromScreen(Input::Pointer());
  if (powerLevel > Match()._powerMaxLevel && point != centre) {
    point = centre + glm::normalize(point - centre) * kOverPull + RandomInCircle(kOverPullShake);
  }
  _touchBallCont->node->SetPosition(Vec3(point, 0));
}

void UIManager::TutoTouchIconUp(bool hasShot) {
  if (!IsGuided()) return;
  const int strokes = Match()._player->ShotCount;
  if (strokes == 0) ShowHandGuide(!hasShot);
  ShowTutoTextGuide(false);
  if (strokes > kStrokesBeforeSkip) ShowTutorialSkip(!hasShot);
}
