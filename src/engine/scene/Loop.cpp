/*
 * Drives a frame: Step opens the clock and input, then alternates component callbacks, routines
 * and the actions that systems joined with On, in a fixed order that leaves deferred destruction
 * until near the end. Run repeats it for a span of time, and Reset returns the loop to its
 * starting state.
 */
#include "engine/scene/Loop.h"

#include <array>
#include <deque>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneQueue.h"
#include "engine/scene/Scheduler.h"

namespace Loop {
namespace {

double unsteppedSeconds = 0;
bool paused = false;
bool quitting = false;

// A function-local static is ready even when On is called from another file's initialiser. A deque
// keeps references valid on push_back, so an action may itself call On.
std::deque<Action>& Joined(Phase phase) {
  static std::array<std::deque<Action>, static_cast<int>(Phase::Reset) + 1> actions;
  return actions[static_cast<int>(phase)];
}

void Enter(Phase phase) {
  const std::deque<Action>& actions = Joined(phase);
  for (std::size_t i = 0; i < actions.size(); ++i) Shield(actions[i]);
}

void RunFixedSteps() {
  constexpr double kSlack = 1e-6;  // a frame of exactly one step takes exactly one
  // Time left over carries to the next frame: with a step of 0.02 and a frame of 0.05, two steps
  // run and 0.01 remains.
  for (unsteppedSeconds += Clock::Delta(); unsteppedSeconds + kSlack >= Clock::kFixedStep;
       unsteppedSeconds -= Clock::kFixedStep) {
    Clock::SetInFixedStep(true);
    Lifecycle::Call(Lifecycle::kFixedStep);
    Enter(Phase::FixedStep);
    Clock::SetInFixedStep(false);
  }
}

}  // namespace

void Step(float realSeconds) {
  Clock::BeginFrame(realSeconds);
  Input::BeginFrame();
  Enter(Phase::Begin);
  Scenes::LoadRequested();
  RunFixedSteps();
  Lifecycle::Call(Lifecycle::kFrame);
  Scheduler::Resume(Scheduler::Moment::Frame);
  Enter(Phase::Animate);
  Lifecycle::Call(Lifecycle::kLateFrame);
  Enter(Phase::Layout);
  Scheduler::Resume(Scheduler::Moment::EndOfFrame);
  Lifecycle::DestroyDue();
  Enter(Phase::End);
}

void Run(float seconds, float frameSeconds) {
  for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames) Step(frameSeconds);
}

float FixedStepProgress() { return std::clamp(static_cast<float>(unsteppedSeconds) / Clock::kFixedStep, 0.f, 1.f); }

bool On(Phase phase, Action action) {
  Joined(phase).push_back(std::move(action));
  return true;
}

void SetPaused(bool value) {
  if (std::exchange(paused, value) != value) Lifecycle::TellPause(value);
}

void Quit() {
  // The flag is set first, so an OnQuit that calls Quit again doesn't start a second round.
  if (!std::exchange(quitting, true)) Lifecycle::TellQuit();
}

bool IsQuitting() { return quitting; }

void Reset() {
  Scenes::ForgetRequests();
  // Nodes go first, while the systems their callbacks may use still have their state.
  Lifecycle::DestroyRoots(true);
  Enter(Phase::Reset);
  Clock::SetScale(1);
  unsteppedSeconds = 0;
  paused = quitting = false;
}

void Shield(const Action& action) {
  try {
    if (action) action();
  } catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
  }
}

}  // namespace Loop
