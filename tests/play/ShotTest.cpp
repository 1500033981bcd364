/*
 * Plays, drops and throws balls on small courses written as JSON, and checks where each ball ends
 * and whether it was holed. The remaining tests cover what surrounds a shot: the burst at the cup,
 * the accuracy gauge, the wind, the aiming arc and the guide hand. A course has to be built before
 * a ball is played on it, and anything that works over time is read only after frames or seconds
 * have been run. The gauge and the wind are plain functions of their arguments, so their tests go
 * without the course fixture.
 */
#include "engine/render/Particles.h"
#include "engine/ui/Line.h"
#include "play/CourseTest.h"
#include "play/director/GameManager.h"
#include "play/shot/AccuracyController.h"
#include "play/shot/GuideComponent.h"
#include "play/shot/ParabolicPointer.h"

namespace {

using Shot = CourseTest;
using Zone = AccuracyController::AccZone;

TEST_F(Shot, ReachesAsFarAsTheGuideToHolesSays) {
  Build("");
  const std::tuple<float, float, float> cases[] = {{45, 1400, 42}, {45, 2340, 105}, {15, 1964, 52}, {75, 1964, 36}};
  for (const auto& [elevation, power, rest] : cases) {
    // The played angle counts down from 360, so an elevation of 15 degrees goes in as 345 and one
    // of 45 as 315.
    EXPECT_NEAR(range->Play({360 - elevation, power}).ball.z, rest, 1) << elevation << " at " << power;
  }
}

TEST_F(Shot, EndsWhenTheBallDropsRestsOrFalls) {
  BuildBare(
      R"({ "template": "Green", "from": 30, "to": 60, "cup": 50 }, { "template": "Wall", "z": 34, "height": 4 })");
  // The wall stands at 34 on a green that starts at 30, so the first ball is caught on top of it.
  // Nothing lies under 20, so the second ends only at the out-of-bounds height.
  const Range::Outcome onWall = Drop(34), fallen = Drop(20);
  EXPECT_TRUE(onWall.ended && !onWall.holed);
  EXPECT_NEAR(onWall.ball.y, 5, 0.1);
  EXPECT_TRUE(fallen.ended && !fallen.holed);
  EXPECT_NEAR(fallen.ball.y, Ball::kOutOfBoundsY, 2);

  // Both throws start 5 short of the cup at 50 and differ only in speed.
  Throw({0, 1, 45}, {0, 0, 90});
  EXPECT_FALSE(range->Finish().holed);  // too fast to drop
  Throw({0, 1, 45}, {0, 0, 15});
  EXPECT_TRUE(range->Finish().holed);
}

// The burst from the cup, of the finest club, stays until its last spark has fallen and then takes itself away.
TEST_F(Shot, HoleInBurstRemovesItselfOnceItsLastSparkHasFallen) {
  Node* cup = Make("{}");
  Template::Load("HoleInEffect5").Instantiate(cup);
  NextFrames(30);
  int sparks = 0;
  for (const Particles* burst : cup->GetAllInChildren<Particles>()) sparks += burst->Count();
  EXPECT_GT(sparks, 0);
  NextFrames(120);
  // The loop below would pass without checking anything if the effect had already gone, so it must
  // still be here, with its bursts stopped. The 12 frames after that are enough for it to leave.
  ASSERT_EQ(cup->ChildCount(), 1);
  for (const Particles* burst : cup->GetAllInChildren<Particles>()) EXPECT_FALSE(burst->IsPlaying());
  NextFrames(12);
  EXPECT_EQ(cup->ChildCount(), 0);
}

// A shoot-out, and the lucky shot, which is one long shoot-out: the rest of the match is left out.
TEST_F(Shot, EndsOnAWallInAShootOutToo) {
  BuildBare(
      R"({ "template": "Green", "from": 30, "to": 60, "cup": 50 }, { "template": "Wall", "z": 34, "height": 4 })");
  Node* host = Make(R"({ "active": false })");
  GameManager::Instance = host->Add<GameManager>();
  GameManager::Instance->IsShootOut = true;
  GameManager::Instance->_GameStats = GameManager::GameState::Play;
  const Range::Outcome onWall = Drop(34);
  // The instance outlives the test, so it is cleared as soon as the ball has ended. Otherwise
  // later tests would find a manager that is still in a shoot-out.
  GameManager::Instance = {};
  EXPECT_TRUE(onWall.ended);
  EXPECT_NEAR(onWall.ball.y, 5, 0.1);
}

TEST_F(Shot, DoesNotEndAtTheTopOfALob) {
  Build("");
  // An angle of 270 is straight up. The ball all but stops at the top, and a shot that ended there
  // would leave it high in the air instead of at about 1.
  EXPECT_NEAR(range->Play({270, 2900}).ball.y, 1, 0.1);
}

// A needle exactly on a border belongs to the zone below it: 0.855 is still Worst and 0.8551 is
// already Wrong. The zones are not mirrored about 0.5, as 0.486 is Nice but 0.512 is Perfect.
TEST(AccuracyGauge, ZonesAreOpenBelowAndClosedAbove) {
  const std::pair<float, Zone> cases[] = {
      {0, Zone::Wrong},     {0.145f, Zone::Wrong}, {0.29f, Zone::Worst},    {0.437f, Zone::Bad}, {0.462f, Zone::Good},
      {0.486f, Zone::Nice}, {0.5f, Zone::Perfect}, {0.512f, Zone::Perfect}, {0.54f, Zone::Nice}, {0.563f, Zone::Good},
      {0.71f, Zone::Bad},   {0.855f, Zone::Worst}, {0.8551f, Zone::Wrong}};
  for (const auto& [needle, zone] : cases) EXPECT_EQ(AccuracyController::ZoneAt(needle), zone) << needle;
}

// A wind along the hole adds or takes its 50 of power. An upward one takes 3 from the angle, and
// 312 is a steeper launch than 315. A wind to the right changes neither.
TEST(Wind, ChangesPowerAlongTheHoleAndAngleAcrossIt) {
  const std::tuple<Vec3, float, float> cases[] = {
      {kForward, 315, 2050}, {-kForward, 315, 1950}, {kUp, 312, 2000}, {-kUp, 318, 2000}, {kRight, 315, 2000}};
  for (const auto& [direction, angle, power] : cases) {
    const ShotData shot = WithWind({315, 2000}, direction, {.power = 50, .angle = 3});
    EXPECT_EQ(std::pair(shot.angle, shot.power), std::pair(angle, power));
  }
}

TEST_F(Shot, APointerAimsAtMost45DegreesAndKnowsWhatItLandsOn) {
  Build(R"({ "template": "Wall", "z": 60 })");
  Node* node = Make(R"({ "position": [0, 1, 20], "rotation": [-70, 0, 0], "ParabolicPointer": { "PointCount": 60 } })");
  const ParabolicPointer& pointer = *node->Get<ParabolicPointer>();
  NextFrames();
  EXPECT_EQ(pointer.CurrentParabolaAngle, 45);
  EXPECT_EQ(pointer.TPointOnNavMesh, ParabolicPointer::Landing::Floor);
  EXPECT_NEAR(pointer.SelectedPoint.z, 31.1, 0.1);
  node->SetPosition({0, 1, 55});
  // The landing is worked out during a frame, so the move shows only after one. From 55 the same
  // arc, about 11 long, meets the wall at 60 before it can reach the floor.
  NextFrames();
  EXPECT_EQ(pointer.TPointOnNavMesh, ParabolicPointer::Landing::Other);
}

TEST_F(Shot, APointerAimedLowKeepsItsLaunchAndSamplesTheArcEvenly) {
  Build("");
  Node* node = Make(R"({ "position": [0, 30, 20], "rotation": [-20, 0, 0], "ParabolicPointer": { "PointCount": 8 } })");
  ParabolicPointer& pointer = *node->Get<ParabolicPointer>();
  Vec3 velocity = node->Rotation() * pointer.InitialVelocity, normalized{0};
  const Vec3 before = velocity;
  EXPECT_NEAR(pointer.ClampInitialVelocity(velocity, &normalized), 20, 1e-3);
  // Below the 45 degree limit the velocity that was passed in must come back unchanged, while the
  // unit direction is still filled in.
  EXPECT_EQ(velocity, before);
  EXPECT_NEAR(glm::length(normalized), 1, 1e-5);

  // High above the lawn, eight samples land nowhere: each is about the spacing on from the last.
  std::vector<Vec3> points;
  EXPECT_EQ(ParabolicPointer::CalculateParabolicCurve(node->Position(), velocity, kUp * -9.8f, 0.5f, 8, points,
                                                      LayerMask::All()),
            ParabolicPointer::Landing::None);
  // Eight samples make nine points, because the start is stored as well.
  ASSERT_EQ(points.size(), 9u);
  for (std::size_t i = 1; i < points.size(); ++i) EXPECT_NEAR(glm::distance(points[i], points[i - 1]), 0.5f, 0.02f);
  NextFrames();
  EXPECT_EQ(pointer.TPointOnNavMesh, ParabolicPointer::Landing::None);
  EXPECT_FALSE(pointer.ShouldDrawMarker);
  // With nothing hit, the selected point falls back to the far end of the arc and no marker is
  // drawn.
  EXPECT_EQ(pointer.SelectedPoint, pointer.ParabolaPoints.back());

  // No samples, or no spacing, is the start alone.
  for (const auto& [spacing, count] : {std::pair(0.5f, 0), std::pair(0.f, 5)}) {
    // The vector still holds the nine points from above, so this also shows that old points are
    // thrown away.
    EXPECT_EQ(
        ParabolicPointer::CalculateParabolicCurve(Vec3(1), velocity, kUp, spacing, count, points, LayerMask::All()),
        ParabolicPointer::Landing::None);
    EXPECT_EQ(points, std::vector{Vec3(1)});
  }
}

TEST_F(Shot, AGuideLeadsItsHandAlongThePathAndStartsOver) {
  Node* guide =
      Make(R"({ "active": false, "GuideComponent": { "_lineRenderer": ".", "_handTransfom": "Hand" }, "Line": {},
      "children": [ { "name": "Hand" }, { "name": "Guide_1", "Line": { "points": [[0, 0], [5, 1], [9, 2]] } } ] })");
  // There is a Guide_1 but no Guide_0, so starting guide 0 leaves the node inactive.
  guide->Get<GuideComponent>()->GuideStart(0);
  EXPECT_FALSE(guide->IsActive());
  guide->Get<GuideComponent>()->GuideStart(1);
  Loop::Run(0.27f);
  EXPECT_EQ(guide->Find("Hand")->AnchoredPosition(), Vec2(5, 1));
  // Once the path is done the drawn line is emptied, ready for the next round.
  Loop::Run(0.12f);
  EXPECT_TRUE(guide->Get<Line>()->points.empty());
}

}  // namespace
