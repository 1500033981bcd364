/*
 * Sets up small scenes with a ball, boxes, dominoes and moving platforms, advances them in time
 * and checks where things end up, which contacts are reported and what queries find. Tests that
 * need just the simulation advance the main world with Step(); those with movers or frame rates
 * run the whole loop through Loop::Step, Loop::Run or NextFrames. Contacts come back through a
 * listener component that writes them down as short strings. Tests that build a scene several
 * times call Loop::Reset between rounds, so the results of a round are read or copied before it.
 */
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/Search.h"
#include "support/SceneTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr float kTopSpeed = 76;  // of the strongest power shot
constexpr float kForcePerPower = 1.7f;

// Writes down entries and exits, and runs `onEnter`.
struct Ear : Component, ContactListener {
  std::vector<std::string> heard;
  // The earliest entry since `heard` was last empty, kept whole so that a test can look at its
  // normal, relative velocity and collider as well as the name.
  Contact first;
  int stays = 0;
  Action onEnter;

  void Enter(const char* what, const Contact& contact) {
    if (heard.empty()) first = contact;
    heard.push_back(what + contact.node->name);
    // The entry is written down before the callback runs, so it is on record even when the
    // callback destroys this very node.
    if (onEnter) onEnter();
  }
  void OnCollisionEnter(const Contact& contact) override { Enter("hit ", contact); }
  void OnCollisionStay(const Contact&) override { ++stays; }
  void OnCollisionExit(const Contact& contact) override { heard.push_back("off " + contact.node->name); }
  void OnTriggerEnter(const Contact& contact) override { Enter("in ", contact); }
  void OnTriggerExit(const Contact& contact) override { heard.push_back("out " + contact.node->name); }
};

struct Lift : Component {
  // Scaling by the frame's own length gives 10 units a second at any frame rate, although the jump
  // per frame differs: about 0.42 units at 24 frames a second, 0.07 at 144.
  void OnFrame() override { node->SetPosition(node->Position() + kUp * 10.f * Clock::Delta()); }
};

// Goes to `to` and back again, once a frame or once a fixed step, as the movers of a hole do, waiting `pause` at each
// end.
struct Shuttle : Component {
  Vec3 from{0}, to{0};
  float speed = 8, pause = 0, paused = 0;
  bool eachFrame = true;
  void OnFrame() override {
    if (eachFrame) Go(Clock::Delta());
  }
  void OnFixedStep() override {
    if (!eachFrame) Go(Clock::kFixedStep);
  }
  void Go(float seconds) {
    // Time is added to `paused` only while the node stands at `to`, because && stops at a false
    // left side. With a `pause` of 0 the second test fails at once, so the node turns round in the
    // same call. The exact comparison needs MoveTowards to land on `to` itself and not merely near
    // it.
    if (node->Position() == to && (paused += seconds) < pause) return;
    // The right side is a tuple of copies, made before the first assignment. Tying references on
    // both sides would overwrite `from` first and then copy it back into `to`, and the shuttle
    // would stop turning round.
    if (node->Position() == to) std::tie(from, to, paused) = std::tuple(to, from, 0.f);
    node->SetPosition(MoveTowards(node->Position(), to, speed * seconds));
  }
};

struct Slide : Component {
  Vec3 velocity{0};
  void OnFixedStep() override { node->SetPosition(node->Position() + velocity * Clock::kFixedStep); }
};

class PhysicsTest : public SceneTest {
 protected:
  // The template is parsed on the first call and shared by later ones. The radius of 1 explains
  // many heights in the tests: a ball at rest on ground whose top is at 0 has its centre at 1. The
  // locked x keeps its flight in the y-z plane, so the tests aim along z and can set things side
  // by side in x.
  static Body* Ball(Vec3 position, Vec3 velocity = {}, Node* parent = nullptr) {
    static const Template kBall = Template::FromText(R"({"name": "Ball", "tag": "Ball",
        "Body": {"mass": 1.35, "drag": 0.1, "angularDrag": 8, "lockPosition": "x"},
        "Collider": {"shape": "sphere", "radius": 1, "bounce": 0.4}})");
    Body* ball = kBall.Instantiate(position, kNoRotation, parent)->Get<Body>();
    ball->velocity = velocity;
    return ball;
  }
  // Makes a unit box and stretches it through the node's scale, so `size` is the full extent and
  // not the half. The position is set after the parent and is a world position even for a child;
  // only the scale is relative to the parent.
  static Collider* Box(const char* name, Vec3 position, Vec3 size, Node* parent = nullptr) {
    Node* node = Node::Create(name, parent);
    node->SetPosition(position);
    node->SetLocalScale(size);
    return node->Add<Collider>();
  }
  // The top face lies at y = 0 (-1 + 2 / 2), and the floor reaches 300 units either way along z.
  static Collider* Floor() { return Box("Floor", {0, -1, 0}, {20, 2, 600}); }
  // It stands with its base at y = 0 (3 - 6 / 2) and is thin along z, the way in which it can
  // topple.
  static Body* Domino(float z) {
    Body* domino = Box("Domino", {0, 3, z}, {3, 6, 0.8f})->node->Add<Body>();
    domino->mass = 0.3f;
    return domino;
  }
  // Advances the main world alone, without a frame. Tests whose movers work in OnFrame or
  // OnFixedStep go through Loop instead.
  static void Step(int count = 1) {
    while (count-- > 0) PhysicsWorld::Main().Step();
  }
};

TEST_F(PhysicsTest, NoBallPassesThroughThinWallsOrMovingPlatforms) {
  // A fixed seed gives the same 2000 shots on every run, so a failure can be repeated.
  Random::Seed(7);
  int passed = 0, hits = 0;
  for (int shot = 0; shot < 2000; ++shot) {
    Collider* wall = Box("Wall", {}, {20, 400, 0.5f});
    // The shot number picks one of four equal groups: 0 and 1 are boxes, 2 and 3 are prisms, and
    // the odd one of each pair moves.
    if (shot % 4 >= 2) {
      wall->shape = Collider::Shape::Prism;
      wall->outline = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    }
    wall->node->SetEuler({Random::Range(0.f, 360.f), 0, 0});
    const Vec3 through = wall->node->Forward();
    // Movement per step, from -0.4 to 0.2 units. A negative value brings the wall towards the
    // ball, which starts on the side that `through` points away from.
    const Vec3 drift = through * (shot % 2 ? Random::Range(-20.f, 10.f) : 0) * Clock::kFixedStep;
    const Vec3 aim = FromEuler({Random::Range(-50.f, 50.f), 0, 0}) * through;
    // At twice the top speed the ball covers 76 * 2 * 0.02 = 3.04 units in a step. That is more
    // than its own diameter and the wall's thickness together (2.5), so looking for overlaps at
    // the end of each step would miss some walls.
    Body* ball = Ball(through * -Random::Range(2.f, 6.f), aim * kTopSpeed * Random::Range(0.8f, 2.f));
    const Ear* ear = ball->node->Add<Ear>();
    // Gravity and drag aside, the slowest shot nears the wall at 76 * 0.8 * cos 50° = 39 units a
    // second, and at 29 when the wall flees at 10. The longest gap, 6 - 1 - 0.25 = 4.75, then
    // closes in about 0.16 s, well inside these 0.4 s.
    for (int step = 0; step < 20; ++step) {
      wall->node->SetPosition(wall->node->Position() + drift);
      Step();
    }
    // The sign of the distance along `through` tells which side of the wall's middle plane the
    // ball's centre is on. Hits are counted too, since a ball that missed the wall altogether
    // would otherwise pass for one that was stopped.
    passed += glm::dot(ball->node->Position() - wall->node->Position(), through) > 0;
    hits += !ear->heard.empty();
    Loop::Reset();
  }
  EXPECT_EQ(passed, 0);
  EXPECT_EQ(hits, 2000);
}

// Something has to give when a mover closes on a ball that lies on the ground or against a wall: the ball slips out
// sideways, or stays where it is when it has no way out, and never goes through the ground or a wall.
TEST_F(PhysicsTest, AMoverSqueezesTheBallOutAndNeverThroughTheGroundOrAWall) {
  const struct {
    const char* what;
    Vec3 from, to, size;
    float speed, pause;
    bool eachFrame;
    float ballZ;
    bool slot;    // the ball lies between two low walls, and cannot get out
    bool clears;  // it is out from under the mover by the time that the mover gets there
  } cases[] = {
      {"a wall coming down on it", {0, 12, 0}, {0, 2.5f, 0}, {15, 5, 3}, 8, 0, true, 0, false, true},
      {"a wall coming down just off its middle", {0, 12, 0}, {0, 2.5f, 0}, {15, 5, 3}, 6, 0, false, 0.6f, false, true},
      {"a slab coming down fast", {0, 12, 0}, {0, 1, 0}, {15, 2, 12}, 20, 0, true, -4, false, true},
      {"a slow lid", {0, 6, 0}, {0, 1.5f, 0}, {15, 3, 8}, 2, 0, false, 1, false, true},
      {"a wall sweeping it against another", {0, 1, -20}, {0, 1, 10.5f}, {15, 2, 3}, 8, 0, true, 12, false, false},
      {"a lid coming down on a slot", {0, 8, 0}, {0, 1, 0}, {15, 2, 10}, 8, 1, true, 0, true, false},
  };
  constexpr float kStop = 13;  // the face of a wall that the ball must never pass
  for (const auto& [what, from, to, size, speed, pause, eachFrame, ballZ, slot, clears] : cases) {
    // One frame is shorter than a fixed step of 0.02 s and the other longer, so there are frames
    // with no step at all and frames with two or three. A mover that goes once a frame looks very
    // different to the physics in each case.
    for (const float frame : {1.f / 60, 1.f / 24}) {
      Floor();
      Box("Stop", {0, 5, kStop + 1}, {15, 10, 2});
      if (slot) {
        // The inner faces lie at -1.1 and 1.1, which leaves the ball, 2 across, just 0.1 of play
        // on either side.
        Box("Near", {0, 1.5f, -2.1f}, {15, 3, 2});
        Box("Far", {0, 1.5f, 2.1f}, {15, 3, 2});
      }
      Collider* mover = Box("Mover", from, size);
      Shuttle& shuttle = *mover->node->Add<Shuttle>();
      std::tie(shuttle.from, shuttle.to, shuttle.speed, shuttle.pause, shuttle.eachFrame) =
          std::tuple(from, to, speed, pause, eachFrame);
      const Body* ball = Ball({0, 1, ballZ});
      float lowest = 1, furthest = ballZ, deepest = 0;
      // Four seconds let each mover reach its end at least once. The sweeping wall takes longest:
      // 30.5 units at 8 a second, about 3.8 s.
      for (float time = 0; time < 4; time += frame) {
        Loop::Step(frame);
        const Vec3 at = ball->node->Position();
        lowest = std::min(lowest, at.y);
        furthest = std::max(furthest, slot ? std::abs(at.z) : at.z);
        // How far the ball's centre lies outside the mover's box along each axis, 0 where it is
        // within. The length of this is the distance to the box, and 1 minus it is how deep the
        // ball sits in the mover. For the wall 3 thick, a centre 2.5 away in z gives 1.5 under the
        // half size, so 1 outside and depth 0; a centre 2 away gives depth 0.5. It holds because
        // the movers are not turned.
        const Vec3 outside = glm::max(glm::abs(at - mover->node->Position()) - size / 2.f, Vec3(0));
        // Measured just when the mover stands at its end, as it may press on the ball while still
        // pushing it out.
        if (mover->node->Position() == to) deepest = std::max(deepest, 1 - glm::length(outside));
      }
      const std::string where = fmt::format("{} at {} frames a second", what, std::round(1 / frame));
      EXPECT_GT(lowest, 0.9f) << where;
      // A ball that touches the stop has its centre at 12, so the limit of 12.1 allows it to sink
      // in by 0.1. In the slot, 0.2 allows the play of 0.1 and as much again.
      EXPECT_LT(furthest, slot ? 0.2f : kStop - 0.9f) << where;
      if (clears) EXPECT_LT(deepest, 0.01f) << where;
      Loop::Reset();
    }
  }
}

TEST_F(PhysicsTest, BallRollsOverSeamsWithoutHopping) {
  // Three ways to have an edge in flat ground at z = 0: two boxes end to end, a box against a
  // prism, and one concave prism with extra outline points at 0 and 3 along its top. In an outline
  // the first number runs along z and the second is the height.
  const char* const floors[] = {
      R"({"Collider": {"center": [0, -1, -50], "size": [9, 2, 100]}, "Collider#2": {"center": [0, -1, 50], "size": [9, 2, 100]}})",
      R"({"Collider": {"center": [0, -1, -50], "size": [9, 2, 100]},
          "Collider#2": {"shape": "prism", "size": 9, "outline": [[0, 0], [100, 0], [90, -5], [0, -5]]}})",
      R"({"Collider": {"shape": "prism", "size": 9,
          "outline": [[-100, 0], [0, 0], [3, 0], [100, 0], [100, -9], [50, -2], [0, -9], [-50, -2], [-100, -9]]}})"};
  for (const char* floor : floors) {
    for (float speed = 8; speed < kTopSpeed; speed += 1.3f) {
      Make(floor);
      const Body* ball = Ball({0, 1, -1.5f}, {0, 0, speed});
      float highest = 0;
      // The height is read before each step, so the last step's result is not in `highest`; the
      // check of the final height below covers it. The slowest ball goes about 8 * 0.02 * 40 = 6.4
      // units from -1.5 and so does cross the seam.
      for (int step = 0; step < 40; ++step, Step()) highest = std::max(highest, ball->node->Position().y);
      ASSERT_LT(highest, 1.01f) << speed << " on " << floor;
      ASSERT_GT(ball->node->Position().z, 0.5f);
      ASSERT_NEAR(ball->node->Position().y, 1, 0.01f);
      Loop::Reset();
    }
  }
}

// A platform that slides sideways past a still one meets it edge to edge all the time.
TEST_F(PhysicsTest, BallRollsOntoAPlatformThatSlidesPastWithoutHopping) {
  for (const float sideways : {-6.f, 3.f}) {
    for (float speed = 8; speed < kTopSpeed; speed += 3.1f) {
      Box("Still", {0, -1, -50}, {9, 2, 100});
      Collider* moving = Box("Moving", {0, -1, 50}, {9, 2, 100});
      moving->node->Add<Body>()->kinematic = true;
      moving->node->Add<Slide>()->velocity = {sideways, 0, 0};
      const Body* ball = Ball({0, 1, -1.5f}, {0, 0, speed});
      float highest = 0;
      // Slide moves in OnFixedStep, so the loop is run here, by exactly one fixed step at a time,
      // and not just the world. At -6 the platform's edge, 4.5 from its middle, passes the ball's
      // x after 0.75 s of the 0.8 s, and the height is therefore bounded only from above.
      for (int step = 0; step < 40; ++step, Loop::Step(Clock::kFixedStep)) {
        highest = std::max(highest, ball->node->Position().y);
      }
      ASSERT_LT(highest, 1.01f) << speed << " beside a platform sliding at " << sideways;
      ASSERT_GT(ball->node->Position().z, 0.5f);
      Loop::Reset();
    }
  }
}

TEST_F(PhysicsTest, ShotsRestAtTheDistancesThatHolesAreBuiltFor) {
  for (const auto& [power, distance] : {std::pair(1400.f, 42.f), {2000.f, 79.f}, {2900.f, 153.f}}) {
    Floor();
    Body* ball = Ball({0, 1, 0});
    // The shot goes up at 45 degrees, and the vector is normalised first so that its length is the
    // power times the factor.
    ball->AddForce(Normalized({0, 1, 1}) * power * kForcePerPower);
    // 1000 steps are 20 s, after which the ball must lie still as well as be within 5 percent of
    // the distance.
    Step(1000);
    EXPECT_NEAR(ball->node->Position().z, distance, distance * 0.05f);
    EXPECT_LT(ball->Speed(), 0.1f);
    Loop::Reset();
  }
}

TEST_F(PhysicsTest, ConcaveOutlineHoldsABallInItsDip) {
  // The dip is 4 wide and 3 deep, so a ball resting in it has its centre at -3 + 1 = -2. If the
  // outline were filled out to a convex shape, the ball would roll across at height 1.
  Make(R"({"Collider": {"shape": "prism", "size": 9,
      "outline": [[-9, 0], [-2, 0], [-2, -3], [2, -3], [2, 0], [9, 0], [9, -6], [-9, -6]]}})");
  const Body* ball = Ball({0, 1, -5}, {0, 0, 12});
  Step(200);
  EXPECT_NEAR(ball->node->Position().y, -2, 0.02f);
}

TEST_F(PhysicsTest, DominoesStandUntilHitThenAllToppleTheSameWayEachTime) {
  std::vector<Vec3> ends;
  for (int run = 0; run < 2; ++run) {
    Floor();
    std::vector<Body*> row;
    // Standing 3.5 apart and 6 tall, each domino reaches the next as it falls. The ball has to
    // strike just the first.
    for (int i = 0; i < 10; ++i) row.push_back(Domino(i * 3.5f));
    Step(200);
    // An upward axis of 0.999 allows a lean of under 3 degrees; 0.6 further down means tipped by
    // more than 53.
    for (const Body* domino : row) EXPECT_GT(domino->node->Up().y, 0.999f);
    Ball({0, 5, -4}, {0, 0, 25});
    Step(400);
    for (const Body* domino : row) EXPECT_LT(domino->node->Up().y, 0.6f);
    ends.push_back(row.back()->node->Position());
    Loop::Reset();
  }
  // Compared exactly, without a tolerance: the same set-up must give the same floats, and the last
  // of ten dominoes gathers up any difference along the row.
  EXPECT_EQ(ends[0], ends[1]);
}

TEST_F(PhysicsTest, SleeperWakesWhenItsFloorMovesOrGoes) {
  Collider* floor = Floor();
  const Body* domino = Domino(0);
  Step(100);
  // The domino has had 2 s to come to rest. The floor then rises 50 * 0.02 = 1 unit by having its
  // position set, which must take the centre of the domino from 3 to 4.
  for (int step = 0; step < 50; ++step, Step()) floor->node->SetPosition(floor->node->Position() + kUp * 0.02f);
  Step(100);
  EXPECT_NEAR(domino->node->Position().y, 4, 0.05f);
  floor->SetEnabled(false);
  Step(50);
  EXPECT_LT(domino->node->Position().y, -10);
}

TEST_F(PhysicsTest, LiftMovedOnceAFrameCarriesTheBallAtAnyFrameRate) {
  for (const float frame : {1.f / 24, 1.f / 60, 1.f / 144}) {
    Floor()->node->Add<Lift>();
    const Body* ball = Ball({0, 1, 0});
    float fastest = 0;
    for (float time = 0; time < 3; time += frame) {
      Loop::Step(frame);
      // The first 2 s are left out so that the start of the ride does not count. At 24 frames a
      // second the lift jumps 0.42 units at once; taken as the movement of a single 0.02 s step,
      // that would throw the ball up at about 21 units a second instead of 10.
      if (time > 2) fastest = std::max(fastest, ball->velocity.y);
    }
    EXPECT_NEAR(fastest, 10, 0.5f) << frame;
    Loop::Reset();
  }
}

TEST_F(PhysicsTest, BothSidesHearOfACollisionEvenWhenDisabled) {
  Node* car = Make(R"({"name": "Car", "Body": {"kinematic": true}})");
  Ear* carEar = car->Add<Ear>();
  // The listener is switched off before anything happens, and must still hear of the collision.
  carEar->SetEnabled(false);
  Box("Bumper", {0, 0, 5}, {4, 40, 2}, car);
  Body* ball = Ball({}, {0, 0, 30});
  const Ear* ballEar = ball->node->Add<Ear>();
  Step(30);
  EXPECT_THAT(carEar->heard, ElementsAre("hit Ball", "off Ball"));
  // The collider sits on the child Bumper, but the contact names the node that carries the body,
  // Car.
  EXPECT_THAT(ballEar->heard, ElementsAre("hit Car", "off Car"));
  EXPECT_TRUE(carEar->first.HasTag("Ball"));
  // The normal points from the other body towards the listener, so the two sides get opposite
  // signs. The relative velocity is the other's minus the listener's own: 30 - 0 for the car.
  EXPECT_NEAR(carEar->first.normal.z, 1, 1e-3f);
  EXPECT_NEAR(carEar->first.relativeVelocity.z, 30, 0.5f);
  EXPECT_NEAR(ballEar->first.normal.z, -1, 1e-3f);
  // The ball's bounce of 0.4 sends it back at 0.4 * 30 = 12.
  EXPECT_NEAR(ball->velocity.z, -0.4f * 30, 1);
}

TEST_F(PhysicsTest, BodyOfSeveralCollidersRestsOnThemAndNamesTheOneHit) {
  Floor();
  Node* table = Make(R"({"position": [0, 5, 0], "Body": {"mass": 50}})");
  Box("Near", {0, 3, -3}, {4, 4, 1}, table);
  const Collider* far = Box("Far", {0, 3, 3}, {4, 4, 1}, table);
  const Ear* ear = Ball({0, 2.5f, 0}, {0, 0, 10})->node->Add<Ear>();
  Step(100);
  // The two boxes reach down to y = 1 in the world (3 - 4 / 2), so the table drops by 1, from 5 to
  // 4, before it rests on them.
  EXPECT_NEAR(table->Position().y, 4, 0.05f);
  // `other` is the very collider that was touched, though both boxes belong to one body.
  EXPECT_EQ(ear->first.other, far);
  EXPECT_GT(ear->stays, 10);
}

TEST_F(PhysicsTest, TriggerNoticesTheFastestBallButNotACornerOfItsBounds) {
  Collider* gate = Box("Gate", {}, {4, 4, 0.1f});
  gate->trigger = true;
  Ear* ear = gate->node->Add<Ear>();
  // The ball moves 3.04 units a step and touches the gate while its centre is within 1.05 of it.
  // From -4.5 it goes to -1.46 and then 1.58, so no step ends in the gate. The twelve starts, 0.25
  // apart, spread over nearly one whole step to catch such cases.
  for (float z = -6; z < -3; z += 0.25f) {
    Body* ball = Ball({0, 0, z}, {0, 0, 2 * kTopSpeed});
    Step(6);
    // Taking the list leaves it empty for the next ball; each must give one entry and one exit.
    EXPECT_THAT(std::exchange(ear->heard, {}), ElementsAre("in Ball", "out Ball")) << z;
    ball->SetActive(false);
  }
  // The ball's bounds reach in to 1.8 and overlap the gate's, which end at 2, but the corner is
  // 0.8 * √2 = 1.13 from its centre, more than the radius. Being kinematic, it stays there.
  Ball({2.8f, 2.8f, 0})->kinematic = true;
  Step();
  EXPECT_THAT(ear->heard, IsEmpty());
}

TEST_F(PhysicsTest, ListenerMayTeleportFreezeAndRemoveThings) {
  Collider* portal = Box("Portal", {0, -5, 0}, {4, 1, 4});
  portal->trigger = true;
  Body* ball = Ball({});
  // All of this happens while contacts are being reported. The exact position checked afterwards
  // shows that the rest of the step does not write an older pose or speed over what the listener
  // set.
  portal->node->Add<Ear>()->onEnter = [&] {
    portal->SetActive(false);
    portal->node->Destroy();
    ball->node->SetPosition({0, 50, 7});
    ball->kinematic = true;
  };
  Loop::Run(1);
  EXPECT_EQ(ball->node->Position(), Vec3(0, 50, 7));
  EXPECT_EQ(ball->Speed(), 0);

  ball->kinematic = ball->useGravity = false;
  // The locked x takes nothing from the impulse. Along z it gives 5 / 1.35 = 3.7 units a second,
  // which carries the ball from 7 past 10 within the second.
  ball->AddImpulse({5, 0, 5});
  Loop::Run(1);
  EXPECT_EQ(Vec2(ball->node->Position()), Vec2(0, 50));
  EXPECT_GT(ball->node->Position().z, 10);
}

TEST_F(PhysicsTest, LayersThatIgnoreEachOtherPassFromTheNextStep) {
  Floor()->node->layer = 15;
  Body* ball = Ball({0, 1, 0});
  Step(20);
  // The ball is not on layer 16 yet, so it must go on resting on the floor until its own layer
  // changes.
  PhysicsWorld::SetLayersCollide(15, 16, false);
  Step(20);
  EXPECT_NEAR(ball->node->Position().y, 1, 0.01f);
  ball->node->layer = 16;
  Step(50);
  EXPECT_LT(ball->node->Position().y, -10);
}

TEST_F(PhysicsTest, QueriesSeeNodesWhereTheyStandNow) {
  PhysicsWorld& world = PhysicsWorld::Main();
  Collider* floor = Floor();
  floor->node->layer = 8;
  Box("Car", {0, 5, 0}, Vec3(4));
  Collider* wall = Box("Wall", {0, 5, 50}, {4, 10, 2});
  // The sphere just touches the floor's top at y = 0, and touching counts as overlap. No step is
  // taken in this test, so the queries themselves have to take up new and moved nodes.
  EXPECT_THAT(world.OverlapSphere({0, 1, 30}, 1, LayerMask::Of({8})), ElementsAre(floor));
  EXPECT_THAT(world.OverlapSphere({0, 1.2f, 30}, 1), IsEmpty());
  EXPECT_THAT(world.OverlapSphere({0, -1, 30}, 1, LayerMask::Of({9})), IsEmpty());
  // The ray starts inside Car, which it does not report, and Wall's near face is at 49, beyond its
  // length of 6. Once Wall stands at 6 its face is at 5.
  EXPECT_FALSE(world.Raycast({0, 5, 0}, kForward, 6));

  wall->node->SetPosition({0, 5, 6});
  const std::optional<RayHit> hit = world.Raycast({0, 5, 0}, kForward, 6);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, wall);
  EXPECT_NEAR(hit->distance, 5, 0.01f);
  EXPECT_NEAR(hit->normal.z, -1, 0.01f);
}

// The query tree finds just what trying every collider in turn finds: for colliders of every shape, layer and kind
// that stand still, fall or are moved, and for rays that start inside something, run along a face or have no length.
TEST_F(PhysicsTest, QueriesFindWhatTryingEveryColliderFinds) {
  using Physics::Search;
  PhysicsWorld& world = PhysicsWorld::Main();
  // The kind of search is a setting shared by all queries, so it is put back to Tree before
  // returning. The result is held by value and outlives the change.
  const auto lookBy = [](Search search, auto query) {
    Physics::SetSearch(search);
    const auto found = query();
    Physics::SetSearch(Search::Tree);
    return found;
  };
  Random::Seed(11);
  Floor();
  const char* const shapes[] = {
      R"("size": [3, 2, 4])",
      R"("shape": "sphere", "radius": 1.5)",
      R"("shape": "capsule", "radius": 1, "height": 4, "axis": "z")",
      R"("shape": "cylinder", "radius": 1.2, "height": 3)",
      R"("shape": "hull", "points": [[0, 0, 0], [3, 0, 0], [0, 3, 0], [0, 0, 3]])",
      R"("shape": "prism", "size": [4, 1, 1], "outline": [[0, 0], [6, 0], [6, 3], [3, 1], [0, 3]])"};
  const char* const bodies[] = {"", "", R"(, "Body": {"mass": 1})", R"(, "Body": {"kinematic": true})"};
  const int layers[] = {0, 8, 9, 15};
  std::vector<Node*> nodes;
  for (int i = 0; i < 80; ++i) {
    // Shapes go round by sixes and triggers by fives, so every shape comes up both as a trigger
    // and as a solid. Of the four body entries two are empty, which leaves about half of the
    // colliders without a body.
    Node* node = Make(fmt::format(R"({{"Collider": {{{}, "trigger": {}}}{}}})", shapes[i % 6], i % 5 == 0,
                                  bodies[Random::Range(0, 4)]));
    node->SetPosition({Random::Range(-10.f, 10.f), Random::Range(0.f, 15.f), Random::Range(0.f, 80.f)});
    node->SetEuler({Random::Range(0.f, 360.f), Random::Range(0.f, 360.f), 0});
    node->SetLocalScale(Random::Range(0.5f, 2.f));
    node->layer = layers[Random::Range(0, 4)];
    nodes.push_back(node);
  }
  const auto randomPoint = [] {
    return Vec3(Random::Range(-12.f, 12.f), Random::Range(-1.f, 18.f), Random::Range(-2.f, 82.f));
  };

  int hits = 0, overlaps = 0;
  for (int round = 0; round < 6; ++round) {
    Step(5);  // the free bodies fall and tumble
    for (int ray = 0; ray < 300; ++ray) {
      Vec3 from = randomPoint(), way = randomPoint() - from;
      switch (ray % 6) {
        case 0: from = nodes[Random::Range(0, 80)]->Position(); break;  // inside, or on a corner
        case 1: from.y = 0, way.y = 0; break;                           // along the floor's top
        case 2: way = Vec3(0); break;
        default: break;
      }
      // Moved between steps, so the tree has to notice a new place that no simulation step has
      // told it about.
      if (ray % 2) nodes[Random::Range(0, 80)]->SetPosition(from + way * Random::Value());  // into its way
      LayerMask mask{static_cast<std::uint32_t>(Random::Range(0, 1 << 16))};
      if (ray % 4 == 0) mask = LayerMask::All();
      const auto triggers = ray % 3 ? PhysicsWorld::Triggers::Include : PhysicsWorld::Triggers::Ignore;
      const float length = ray % 7 == 0 ? 0 : glm::length(way) * Random::Range(0.2f, 1.2f);
      const auto cast = [&] { return world.Raycast(from, way, length, mask, triggers); };
      // Both searches run on the same unchanged scene, tree first. The results are compared
      // exactly, and the lists of overlaps must agree in their order too.
      const std::optional<RayHit> tree = cast(), scan = lookBy(Search::Scan, cast);
      ASSERT_EQ(tree.has_value(), scan.has_value()) << round << " " << ray;
      if (tree) {
        EXPECT_EQ(tree->collider, scan->collider);
        EXPECT_EQ(tree->point, scan->point);
        EXPECT_EQ(tree->normal, scan->normal);
        EXPECT_EQ(tree->distance, scan->distance);
        ++hits;
      }
      const float radius = Random::Range(0.f, 3.f);
      const auto overlap = [&] { return world.OverlapSphere(from, radius, mask, triggers); };
      const std::vector<Collider*> near = overlap();
      EXPECT_EQ(near, lookBy(Search::Scan, overlap));
      overlaps += !near.empty();
    }
  }
  // Two searches that both found nothing would agree as well, so a fair share of the 1800 rounds
  // has to find something.
  EXPECT_GT(hits, 300);
  EXPECT_GT(overlaps, 300);
}

TEST_F(PhysicsTest, SeparateWorldPredictsTheFlightAndTouchesNothingElse) {
  Floor();
  PhysicsWorld* preview = Node::Create("Prediction")->Add<PhysicsWorld>();
  const Body* real = Ball({0, 1, 0}, {0, 40, 30});
  const Body* dummy = Ball({0, 1, 0}, {0, 40, 30});
  // A body belongs to the world on the nearest node above it. The move comes before the first
  // step, since the two balls start in the same place and would collide in one world.
  dummy->node->SetParent(preview->node);
  Step(90);
  EXPECT_EQ(dummy->node->Position(), Vec3(0, 1, 0));
  for (int step = 0; step < 90; ++step) preview->Step();
  EXPECT_LT(glm::distance(dummy->node->Position(), real->node->Position()), 0.01f);
  for (int step = 0; step < 90; ++step) preview->Step();
  // The floor is in the main world only, so in the preview the ball falls past it.
  EXPECT_LT(dummy->node->Position().y, -10);
}

TEST_F(PhysicsTest, InterpolationSmoothsThePictureWithoutChangingThePath) {
  Body *plain = Ball({0, 0, 0}, {0, 0, 30}), *smooth = Ball({9, 0, 0}, {0, 0, 30});
  smooth->interpolate = true;
  NextFrames(5);
  for (int frame = 0; frame < 12; ++frame) {
    const float before = smooth->node->Position().z;
    NextFrames();
    // At 30 units a second a frame of 1/60 s should show 0.5 units. Fixed steps are longer than a
    // frame, so without smoothing the ball would move 0.6 in most frames and not at all in others.
    EXPECT_NEAR(smooth->node->Position().z - before, 0.5f, 0.03f);
  }
  Step();
  // After a step of the world the node must stand at the simulated place again, not at a smoothed
  // one.
  EXPECT_EQ(smooth->node->Position().z, plain->node->Position().z);
}

}  // namespace
