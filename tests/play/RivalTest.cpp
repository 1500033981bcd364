// How far the computer rival strays from its plan: by the quality of a shot on a hole, and by its level at a shoot-out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/Random.h"
#include "play/director/AIPlayController.h"

namespace {

using Common::AIShotType;

constexpr int kDraws = 4000;
constexpr float kEdge = 0.01f;  // how close the draws come to each end of a range, as a share of its width

// The least and the most that many draws strayed by, and the ways they strayed.
struct Strays {
  float least = std::numeric_limits<float>::infinity(), most = 0;
  bool over = false, under = false;

  void Add(float by) {
    least = std::min(least, std::abs(by));
    most = std::max(most, std::abs(by));
    over = over || by > 0;
    under = under || by < 0;
  }
};

Strays Draw(const std::function<float()>& stray) {
  Random::Seed(17);
  Strays strays;
  for (int i = 0; i < kDraws; ++i) strays.Add(stray());
  return strays;
}

// Every draw lies in [low, high], both ends are reached, and a range that is not nothing is strayed both ways.
void ExpectSpans(const Strays& strays, float low, float high) {
  const float slack = 1e-4f * std::max(high, 1.f), edge = std::max(kEdge * (high - low), slack);
  EXPECT_GE(strays.least, low - slack);
  EXPECT_LE(strays.least, low + edge);
  EXPECT_LE(strays.most, high + slack);
  EXPECT_GE(strays.most, high - edge);
  EXPECT_EQ(strays.over && strays.under, high > 0);
}

TEST(ComputerRival, AShotStraysFromThePlanAsFarAsItsQualitySays) {
  const struct {
    AIShotType quality;
    float leastPower, mostPower;  // shares of the plan's power
    float leastDegrees, mostDegrees;
  } cases[] = {
      {AIShotType::Bad, 0.1f, 0.3f, 9, 27},
      {AIShotType::Good, 0.03f, 0.1f, 0, 0},
      {AIShotType::Best, 0, 0, 0, 0},
  };
  static constexpr ShotData kPlanned{315, 2000};
  for (const auto& [quality, leastPower, mostPower, leastDegrees, mostDegrees] : cases) {
    SCOPED_TRACE(EnumNames(quality)[static_cast<int>(quality)]);
    const auto played = [quality] { return AIPlayController::WithQuality(quality, kPlanned); };
    ExpectSpans(Draw([&] { return (played().power - kPlanned.power) / kPlanned.power; }), leastPower, mostPower);
    ExpectSpans(Draw([&] { return played().angle - kPlanned.angle; }), leastDegrees, mostDegrees);
  }
}

TEST(ComputerRival, AtAShootOutALowerLevelStraysFurtherInAngleAndInPowerPerTarget) {
  constexpr float kSpread = 300;  // of a rival that judges the distance well
  const struct {
    int level;  // from 0
    float leastDegrees, mostDegrees, leastSpread, mostSpread;
  } cases[] = {
      {0, 20, 50, 100, 200},
      {1, 10, 30, 50, 100},
      {2, 0, 10, 0, 0},
      {3, 0, 0, 0, 0},
  };
  for (const auto& [level, leastDegrees, mostDegrees, leastSpread, mostSpread] : cases) {
    SCOPED_TRACE(level);
    const auto error = [level] { return AIPlayController::ShootOutErrorOf(level); };
    ExpectSpans(Draw([&] { return error().angle; }), leastDegrees, mostDegrees);
    ExpectSpans(Draw([&] { return error().spread - kSpread; }), leastSpread, mostSpread);
  }
}

TEST(ComputerRival, AtAShootOutThePlansFirstStepIsStretchedByTheSpreadAndALaterOneByTheTargetsPlace) {
  const AIDataValue step{.angle = 320, .power = 1000};
  const struct {
    int index;
    float spread, targetLocalZ, targetZ, power;
  } cases[] = {
      {0, 300, 40, 500, 1000},                           // the nearest target is the one the plan was made for
      {0, 400, 88, 500, 1800},                           // two places on
      {0, 150, 64, 500, 1150}, {1, 400, 88, 138, 1600},  // the spread has no part in a later step
      {2, 100, 40, 66, 700},
  };
  for (const auto& [index, spread, targetLocalZ, targetZ, power] : cases) {
    EXPECT_FLOAT_EQ(AIPlayController::ShootOutPower(step, index, spread, targetLocalZ, targetZ), power)
        << "step " << index << " at " << targetLocalZ << ", " << targetZ;
  }
}

}  // namespace
