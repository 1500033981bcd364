/*
 * Times the physics without drawing, in two loads: a ball shot through a crowded hole in the main
 * world, and a lone ball flying in a world of its own. Each reports the median of its samples in
 * microseconds.
 */
#include "bench/Bench.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Template.h"

namespace {

constexpr const char* kBall = R"({"position": [0, 8, 0], "Collider": {"shape": "sphere", "radius": 1, "bounce": 0.4},
    "Body": {"mass": 1.35, "drag": 0.1, "angularDrag": 8, "lockPosition": "x"}})";

// The floor pieces are as long as the distance between them, so the ball meets no gaps.
constexpr const char* kHole = R"({"children": [
    {"repeat": 60, "position": [0, -1, "=i * 10"], "Collider": {"size": [12, 2, 10]}},
    {"repeat": 20, "position": [0, 3, "=400 + i * 3.5"], "Collider": {"size": [3, 6, 0.8]}, "Body": {"mass": 0.3}},
    {"name": "Platforms", "children": [
      {"repeat": 5, "position": [0, 5, "=100 + i * 30"], "Collider": {"size": [8, 1, 8]}, "Body": {"kinematic": true}}]}]})";

// Up and forward in equal parts, with nothing along x, the axis the ball is locked on.
constexpr Vec3 kShot{0, 45, 45};

}  // namespace

BENCH(physics, "physics_step_us") {
  constexpr int kShots = 20, kStepsPerShot = 250;
  Node* platforms = Template::FromText(kHole).Instantiate()->Find("Platforms");
  Body* ball = Template::FromText(kBall).Instantiate<Body>();
  std::vector<double> samples;
  for (int shot = 0; shot < kShots; ++shot) {
    // Just the ball goes back to its start; pieces that earlier shots knocked over stay where they
    // fell.
    ball->node->SetPosition({0, 1, 0});
    ball->velocity = kShot;
    const double milliseconds = Bench::Milliseconds([platforms] {
      for (int step = 0; step < kStepsPerShot; ++step) {
        // The platforms rise for 25 steps and sink for 25, as 25 * 0.2 is the full 5.
        platforms->SetPosition(kUp * PingPong(step * 0.2f, 5));
        PhysicsWorld::Main().Step();
      }
    });
    // A sample is the mean step of one shot: 0.5 ms over 250 steps is 2 us.
    samples.push_back(milliseconds * 1000 / kStepsPerShot);
  }
  Bench::Report("physics_step_us", Bench::Percentile(samples, 50), "us");
}

// The longest aim preview, with the making of its ball.
BENCH(flight, "physics_flight_us") {
  constexpr int kFlights = 200, kSteps = 90;
  const Template ballTemplate = Template::FromText(kBall);
  PhysicsWorld* world = Node::Create("Prediction")->Add<PhysicsWorld>();
  std::vector<double> samples;
  for (int flight = 0; flight < kFlights; ++flight) {
    samples.push_back(1000 * Bench::Milliseconds([&] {
                        Body* ball = ballTemplate.Instantiate<Body>(world->node);
                        ball->velocity = kShot;
                        for (int step = 0; step < kSteps; ++step) world->Step();
                        // Switched off, so that the following flights do not step this ball as
                        // well.
                        ball->SetActive(false);
                      }));
  }
  Bench::Report("physics_flight_us", Bench::Percentile(samples, 50), "us");
}
