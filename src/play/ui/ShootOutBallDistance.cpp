/*
 * Writes a shoot-out ball's distance and keeps the label floating above that ball on the canvas.
 * The isPlayer field picks both the ball to follow and the height of the label.
 */
#include "play/ui/ShootOutBallDistance.h"

#include "play/shot/Ball.h"
#include "play/ui/Display.h"
#include "play/ui/WorldMarker.h"

using namespace Display;

REGISTER_COMPONENT(ShootOutBallDistance);

namespace {

// Canvas units. The two labels float at different heights, so that neither hides the other.
constexpr float kSideMargin = 250;
constexpr float kPlayerRise = 200, kRivalRise = 400;

}  // namespace

void ShootOutBallDistance::Describe(Fields& fields) { fields.FIELD(DistanceLabel).FIELD(isPlayer); }

void ShootOutBallDistance::ShowUIUpdate(float yards, const Node* canvas) {
  DistanceLabel->SetText(Format("{0:F2}", yards));
  const Ball* ball = isPlayer ? Match()._playerBall : Match()._rivalBall;
  const std::optional<Vec2> point = WorldMarker::CanvasPointOf(ball->node->Position());
  // The text is already updated here; only the move is skipped when play has stopped or the ball
  // has no canvas point.
  if (!IsPlaying() || !point) return;
  // A canvas 1080 wide gives a reach of 290, so a ball at x 400 has its label held at 290. The
  // clamp needs a canvas at least 500 wide.
  const float reach = canvas->Size().x / 2 - kSideMargin;
  node->SetPosition({std::clamp(point->x, -reach, reach), point->y + (isPlayer ? kPlayerRise : kRivalRise), 0});
}
