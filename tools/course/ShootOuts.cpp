/*
 * Finds and checks the rival's two-step plan for a shoot-out by playing candidate shots and
 * measuring how far in z the ball stops from each target. Targets lists what a step has to face,
 * with the power the rival adds for each; Miss plays one shot on a newly opened hole, and
 * WorstMiss takes the largest miss over the list. SolveShootOut minimises that for each step, and
 * CheckShootOut holds a plan and a player's own shots to their limits. LuckyShotMapFault looks
 * only at how a map is put together and plays nothing.
 */
#include <fmt/format.h>

#include "course/Holes.h"
#include "play/course/LuckyShotTrackItem.h"
#include "play/course/Sides.h"
#include "play/director/ShootOutStage.h"
#include "play/shot/GoalChecker.h"

namespace {

// How the rival adds power for a farther target, and where each step of its plan aims without any.
constexpr float kPowerPerUnit = 300 / ShootOutStage::kTargetStep;
// A variant at z 100 adds the power of ten units; one nearer than 90 takes power away.
constexpr float kVariantBaseZ = 90;

constexpr float kRivalsMiss = 10, kPlayersMiss = 1.5f;  // the most, in units
constexpr float kFallenY = -40, kLost = 1000;

struct Target {
  std::optional<int> variant;
  float z = 0;  // in the world
  float extraPower = 0;
};

// Those of the plan's first step, or of its second.
std::vector<Target> Targets(const Range& range, int step) {
  const ShootOutStage& map = *range.Original().Get<ShootOutStage>();
  std::vector<Target> targets;
  for (int i = 0; step == 1 && i < std::ssize(map.goaltransforms); ++i) {
    const float z = map.goaltransforms[i]->Position().z;
    targets.push_back({i, z, (z - kVariantBaseZ) * kPowerPerUnit});
  }
  // Step 1 leaves with its variants here; step 0 of a map without a Goaltransform leaves with an
  // empty list.
  if (step != 0 || !map.Goaltransform) return targets;
  const bool moves = map.shootOutType == ShootOutStage::ShootOutType::Random;
  const float ownZ = map.Goaltransform->LocalPosition().z;
  for (int i = 0; i < (moves ? ShootOutStage::kTargetPlaces : 1); ++i) {
    const float z = moves ? ShootOutStage::kNearestTarget + static_cast<float>(i) * ShootOutStage::kTargetStep : ownZ;
    // The places are in local z but a ball's rest is in world z, so the difference is added back:
    // with an own z of 60 locally and 65 in the world, the place at 80 lies at 85.
    targets.push_back({std::nullopt, map.Goaltransform->Position().z - ownZ + z,
                       (z - ShootOutStage::kNearestTarget) * kPowerPerUnit});
  }
  return targets;
}

float Miss(Range& range, const Target& target, ShotData shot) {
  range.Open();
  if (target.variant) {
    // Set again after each Open, since a fresh copy does not keep the variant of the trial before.
    const ShootOutStage& map = *range.Side().Get<ShootOutStage>();
    if (map.Goaltransform) map.Goaltransform->SetActive(false);
    if (map.Stair) map.Stair->SetActive(true);
    map.goaltransforms[*target.variant]->SetActive(true);
  }
  const Range::Outcome outcome = range.Play(shot);
  // Only z counts, so a ball that stops wide of the target is not marked down for it.
  return outcome.ended && outcome.ball.y > kFallenY ? std::abs(outcome.ball.z - target.z) : kLost;
}

// Gives up once it is past `enough`.
float WorstMiss(Range& range, const std::vector<Target>& targets, const AIDataValue& step, float enough) {
  // With no targets this stays 0; after giving up early it is only a lower bound, no less than
  // `enough`.
  float worst = 0;
  for (auto target = targets.begin(); target != targets.end() && worst < enough; ++target) {
    worst = std::max(worst, Miss(range, *target, {step.angle, step.power + target->extraPower}));
  }
  return worst;
}

bool PlayerReaches(Range& range, const Target& target) {
  const Limits& limits = Limits::Get();
  for (const float elevation : {45, 35, 25, 55, 65, 75, 15}) {
    // A harder shot mostly goes farther, so the miss says how much power can be skipped.
    for (float power = limits.weakest, miss = 0; power <= limits.strongest; power += std::min(miss * 6, 120.f)) {
      // A miss of 5 skips 30 of power, and one of 20 or more skips 120. A miss within 1.5 has
      // returned, so each increase is above 9 and the loop ends.
      miss = Miss(range, target, {AngleOf(elevation), power});
      if (miss <= kPlayersMiss) return true;
    }
  }
  return false;
}

}  // namespace

Plan SolveShootOut(Range& range) {
  Plan plan(2);
  for (int index = 0; index < 2; ++index) {
    const std::vector<Target> targets = Targets(range, index);
    float least = kLost;
    for (int elevation = 25; elevation <= 65; elevation += 5) {
      for (int power = 1100; power <= 2400; power += 25) {
        const AIDataValue step{AngleOf(static_cast<float>(elevation)), static_cast<float>(power)};
        // Passing the least so far cuts hopeless shots short; their partial result cannot pass the
        // strict test below, and a tie keeps the earlier shot.
        const float miss = WorstMiss(range, targets, step, least);
        if (miss < least) std::tie(least, plan[index]) = std::tie(miss, step);
      }
    }
    // Every shot of the grid lost a ball on some target, so there is no plan, not even half of
    // one.
    if (least == kLost) return {};
  }
  return plan;
}

Report CheckShootOut(Range& range, const Plan& plan) {
  if (!plan.empty() && plan.size() != 2) return {false, "a shoot-out's plan has two steps"};
  range.hurried = true;
  float worst = 0;
  // The lucky shot, played alone, moves its flag off the first target before its first ball.
  const bool isLuckyShot = !range.Original().Get<RivalPlan>();
  for (int index = isLuckyShot ? 1 : 0; index < 2; ++index) {
    const std::vector<Target> targets = Targets(range, index);
    for (const Target& target : targets) {
      if (!PlayerReaches(range, target)) return {false, fmt::format("the starting deck cannot stop at z {}", target.z)};
    }
    if (!plan.empty()) worst = std::max(worst, WorstMiss(range, targets, plan[index], kLost));
  }
  if (plan.empty()) return {true, "every target is in reach"};
  return {worst <= kRivalsMiss, fmt::format("the rival's plan stops within {:.1f} of every target", worst)};
}

std::string LuckyShotMapFault(const Range& range) {
  const Node& root = range.Original();
  const ShootOutStage& map = *root.Get<ShootOutStage>();
  if (root.Get<RivalPlan>()) return "has a rival's plan, but the lucky shot is played alone";
  // Every ball on a target moves it to another, and the first one is left for good.
  std::vector<const Node*> targets;
  for (const Handle<Node>& target : map.goaltransforms) targets.push_back(&*target);
  const Node* first = map.Goaltransform ? &*map.Goaltransform : nullptr;
  // A first target that is also in the list counts once, so a map with that one alone has nowhere
  // to move to.
  if (first && std::ranges::count(targets, first) == 0) targets.push_back(first);
  if (map.goaltransforms.empty() || targets.size() < 2) return "needs a target to move to after each ball on one";
  for (const Node* target : targets) {
    const GoalChecker* cup = target ? target->GetInChildren<GoalChecker>(true) : nullptr;
    if (!cup || cup->luckyShotTrackItems.size() != 4)
      return fmt::format("has a target without the four rings of the prizes{}", target ? ": " + target->name : "");
  }
  return {};
}
