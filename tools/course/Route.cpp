#include "course/Route.h"

#include <fmt/format.h>

#include <random>

#include "engine/core/Clock.h"
#include "play/course/Rhythm.h"
#include "play/course/SwitchGimmick.h"
#include "play/director/AIPlayController.h"

namespace {

using Common::GimmickType;

constexpr float kSettling = 0.2f;                 // seconds before a shot on a hole where nothing moves by itself
constexpr float kAngleStep = 2, kPowerStep = 30;  // of a search
constexpr int kAngleReach = 3, kPowerReach = 2;   // steps around a shot that count towards its score
constexpr float kWindProofBonus = 1.5f;
constexpr std::size_t kCandidates = 4;  // tried for a step before the hole is given up
constexpr int kSwingsTried = 8;         // in a round of the movers, for each step after the first

int PressedSwitches(const Node& side) {
  return static_cast<int>(std::ranges::count_if(side.GetAllInChildren<SwitchGimmick>(), &SwitchGimmick::ison));
}

// The shots that a search tries, a row for each angle.
struct ShotGrid {
  const Limits& limits = Limits::Get();
  const int rows = static_cast<int>((Limits::kSteepest - Limits::kFlattest) / kAngleStep) + 1;
  const int columns = static_cast<int>((limits.strongest - limits.weakest) / kPowerStep) + 1;
  std::vector<int> worth = std::vector<int>(rows * columns);

  ShotData At(int cell) const {
    return {AngleOf(Limits::kSteepest - static_cast<float>(cell / columns) * kAngleStep),
            limits.weakest + static_cast<float>(cell % columns) * kPowerStep};
  }

  // How much of what lies around a cell works too. The near neighbours matter most.
  float Score(int cell) const {
    float score = 0;
    for (int down = -kAngleReach; down <= kAngleReach; ++down) {
      for (int right = -kPowerReach; right <= kPowerReach; ++right) {
        const int row = cell / columns + down, column = cell % columns + right;
        if (row < 0 || row >= rows || column < 0 || column >= columns) continue;
        const float weight =
            (down == 0 || right == 0 ? 3.f : 1.f) / static_cast<float>(std::abs(down) + std::abs(right) + 1);
        score += weight * static_cast<float>(worth[row * columns + column]);
      }
    }
    const float power = At(cell).power;
    const bool windProof = power - limits.wind.power >= limits.weakest && power + limits.wind.power <= limits.strongest;
    return score * static_cast<float>(worth[cell]) * (windProof ? kWindProofBonus : 1);
  }

  bool AreNear(int a, int b) const {
    return std::abs(a / columns - b / columns) <= kAngleReach && std::abs(a % columns - b % columns) <= 2 * kPowerReach;
  }

  std::string Picture() const {
    std::string text = fmt::format("     {:<{}}{}\n", limits.weakest, columns - 4, limits.strongest);
    for (int cell = 0; cell < rows * columns; ++cell) {
      if (cell % columns == 0) text += fmt::format("  {:2} ", ElevationOf(At(cell).angle));
      text += worth[cell] ? '#' : '.';
      if (cell % columns == columns - 1) text += '\n';
    }
    return text;
  }
};

}  // namespace

std::vector<float> ThinkingTimes(const Range& range) {
  const std::vector<float>& times = AIData::Get().aIShotTime;
  return range.IsTimed() ? times : std::vector{times.front()};
}

AIDataValue Route::Step(ShotData shot, Common::GimmickType piece) const {
  return {shot.angle, shot.power, piece, range.IsTimed() ? Rhythm::FirstSwing(thinking) : 0};
}

bool Route::AwaitThePieces(float swing) {
  const Rhythm rhythm(range.Side());
  for (float waited = 0; !rhythm.IsAt(swing); waited += Clock::kFixedStep) {
    if (waited > rhythm.Round()) return false;
    range.Wait(Clock::kFixedStep);
  }
  return true;
}

// As the rival plays it: the first swing after the walk to the tee and the thinking, a later one that long after the
// ball before came to rest, and either once the pieces that move by themselves stand as the step says.
int Route::Try(const Plan& steps) {
  range.Open();
  const Rhythm rhythm(range.Side());
  seconds = Rhythm::kGoToStart;
  int worth = 0;
  for (const AIDataValue& step : steps) {
    const bool isFirst = &step == &steps.front();
    if (isFirst && !rhythm.IsTimed()) {
      range.Wait(kSettling);
    } else {
      range.Wait((isFirst ? Rhythm::kGoToStart : 0) + thinking);
      if (rhythm.IsTimed() && !AwaitThePieces(step.swing)) return 0;
      range.Wait(Rhythm::kSwing);
    }
    const int pressed = PressedSwitches(range.Side());
    const Range::Outcome outcome = range.Play({step.angle, step.power});
    seconds += thinking + rhythm.Round() + Rhythm::kSwing + outcome.seconds;
    if (outcome.holed) return 1;
    if (!outcome.ended || !outcome.DidSetOff(step.gimmickType)) return 0;
    worth = PressedSwitches(range.Side()) > pressed ? 2 : 1;
  }
  return worth;
}

Route::Window Route::Measure(const Plan& plan) {
  constexpr float kFineAngle = 1, kFinePower = 20;
  Window narrowest{360, Limits::Get().strongest};
  for (auto end = plan.begin() + 1; end <= plan.end(); ++end) {
    const auto span = [&](float AIDataValue::*value, float stride) {
      float width = stride;
      for (const float way : {-stride, stride}) {
        Plan steps(plan.begin(), end);
        AIDataValue& last = steps.back();
        for (last.*value += way; Limits::Get().Allow({last.angle, last.power}) && Try(steps); last.*value += way) {
          width += stride;
        }
      }
      return width;
    };
    narrowest.angles = std::min(narrowest.angles, span(&AIDataValue::angle, kFineAngle));
    narrowest.powers = std::min(narrowest.powers, span(&AIDataValue::power, kFinePower));
  }
  return narrowest;
}

// The best few shots for the last step, well apart.
std::pair<std::vector<AIDataValue>, float> Route::Search(Plan steps, std::string& map) {
  ShotGrid grid;
  std::vector<int> working;
  for (int cell = 0; cell < std::ssize(grid.worth); ++cell) {
    steps.back().angle = grid.At(cell).angle;
    steps.back().power = grid.At(cell).power;
    grid.worth[cell] = Try(steps);
    if (grid.worth[cell]) working.push_back(cell);
  }
  map = grid.Picture();

  std::ranges::stable_sort(working, std::greater(), [&grid](int cell) { return grid.Score(cell); });
  const float score = working.empty() ? 0 : grid.Score(working.front());
  std::vector<AIDataValue> best;
  while (!working.empty() && best.size() < kCandidates) {
    const int cell = working.front();
    AIDataValue step = steps.back();
    step.angle = grid.At(cell).angle;
    step.power = grid.At(cell).power;
    best.push_back(step);
    std::erase_if(working, [&](int other) { return grid.AreNear(cell, other); });
  }
  return {best, score};
}

// A later step may wait for the movers to stand otherwise than the first did: moments spread over their round are
// tried, and the one with the most forgiving shots kept.
bool Route::Extend(Plan& plan, const std::vector<GimmickType>& goals, std::string& map) {
  if (plan.size() == goals.size()) return true;
  plan.push_back(Step({}, goals[plan.size()]));
  std::vector<float> swings{plan.back().swing};
  if (plan.size() > 1 && range.IsTimed()) {
    const float round = Rhythm(range.Side()).Round();
    for (int part = 1; part < kSwingsTried; ++part) swings.push_back(swings.front() + round * part / kSwingsTried);
  }
  std::vector<AIDataValue> candidates;
  float best = 0;
  for (const float swing : swings) {
    plan.back().swing = swing;
    auto [found, score] = Search(plan, map);
    if (score > best) std::tie(candidates, best) = std::tie(found, score);
  }
  for (const AIDataValue& candidate : candidates) {
    plan.back() = candidate;
    if (Extend(plan, goals, map)) return true;
  }
  plan.pop_back();
  return false;
}

std::optional<Plan> Route::Solve(const std::vector<GimmickType>& first, std::string& map) {
  std::vector<GimmickType> goals = first;
  goals.push_back(GimmickType::None);
  Plan plan;
  return Extend(plan, goals, map) ? std::optional(plan) : std::nullopt;
}

bool Route::HoldsInWind(Plan plan, Vec3 direction) {
  const Limits& limits = Limits::Get();
  const ShotGrid grid;
  std::vector<int> cells(grid.worth.size());
  std::iota(cells.begin(), cells.end(), 0);
  std::ranges::shuffle(cells, std::minstd_rand());  // any shot will do, and those that work lie in patches

  Plan steps;
  for (const AIDataValue& planned : plan) {
    steps.push_back(planned);
    const auto works = [&](ShotData pull) {
      const ShotData launch = WithWind(pull, direction, limits.wind);
      steps.back().angle = launch.angle;
      steps.back().power = launch.power;
      return limits.Allow(pull) && Try(steps);
    };
    if (works(WithWind({planned.angle, planned.power}, -direction, limits.wind))) continue;
    if (std::ranges::none_of(cells, [&](int cell) { return works(grid.At(cell)); })) return false;
  }
  return true;
}
