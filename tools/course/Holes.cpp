/*
 * Finds and verifies the shots that get a ball into the cup on one course file. Solve searches for
 * a plan and saves it as JSON; Check loads that plan, replays it, and then fires random shots at
 * the course. Both first refuse a structurally broken file with an AssetError, while a course that
 * merely fails its tests comes back as a Report that is not good. They share the Range's hurried
 * flag, which is on for searching and measuring and off for the replay that decides whether a plan
 * holds.
 */
#include "course/Holes.h"

#include <fmt/format.h>

#include <fstream>
#include <random>

#include "engine/assets/Assets.h"
#include "play/course/Sides.h"
#include "play/director/Stage.h"
#include "play/director/StageTables.h"

namespace {

constexpr int kRandomShots = 200, kShotsPerCopy = 4;
constexpr float kHardestShot = 3200;  // the best golfer's, with an item and the wind behind it

Report Failure(std::string text) { return {false, std::move(text)}; }

// True if the strongest wind can be added to or taken from the power without leaving what the
// starting deck can pull. With pulls from 1500 to 2500 and a wind of 100, that means 1600 to 2400.
bool IsWindProof(const AIDataValue& step) {
  const Limits& limits = Limits::Get();
  return step.power - limits.wind.power >= limits.weakest && step.power + limits.wind.power <= limits.strongest;
}

std::string Describe(const Plan& plan) {
  std::string text;
  for (const AIDataValue& step : plan) {
    text += fmt::format("{}{}° at {}", text.empty() ? "" : ", then ", ElevationOf(step.angle), step.power);
  }
  return text;
}

// Also accepts the solver's bare goals, which have pieces but no angles or powers yet. The root
// must bear the file's name.
void RefuseIfBroken(const std::string& name, const Range& range, const Plan& plan) {
  const std::string fault = FindFault(range.Original(), plan);
  if (!fault.empty()) throw AssetError(fault);
  if (range.Original().name != name) throw AssetError("its root may not have a name of its own");
}

// Writes the stored angle, which is 360 minus the elevation that Describe prints. The swing is
// written only when positive, as on timed courses.
void Save(const std::string& name, const Plan& plan) {
  const std::filesystem::path path = Assets::Root() / (RivalPlan::PathOf(name) + ".json");
  std::ofstream file(path);
  file << "// Written by tandrel-course solve.\n[";
  for (const AIDataValue& step : plan) {
    file << fmt::format(R"({} {{ "angle": {}, "power": {}, "gimmickType": "{}"{} }})",
                        &step == &plan.front() ? "" : ",\n ", step.angle, step.power,
                        EnumNames(step.gimmickType)[static_cast<int>(step.gimmickType)],
                        step.swing > 0 ? fmt::format(R"(, "swing": {:g})", step.swing) : "");
  }
  // The flush is part of the test because a full disk may show only when the buffered text is
  // written out.
  if (!(file << " ]\n").flush()) throw std::runtime_error("cannot write " + path.string());
}

// Counts the holed ones, or says what went wrong.
Report PlayRandomShots(Range& range) {
  // Default seeding gives the same shots on every run, so a failure can be repeated.
  std::minstd_rand dice;
  const auto roll = [&dice](float low, float high) {
    // Rounded to whole numbers, so the wait below, a roll from 0 to 30 divided by 10, comes in
    // tenths of a second up to 3.
    return std::round(low + (high - low) * static_cast<float>(dice()) / static_cast<float>(dice.max()));
  };
  range.hurried = false;
  int holed = 0;
  bool needsCopy = true;
  for (int i = 0; i < kRandomShots; ++i) {
    // Up to four shots share one copy, so later ones meet the course as earlier ones left it. A
    // holed ball forces a fresh copy at once.
    if (needsCopy || i % kShotsPerCopy == 0) range.Open();
    if (range.IsTimed()) range.Wait(roll(0, 30) / 10);
    // Three in four are shots that a new player can make.
    const float hardest = i % 4 == 1 ? kHardestShot : Limits::Get().strongest;
    // Braces evaluate from left to right, so the angle is always rolled before the power and the
    // sequence stays repeatable.
    const ShotData shot{AngleOf(roll(1, 89)), roll(Limits::Get().weakest, hardest)};
    const Range::Outcome outcome = range.Play(shot);
    const std::string which = Describe({{shot.angle, shot.power}});
    if (!outcome.ended) {
      return Failure(
          fmt::format("{} never ends: the ball is at z {:.0f}, y {:.0f}", which, outcome.ball.z, outcome.ball.y));
    }
    if (!outcome.passedThrough.empty()) return Failure(which + " passes through " + outcome.passedThrough);
    needsCopy = outcome.holed;
    holed += outcome.holed;
  }
  // Whole-number division drops the fraction: 13 holed of 200 gives 6%.
  return {true, fmt::format("{:2}% by luck", holed * 100 / kRandomShots)};
}

Report CheckHole(Range& range, const Plan& plan) {
  if (plan.back().gimmickType != Common::GimmickType::None) return Failure("the plan does not end at the cup");
  if (std::ssize(plan) > range.Original().Get<Stage>()->stageLife) return Failure("the plan needs too many lives");
  if (range.IsTimed() && std::ranges::any_of(plan, [](const AIDataValue& step) { return step.swing <= 0; })) {
    return Failure("the plan does not say when its shots are swung: solve it again");
  }

  std::optional<float> thinking;
  Route::Window window;
  // A thinking time counts only if the unhurried replay holes out within the hole's clock. The
  // widest angle window wins, and a tie keeps the earlier time.
  for (const float time : ThinkingTimes(range)) {
    Route route(range, time);
    range.hurried = false;
    if (!route.Try(plan) || route.Seconds() > Limits::kHoleClock) continue;
    range.hurried = true;
    const Route::Window measured = route.Measure(plan);
    if (measured.angles <= window.angles) continue;
    window = measured;
    thinking = time;
  }
  if (!thinking) return Failure("the plan does not hole out in time: solve it again");
  const std::string text = fmt::format("window {:2}° by {:3} power", window.angles, window.powers);
  // Measuring goes by 1 degree and 20 power, the plan's own shot included. A plan that also works
  // one degree to either side has a window of 3 and just passes, as does one with a single working
  // neighbour in power, at 40.
  if (window.angles < Limits::kLeastAngles || window.powers < Limits::kLeastPowers)
    return Failure(text + ": too narrow");

  const std::pair<const char*, Vec3> winds[] = {
      {"no", Vec3(0)}, {"a following", kForward}, {"a head", -kForward}, {"a rising", kUp}, {"a falling", -kUp}};
  for (const auto& [wind, direction] : winds) {
    // Tried with the thinking time chosen above, since the moving pieces stand elsewhere at
    // another.
    if (Route(range, *thinking).HoldsInWind(plan, direction)) continue;
    return Failure(fmt::format("the starting deck cannot hole it in {} wind", wind));
  }
  return {true, text, window.angles};
}

}  // namespace

Report Solve(const std::string& name, bool showMap) {
  Range range(LoadStagePrefab(name));
  const RivalPlan* wanted = range.Original().Get<RivalPlan>();
  // A course without a RivalPlan component is a success here, and no file is written.
  if (!wanted) return {true, "needs no plan"};
  Plan goals;
  for (const Common::GimmickType piece : wanted->first) goals.push_back({.gimmickType = piece});
  RefuseIfBroken(name, range, goals);

  range.hurried = true;
  Plan best;
  float widest = 0;
  bool bestIsWindProof = false;
  std::string map;
  // No Stage component means a shoot-out map, which has its own solver and leaves the window at 0.
  if (!range.Original().Get<Stage>()) {
    best = SolveShootOut(range);
  } else {
    for (const float thinking : ThinkingTimes(range)) {
      Route route(range, thinking);
      // Each search overwrites the map, so the picture shown at the end is that of the last
      // search, not necessarily of the best plan.
      const std::optional<Plan> plan = route.Solve(wanted->first, map);
      const Route::Window window = plan ? route.Measure(*plan) : Route::Window();
      // A plan whose powers are too few for a person counts for nothing. One whose shots the starting deck can also
      // play into the strongest wind goes before any other.
      const float angles = window.powers >= Limits::kLeastPowers ? window.angles : 0;
      const bool windProof = plan && std::ranges::all_of(*plan, IsWindProof);
      // Pairs compare their first member first: a wind-proof plan 4 degrees wide beats one 9
      // degrees wide that is not.
      if (angles > 0 && std::pair(windProof, angles) > std::pair(bestIsWindProof, widest)) {
        std::tie(best, widest, bestIsWindProof) = std::tuple(*plan, angles, windProof);
      }
    }
  }
  const std::string picture = showMap && !map.empty() ? "\n" + map : "";
  // Returns before Save, so an earlier plan on disk survives a failed search.
  if (best.empty()) return Failure("no way in was found" + picture);
  Save(name, best);
  return {true, Describe(best) + (widest > 0 ? fmt::format(", window {}°", widest) : "") + picture};
}

Report Check(const std::string& name) {
  Range range(LoadStagePrefab(name));
  const Plan plan = RivalPlan::Load(name);
  RefuseIfBroken(name, range, plan);
  // An empty plan is a fault only where the course asks for one.
  if (plan.empty() && range.Original().Get<RivalPlan>()) return Failure("it has no plan: solve it");

  const bool isHole = range.Original().Get<Stage>();
  const std::optional<LuckyShotData> luckyShot = LuckyShotData::Load();
  if (!isHole && luckyShot && std::ranges::count(luckyShot->maps, name)) {
    const std::string fault = LuckyShotMapFault(range);
    if (!fault.empty()) return Failure("the lucky shot's map " + fault);
  }
  Report report = isHole ? CheckHole(range, plan) : CheckShootOut(range, plan);
  if (!report.good) return report;
  // Runs last and opens its own copies, so nothing left over from the plan's replay affects it.
  // Shoot-outs must pass it too, but only holes report the share holed by luck.
  const Report random = PlayRandomShots(range);
  if (!random.good) return random;
  if (isHole) report.text += ", " + random.text;
  if (!plan.empty()) report.text += "; " + Describe(plan);
  return report;
}
