/*
 * Builds small holes, throws or drops a ball on them and checks what it set off, where it came to
 * rest and how the pieces stand afterwards; the wind test alone needs no hole. Distances run along
 * z, with the cup at 190 on the usual lawn. A Build replaces the hole that stood before, so
 * references to its pieces must be fetched again. A test waits before a throw where a piece needs
 * time to move or settle.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/render/Mesh.h"
#include "play/CourseTest.h"
#include "play/course/Car.h"
#include "play/course/GimmickWall.h"
#include "play/course/MagneticUse.h"
#include "play/course/MoveGimmick.h"
#include "play/course/Pickups.h"
#include "play/course/Rhythm.h"
#include "play/course/SencerItem.h"
#include "play/course/SwitchConectGimmick.h"
#include "play/course/SwitchGimmick.h"
#include "play/course/WindArea.h"
#include "play/shot/ParabolicPointer.h"

namespace {

using Common::GimmickType;
using testing::ElementsAre;
using testing::HasSubstr;
using Pieces = CourseTest;

TEST_F(Pieces, AResettingSwitchHoldsItsGateOpenForOneMoreStroke) {
  Build(R"({ "template": "PushSwitch", "z": 30, "resets": true, "opens": ["#Gate", "#Lift"] },
           { "name": "Gate", "template": "Gate", "z": 60 },
           { "name": "Lift", "template": "Shifter", "z": 120, "y": 5, "up": 10 })");
  // The second of waiting lets the gate finish moving. The ball starts at 52, so it rests beyond
  // 60 only if the gate there let it by.
  const auto rollsThrough = [this] {
    range->Wait(1);
    Throw({0, 1, 52}, {0, 0, 40});
    return range->Finish().ball.z > 60;
  };
  EXPECT_FALSE(rollsThrough());
  for (int round = 0; round < 2; ++round) {
    // The drop on the switch is one stroke and the roll after it the next; at the one after that
    // the gate is shut again.
    EXPECT_THAT(Drop(30).setOff, ElementsAre(GimmickType::SwitchGimmick));
    EXPECT_TRUE(rollsThrough());
    EXPECT_FALSE(rollsThrough());
    EXPECT_EQ(Piece("Lift")->LocalPosition(), Vec3(0, 15, 120));  // it went once, and stays
  }
}

TEST_F(Pieces, ASensorIgnoresAPassingBallAndCatchesASlowOne) {
  Build(R"({ "template": "SensorPad", "z": 40, "opens": ["#Bridge"] },
           { "name": "Bridge", "template": "Hinge", "z": 120, "y": 20 })");
  // At a speed of 60 the ball crosses the pad without setting it off. Dropped at 42 it does, and a
  // second drop there sets off nothing more.
  Throw({0, 1, 30}, {0, 0, 60});
  EXPECT_THAT(range->Finish().setOff, ElementsAre());
  EXPECT_THAT(Drop(42).setOff, ElementsAre(GimmickType::Senser));
  EXPECT_NEAR(Piece("Bridge")->Forward().z, 1, 1e-3);
  EXPECT_THAT(Drop(42).setOff, ElementsAre());
}

TEST_F(Pieces, ASteelBallTopplesDominoesOntoASwitch) {
  Build(R"({ "template": "SteelBall", "z": 32 }, { "template": "Dominoes", "z": 42 },
           { "template": "PushSwitch", "z": 68, "opens": ["#Gate"] }, { "name": "Gate", "template": "Gate", "z": 90 })");
  // The check after three seconds shows that the dominoes do not press the switch by themselves,
  // before the steel ball is hit.
  range->Wait(3);
  ASSERT_FALSE(The<SwitchGimmick>()->ison);
  Throw({0, 3, 26}, {0, 0, 35});
  EXPECT_THAT(range->Finish().setOff, testing::Contains(GimmickType::SteelBall));
  range->Wait(2);
  EXPECT_TRUE(The<SwitchGimmick>()->ison);
  EXPECT_FALSE(range->Golfer().switchGimmick);
}

TEST_F(Pieces, ABrickWallStopsOneBallAndThenLeavesTheWayFree) {
  Build(R"({ "template": "BrickWall", "z": 40 })");
  Throw({0, 5, 34}, {0, 0, 40});
  const Range::Outcome first = range->Finish();
  EXPECT_THAT(first.setOff, ElementsAre(GimmickType::Wall));
  EXPECT_LT(first.ball.z, 40);
  range->Wait(4);
  EXPECT_FALSE(The<GimmickWall>());
  Throw({0, 1, 34}, {0, 0, 60});
  EXPECT_GT(range->Finish().ball.z, 52);
}

TEST_F(Pieces, ACarRollsOnlyWhenHitFromBehindAndStopsShortOfAWall) {
  Build(R"({ "template": "ToyCar", "z": 40, "push": 0.5 }, { "template": "Wall", "z": 72 })");
  const Node* car = The<Car>()->node;
  EXPECT_THAT(Drop(40).setOff, ElementsAre());
  Throw({0, 4, 33}, {0, 0, 30});
  EXPECT_THAT(range->Finish().setOff, ElementsAre(GimmickType::Car));
  range->Wait(2);
  // 40 plus half of the 30 that the ball came with makes 55. Half of the next 50 would carry the
  // car on to 80, so the wall at 72 has to stop it, near 65.5.
  EXPECT_NEAR(car->Position().z, 55, 0.5);
  Throw({0, 4, 48}, {0, 0, 50});
  range->Finish();
  EXPECT_NEAR(car->Position().z, 65.5, 0.8);
}

TEST_F(Pieces, APortalSendsEveryBallOutAlike) {
  Build(R"({ "template": "Portal", "z": 30, "y": 10, "toZ": 80, "toY": 20, "aim": 45, "speed": 20 })");
  std::vector<float> rests;
  // A slow and a fast ball must rest within 0.01 of each other, so nothing of the speed they came
  // with may survive the portal.
  for (const float speed : {25.f, 110.f}) {
    Throw({0, 11, 24}, {0, 0, speed});
    const Range::Outcome outcome = range->Finish();
    EXPECT_THAT(outcome.setOff, ElementsAre(GimmickType::Portal));
    rests.push_back(outcome.ball.z);
  }
  EXPECT_GT(rests[0], 100);
  EXPECT_NEAR(rests[0], rests[1], 0.01);
}

// The exit's arc is drawn from the start, and the ball comes down where it ends: on the turf, or at a wall in its way.
// A coin on the way is no landing: the ball takes it and flies on.
TEST_F(Pieces, APortalsArcShowsWhereTheExitThrowsTheBall) {
  struct Case {
    std::string piece;
    float wallZ;  // 0 for none
  };
  for (const auto& [piece, wallZ] : std::vector<Case>{{"", 0},
                                                      {R"(, { "template": "GoldCoin", "z": 64, "y": 20 })", 0},
                                                      {R"(, { "template": "Wall", "z": 72, "height": 40 })", 72}}) {
    Build(R"({ "template": "Portal", "z": 30, "y": 10, "toZ": 60, "toY": 20, "aim": 10, "speed": 20 })" + piece);
    const ParabolicPointer& arc = *The<ParabolicPointer>();
    NextFrames();
    ASSERT_TRUE(arc.ShouldDrawMarker) << piece;
    const Mesh* ribbon = arc.node->Find("Parabolic Pointer")->Get<Mesh>();
    EXPECT_TRUE(ribbon->IsEnabled());
    EXPECT_EQ(ribbon->GetMaterial(), Material::Load(wallZ ? "AimArcStrike" : "AimArc")) << piece;
    EXPECT_EQ(arc.TPointOnNavMesh, wallZ ? ParabolicPointer::Landing::Other : ParabolicPointer::Landing::Floor)
        << piece;

    Throw({0, 11, 24}, {0, 0, 25});
    Vec3 came{0};
    // The position stays zero until the ball has landed, and fails the checks below if it does not
    // within 300 frames. Past 61 the ball is out of the exit at 60; it has landed beyond 69.5 when
    // the wall stands at 72, or below a height of 1.5 on the turf.
    for (int frame = 0; frame < 300 && came.z == 0; ++frame) {
      NextFrames();
      const Vec3 ball = TheBall().node->Position();
      if (ball.z > 61 && (wallZ ? ball.z > wallZ - 2.5f : ball.y < 1.5f)) came = ball;
    }
    EXPECT_NEAR(came.z, arc.SelectedPoint.z, 2) << piece;
    EXPECT_NEAR(came.y, arc.SelectedPoint.y, 2) << piece;
    range.reset();
  }
}

// Thrown straight down, the arc is still a ribbon of its full width, down to the turf.
TEST_F(Pieces, APortalThatDropsTheBallShowsItsFall) {
  Build(R"({ "template": "Portal", "z": 30, "y": 10, "toZ": 60, "toY": 20, "aim": -90, "speed": 4 })");
  const ParabolicPointer& arc = *The<ParabolicPointer>();
  NextFrames();
  ASSERT_EQ(arc.TPointOnNavMesh, ParabolicPointer::Landing::Floor);
  EXPECT_NEAR(arc.SelectedPoint.z, 60, 0.01);
  const Mesh* ribbon = arc.node->Find("Parabolic Pointer")->Get<Mesh>();
  ASSERT_TRUE(ribbon->IsEnabled());
  const std::vector<MeshVertex>& corners = ribbon->GetGeometry()->Data().vertices;
  ASSERT_EQ(corners.size(), 2 * arc.ParabolaPoints.size());
  // Each point of the arc has two corners, one for each edge. A width taken from the arc's level
  // heading would vanish when it falls straight down, so each pair is measured in world space.
  for (std::size_t i = 0; i < corners.size(); i += 2) {
    EXPECT_NEAR(glm::distance(arc.node->ToWorld(corners[i].position), arc.node->ToWorld(corners[i + 1].position)), 1.8,
                0.01);
  }

  // Every frame lays the ribbon out again, scrolled on, in the geometry that it already has.
  const GeometryRef geometry = ribbon->GetGeometry();
  const std::size_t serial = geometry->Serial();
  const float scroll = corners[0].uv.y;
  NextFrames();
  EXPECT_EQ(ribbon->GetGeometry(), geometry);
  EXPECT_NE(geometry->Serial(), serial);
  EXPECT_NE(geometry->Data().vertices[0].uv.y, scroll);
}

TEST_F(Pieces, ABalloonDropsTheBallUnlessItIsIgnored) {
  for (const bool ignored : {false, true}) {
    Build(R"({ "template": "Balloon", "z": 40, "y": 18 }, { "template": "GoldCoin", "z": 33, "y": 18 })");
    TheBall().IsBallonIgnore = ignored;
    Throw({0, 18, 30}, {0, 0, 40});
    const Range::Outcome outcome = range->Finish();
    EXPECT_THAT(outcome.setOff, ElementsAre(GimmickType::Ballon));
    // The balloon at 40 is set off and the coin at 33 taken in both rounds, so the resting place
    // tells them apart: past 42 only when the balloon is ignored.
    EXPECT_EQ(outcome.ball.z > 42, ignored);
    EXPECT_FALSE(The<Pickup>());
  }
}

// A coin and a balloon are heard as the player's ball takes them; the magnet and the ring are only seen to burst.
TEST_F(Pieces, OnlyTheCoinAndTheBalloonAreHeardWhenTaken) {
  const struct {
    const char* piece;
    std::vector<std::string> heard;
  } cases[] = {{"GoldCoin", {"coin"}}, {"Balloon", {"ballon"}}, {"MagnetPickup", {}}, {"SuperRing", {}}};
  // The match's list, with a clip for each sound that a piece could make, so that a sound played would be heard.
  Make(R"({"GameSoundController": {"soundDatas": [{"keyname": "coin", "audioClip": "coin"},
                                                    {"keyname": "ballon", "audioClip": "ballon"},
                                                    {"keyname": "magnet", "audioClip": "portal"},
                                                    {"keyname": "star", "audioClip": "star"}]}})");
  for (const auto& [piece, heard] : cases) {
    Build(fmt::format(R"({{ "template": "{}", "z": 40, "y": 18 }})", piece));
    TheBall().IsPlayerBall = true;
    std::vector<std::string> played;
    Audio::EffectPlayed().Connect([&played](const std::string& key, float) {
      if (key != "ballfloor") played.push_back(key);
    });
    Throw({0, 18, 30}, {0, 0, 40});
    range->Finish();
    // The handler holds a reference to the list of this round, so it is taken off before that list
    // ends.
    Audio::EffectPlayed().Clear();
    EXPECT_EQ(played, heard) << piece;
    EXPECT_FALSE(The<Pickup>() && The<Pickup>()->IsEnabled()) << piece << " is still to be taken";
  }
}

TEST_F(Pieces, TheMagnetPullsANearMissInAndAlwaysRegainsItsSize) {
  Build("");
  // Without the magnet a ball dropped 8 short of the cup stays out, which gives the same drop its
  // meaning further down.
  EXPECT_FALSE(Drop(182).holed);
  MagneticUse& magnet = *The<MagneticUse>();
  // The item's own sound is its use; the magnet over the cup, the player's or the rival's, comes up silently.
  std::vector<std::string> played;
  Audio::EffectPlayed().Connect([&played](const std::string& key, float) { played.push_back(key); });
  // The magnet is shown again 0.1 s after it was hidden, then after a full second, so it has to
  // grow back both from a hide just begun and from one long past.
  for (const float hidden : {0.1f, 1.f}) {
    magnet.Show(1);
    range->Wait(0.5f);
    magnet.Hide();
    range->Wait(hidden);
    magnet.Show(1);
    range->Wait(1);
    EXPECT_TRUE(magnet.IsActive());
    EXPECT_NEAR(magnet.node->LocalScale().x, 1, 1e-4);
  }
  Audio::EffectPlayed().Clear();
  EXPECT_THAT(played, testing::Not(testing::Contains("magnet")));
  EXPECT_TRUE(Drop(182).holed);
  // A smaller magnet shown after the big one does not take its reach of 22 away.
  magnet.Show(MagneticUse::kBigMagnet);
  magnet.Show(1);
  EXPECT_EQ(magnet.radius, 22);
}

TEST_F(Pieces, AShuttleTakesOverTheStateOfItsTwinButNoDamagedOne) {
  Build(R"({ "name": "Lift", "template": "Shuttle", "z": 40, "y": 5, "up": 10, "speed": 10, "pause": 1 })");
  // 10 up at a speed of 10 takes 1 s and the pause another, so at 1.5 s the shuttle stands in the
  // middle of its pause at the top.
  range->Wait(1.5f);
  const std::string sent = The<MoveGimmick>()->GetPvPMoveData();
  EXPECT_THAT(sent,
              testing::StartsWith(R"({"name":"Lift", "direction":"False", "location":"True", "positionx":"0", )"));
  EXPECT_THAT(sent, testing::EndsWith(R"(, "isdelay":"True"})"));
  range->Wait(0.8f);
  const Vec3 later = Piece("Carriage")->Position();

  range->Open();
  range->Wait(1.2f);
  MoveGimmick& twin = *The<MoveGimmick>();
  twin.SetPvPMoveData(sent);
  // A lone brace, an array, a text cut short and a position that is not a number: each has to be
  // refused whole, or the twin would lose the state it has just taken over.
  for (const std::string& damaged : {std::string("{"), std::string("[]"), sent.substr(0, 40) + "\"}",
                                     std::string(sent).replace(sent.find(R"("0")"), 3, R"("nan")")}) {
    twin.SetPvPMoveData(damaged);
  }
  EXPECT_EQ(twin.GetPvPMoveData(), sent);
  range->Wait(0.8f);
  EXPECT_EQ(Piece("Carriage")->Position(), later);
}

TEST_F(Pieces, MoversKeepToTheirCourses) {
  Build(R"({ "name": "B", "template": "Bobber", "z": 30, "y": 20, "reach": 4, "speed": 8 },
           { "name": "P", "template": "Patrol", "z": 50, "y": 20, "along": 8, "speed": 8 },
           { "template": "Pendulum", "z": 80, "y": 40, "swing": 30, "speed": 40 },
           { "template": "Windmill", "z": 120, "speed": 60 })");
  // In 1.5 s at a speed of 8 a mover covers 12: the bobber goes 4 up and 8 down, to 20 - 4 = 16,
  // and the patrol 8 out and 4 back, to 54. The pendulum turns 60 degrees, from 30 to -30, which
  // reads as 330, and the wheel a quarter turn, so its up lies along z.
  range->Wait(1.5f);
  EXPECT_NEAR(Piece("B/Carriage")->Position().y, 16, 0.4);
  EXPECT_NEAR(Piece("P/Carriage")->Position().z, 54, 0.4);
  EXPECT_NEAR(Piece("Arm")->Euler().x, 330, 2);
  EXPECT_NEAR(Piece("Wheel")->Up().z, 1, 0.01);
}

// The rival waits for a mover to stand as it stood in a proof, so each has to read its place in its round aright, at
// any time and not only in its first round.
TEST_F(Pieces, EachMoverKnowsHowFarRoundItIs) {
  // A round is the whole way divided by the speed: 4 x 4 / 8 = 2 s for the bobber, 2 x 8 / 8 = 2 s
  // for the patrol, 4 x 30 / 40 = 3 s for the pendulum and 360 / 60 = 6 s for the windmill,
  // whichever way it turns. The shuttle adds its pauses: 2 x (1 + 1) = 4 s.
  const struct {
    const char* piece;
    float round;  // seconds; a piece moved by the physics steps loses one at each end
  } cases[] = {
      {R"({ "template": "Bobber", "z": 30, "y": 20, "reach": 4, "speed": 8 })", 2.04f},
      {R"({ "template": "Bobber", "z": 30, "y": 20, "axis": "z", "reach": 4, "speed": 8, "reverse": true })", 2.04f},
      {R"({ "template": "Patrol", "z": 50, "y": 20, "along": 8, "speed": 8, "children": [ { "template": "Plank" } ] })",
       2},
      {R"({ "template": "Pendulum", "z": 80, "y": 40, "swing": 30, "speed": 40 })", 3},
      {R"({ "template": "Windmill", "z": 120, "speed": -60 })", 6},
      {R"({ "template": "Shuttle", "z": 40, "y": 5, "up": 10, "speed": 10, "pause": 1 })", 4.04f},  // by 0.02 s steps
  };
  for (const auto& [piece, round] : cases) {
    SCOPED_TRACE(piece);
    Build(piece);
    const Rhythm rhythm(range->Side());
    ASSERT_TRUE(rhythm.IsTimed());
    EXPECT_NEAR(rhythm.Round(), round, 1e-4);
    float played = 0.02f;  // the copy's first step
    // The waits add up to 5.35 s, so all the pieces but the windmill are read beyond their first
    // round too. A time half a round off must not match.
    for (const float wait : {0.3f, 0.9f, 1.1f, 2.6f, 0.45f}) {
      range->Wait(wait);
      played += wait;
      EXPECT_TRUE(rhythm.IsAt(played + round)) << played;
      EXPECT_FALSE(rhythm.IsAt(played + round / 2)) << played;
    }
  }
  Build(R"({ "template": "MagnetPickup", "z": 40 })");
  EXPECT_FALSE(Rhythm(range->Side()).IsTimed()) << "it only turns for show";
}

TEST_F(Pieces, ADoorOpensFiveEachWayFromWhereItStandsAndClosesOnItsPlace) {
  Build(R"({ "name": "Door", "template": "Gate", "z": 60 })");
  SwitchDoorGimmick& door = *The<SwitchDoorGimmick>();
  const auto leaves = [this] {
    return std::pair{Piece("Door/LeftDoorObj")->LocalPosition().x, Piece("Door/RightDoorObj")->LocalPosition().x};
  };
  for (int round = 0; round < 2; ++round) {
    // Asking twice must do no more than asking once, or the leaves would end at 10.
    door.OnAction();
    door.OnAction();
    range->Wait(1);
    EXPECT_EQ(leaves(), std::pair(-5.f, 5.f));
    door.OnReset();
    door.OnReset();
    range->Wait(1);
    EXPECT_EQ(leaves(), std::pair(0.f, 0.f));
  }
  door.OnAction();
  range->Wait(1);
  door.OnReset();
  range->Wait(0.35f);  // halfway home
  // Caught at 2.5 on the way home, a leaf opens 5 from where it stands, which makes 7.5.
  door.OnAction();
  range->Wait(1);
  EXPECT_NEAR(leaves().first, -7.5f, 0.1f);
  EXPECT_NEAR(leaves().second, 7.5f, 0.1f);
}

// A wall that comes down where the ball lies pushes it out from under itself; one with a bell on it stops every ball.
TEST_F(Pieces, AMovingWallSqueezesOutTheBallItComesDownOnAndStopsOneThatHitsItsBell) {
  for (const float z : {50.f, 50.4f, 51.2f}) {
    Build(R"({ "template": "Patrol", "z": 50, "up": 10, "along": 0, "speed": 8, "children": [
                 { "template": "Wall", "height": 5, "thick": 3 } ] })");
    // 10 up at a speed of 8 takes 1.25 s, so the wall has just begun to come down on the ball laid
    // under it. It is 3 thick, reaching 1.5 either side of 50, and the ball must end more than 2.4
    // away.
    range->Wait(1.3f);
    Throw({0, 1, z}, Vec3(0));
    const Range::Outcome outcome = range->Finish();
    EXPECT_EQ(outcome.passedThrough, "") << z;
    EXPECT_GT(outcome.ball.y, 0.9f) << z;
    EXPECT_GT(std::abs(outcome.ball.z - 50), 2.4f) << z;
  }
  for (const float z : {55.f, 56.5f, 58.f}) {
    Build(R"({ "template": "Patrol", "z": 60, "y": -4, "up": 10, "along": 0, "speed": 8, "children": [
                 { "template": "Wall", "height": 16, "thick": 2 },
                 { "template": "PushSwitch", "z": -1, "y": 8, "tilt": -90, "opens": ["#Gate"] } ] },
             { "name": "Gate", "template": "Gate", "z": 120 })");
    range->Wait(1.3f);
    Throw({0, 1, z}, Vec3(0));
    const Range::Outcome outcome = range->Finish();
    EXPECT_EQ(outcome.passedThrough, "") << "under the bell " << z;
    EXPECT_GT(outcome.ball.y, 0.9f) << "under the bell " << z;
    EXPECT_LT(outcome.ball.z, 59) << "under the bell " << z;
  }
  for (const char* way : {R"("up": 8, "along": 0)", R"("up": 0, "along": -12)", R"("up": 0, "along": 12)"}) {
    // The wall is met at twelve moments, on three courses and at three speeds. Its place is read
    // after the wait, so that the throw starts 9 before it and near the height of the bell,
    // wherever it stands.
    for (float wait = 0; wait < 3.f; wait += 0.25f) {
      for (const float speed : {40.f, 90.f, 150.f}) {
        Build(fmt::format(R"({{ "template": "Patrol", "z": 60, {}, "speed": 8, "children": [
                     {{ "template": "Wall", "height": 16, "thick": 2 }},
                     {{ "template": "PushSwitch", "z": -1, "y": 8, "tilt": -90, "opens": ["#Gate"] }} ] }},
                 {{ "name": "Gate", "template": "Gate", "z": 120 }})",
                          way));
        range->Wait(wait);
        const Vec3 wall = Piece("Carriage")->Position();
        Throw({0, wall.y + 8.5f, wall.z - 9}, {0, 0, speed});
        const Range::Outcome outcome = range->Finish();
        EXPECT_EQ(outcome.passedThrough, "") << way << " " << wait << " " << speed;
        EXPECT_LT(outcome.ball.z, Piece("Carriage")->Position().z) << way << " " << wait << " " << speed;
      }
    }
  }
}

TEST_F(Pieces, OnlyAFreedBallLeavesItsPlane) {
  for (const bool frees : {false, true}) {
    Build(fmt::format(
        R"({{ "template": "FreeZone", "z": 30, "frees": {} }}, {{ "template": "Wall", "z": 40, "turn": 30 }})", frees));
    // The wall is turned by 30 degrees, so it can knock the ball sideways; only with frees set may
    // the ball then end away from x = 0.
    Throw({0, 3, 26}, {0, 0, 40});
    EXPECT_EQ(std::abs(range->Finish().ball.x) > 1, frees);
  }
}

TEST(WindArea, TakesTheFirstWeightThatReachesTheRoll) {
  // The weights add up to 0, 30, 50 and 100, and the first sum not below the roll wins: 0 takes
  // the first entry, 30 the second, 41 the third, 100 the fourth. The steps add up to 40 and 80,
  // so 41 gives step 2, while 100 is past both and falls back to step 1.
  const std::vector<float> directions{0, 30, 20, 50, 0}, steps{40, 40};
  const struct {
    float roll;
    Vec3 direction;
    unsigned step;
  } cases[] = {{0, Vec3(0), 1}, {30, kForward, 1}, {41, -kForward, 2}, {100, kUp, 1}};
  for (const auto& [roll, direction, step] : cases) {
    WindArea wind;
    wind.Choose(directions, roll, steps, roll);
    EXPECT_EQ(wind.direction, direction) << roll;
    EXPECT_EQ(wind.power, step) << roll;
  }
}

TEST_F(Pieces, ABrokenHoleIsRefusedWithItsNode) {
  BuildBare(R"({ "template": "Fairway" })");
  EXPECT_THAT(FindFault(range->Original(), {}), HasSubstr("Player: there is no cup"));
  Build(R"({ "name": "Loose", "template": "PushSwitch" })");
  EXPECT_THAT(FindFault(range->Original(), {}), HasSubstr("Loose/Switch: it is wired to nothing"));
  Build("");
  EXPECT_THAT(FindFault(range->Original(), {{.gimmickType = GimmickType::Car}}), HasSubstr("names a Car"));
  EXPECT_EQ(FindFault(range->Original(), {{}}), "");
  // A target that does not exist is caught earlier, while the hole is built.
  EXPECT_THROW(Build(R"({ "template": "PushSwitch", "opens": ["#Nowhere"] })"), AssetError);
  Build(R"({ "template": "Pendulum", "z": 40 }, { "template": "Windmill", "z": 80 })");
  EXPECT_THAT(FindFault(range->Original(), {{}}), HasSubstr("do not come round together"));
  // Two equal shuttles share one round, so unlike the pair above they come back to the same state
  // together.
  Build(R"({ "template": "Shuttle", "z": 40, "up": 8 }, { "template": "Shuttle", "z": 80, "up": 8 })");
  EXPECT_EQ(FindFault(range->Original(), {{}}), "");
}

}  // namespace
