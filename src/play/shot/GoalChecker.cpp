/*
 * Ends a golfer's stroke when a ball enters the cup's trigger, and on request flashes the cup's
 * material or clears rubble. Balls without a golfer are ignored, and a rival's cup stops after the
 * effect.
 */
#include "play/shot/GoalChecker.h"

#include "play/course/LuckyShotTrackItem.h"
#include "play/course/MagneticUse.h"
#include "play/shot/Ball.h"
#include "play/shot/BasePlayer.h"
#include "play/shot/GolfBar.h"

REGISTER_COMPONENT(GoalChecker);

namespace {

constexpr int kFlashes = 11;
constexpr float kFlashSeconds = 0.1f;

}  // namespace

void GoalChecker::Describe(Fields& fields) {
  fields.FIELD(_holeInFX).FIELD(IsRivalGoal).FIELD(_radius).FIELD(_layermask);
  fields.FIELD(isBonus).FIELD(_chmat).FIELD(changeColor).FIELD(originColor);
  fields.OPTIONAL_FIELD(magneticObject).FIELD(luckyShotTrackItems);
}

void GoalChecker::OnTriggerEnter(const Contact& contact) {
  Ball* ball = Ball::Of(contact);
  if (!ball || !ball->basePlayer) return;
  BasePlayer& golfer = *ball->basePlayer;
  // SetEnabled(false) below keeps the effect from showing again until the component is enabled
  // once more.
  if (IsEnabled() && !_holeInFX.empty()) {
    const int club = golfer.golfsticks ? golfer.golfsticks->index : 0;
    // A club past the list takes the last effect: with three effects, club 7 uses index 2.
    _holeInFX[std::clamp(club, 0, static_cast<int>(_holeInFX.size()) - 1)].Instantiate(node);
  }
  SetEnabled(false);
  if (IsRivalGoal) return;
  if (ball->IsSuperBall) {  // the extra balls vanish with the shot's end, and the camera is on the golfer's own
    golfer._ballscript->node->SetPosition(ball->node->Position());
    golfer._ballscript->ClearTrail();
  }
  golfer.BallMoveEnd(true);
}

void GoalChecker::WallClear() { BallStartWallClear(node->Position()); }

void GoalChecker::BallStartWallClear(Vec3 pos) {
  for (Collider* rubble : PhysicsWorld::Main().OverlapSphere(pos, _radius, _layermask)) rubble->node->Destroy();
}

void GoalChecker::ShowEffect() {
  if (_chmat) Start(Flash());
}

Routine GoalChecker::Flash() {
  for (int i = 0; i < kFlashes; ++i) {
    // Even steps show changeColor, and the last step, 10, is even, so the original colour must be
    // put back after the loop.
    _chmat->color = i % 2 == 0 ? changeColor : originColor;
    co_await Seconds(kFlashSeconds);
  }
  _chmat->color = originColor;
}

void GoalChecker::OnDestroy() {
  // A flash cut short would otherwise leave changeColor in the material.
  if (isBonus && _chmat) _chmat->color = originColor;
}
