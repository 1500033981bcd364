#include "engine/scene/Scheduler.h"

#include "engine/core/Clock.h"
#include "engine/scene/Lifecycle.h"

namespace {

struct Owed {
  Handle<Component> owner;
  Action step;
};

// Never destroyed, like the nodes that own them.
auto& owed = *new std::vector<Owed>;

}  // namespace

struct RunningRoutine {
  RoutineId id;
  Component* owner;
  Action ifCut;                 // what is still owed when its node goes before it ends
  Handle<Component> cutInStep;  // its node went while it ran: owed only if it then stops at a wait
  std::vector<Routine> calls;   // the innermost last
  Wait wait;
  double due = 0;
  std::int64_t waitingSince = 0;  // frame
  bool executing = false;
  bool ended = false;

  void Enter(Routine routine) {
    routine.frame.promise().running = this;
    calls.push_back(std::move(routine));
  }

  // A routine that stops itself still runs on to its next wait.
  void End() {
    ended = true;
    if (executing) return;
    wait = {};
    while (!calls.empty()) calls.pop_back();
  }

  bool IsDue(Scheduler::Moment moment) const {
    using enum Wait::Kind;
    if (wait.kind == EndOfFrame) return moment == Scheduler::Moment::EndOfFrame;
    if (moment != Scheduler::Moment::Frame || Clock::Frame() == waitingSince) return false;
    if (wait.kind == Condition) return wait.condition();
    // Frame times are floats; without the slack, thirty sixtieths can fall short of half a second.
    return Clock::Time() + 1e-5 >= due;
  }

  // Runs until the next wait, going into and out of the routines that it awaits.
  void Continue() {
    while (!ended && !calls.empty()) {
      const std::size_t depth = calls.size();
      const Routine::Frame frame = calls.back().frame;
      frame.resume();
      if (frame.done()) {
        if (const std::exception_ptr failure = frame.promise().failure) std::rethrow_exception(failure);
        calls.pop_back();
      } else if (calls.size() == depth) {
        return;
      }
    }
    ended = true;
  }

  template <class Condition>
  void ContinueIf(Condition condition) {
    if (ended || executing) return;
    executing = true;
    try {
      if (condition()) Continue();
    } catch (const std::exception& failure) {
      ReportFailure(*owner, failure);
      ended = true;
      cutInStep = {};  // a failed routine, like one that ran to its end, owes nothing more
    }
    executing = false;
    // A step that hides its own node has done what it was for; only a routine left waiting still owes the rest.
    const bool leftWaiting = cutInStep && !calls.empty() && ifCut;
    if (ended) End();
    if (leftWaiting) {
      owed.push_back({std::exchange(cutInStep, {}), std::exchange(ifCut, nullptr)});
      Scheduler::RunOwed();
    }
  }

  void Cut() {
    if (executing) {
      cutInStep = owner;
    } else if (ifCut) {
      owed.push_back({owner, std::exchange(ifCut, nullptr)});
    }
    End();
  }
};

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
  running->due = Clock::Time() + wait.seconds;
  running->waitingSince = Clock::Frame();
  running->wait = std::move(wait);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine inner) {
  running->Enter(std::move(inner));
  return {};
}

namespace Scheduler {
namespace {

// Never destroyed, like the nodes that own them.
auto& routines = *new std::vector<std::unique_ptr<RunningRoutine>>;
std::uint64_t lastId = 0;

}  // namespace

RoutineId Start(Component& owner, Routine routine, Action ifCut) {
  RunningRoutine& running = *routines.emplace_back(new RunningRoutine{RoutineId{++lastId}, &owner, std::move(ifCut)});
  running.Enter(std::move(routine));
  running.ContinueIf([] { return true; });
  return running.id;
}

void Stop(RoutineId id) {
  for (std::size_t i = 0; i < routines.size(); ++i) {
    if (routines[i]->id == id) routines[i]->End();
  }
}

void StopAllOf(const Component& owner) {
  for (std::size_t i = 0; i < routines.size(); ++i) {
    if (routines[i]->owner == &owner) routines[i]->End();
  }
}

void CutAllOf(Component& owner) {
  for (std::size_t i = 0; i < routines.size(); ++i) {
    RunningRoutine& running = *routines[i];
    if (running.owner == &owner && !running.ended) running.Cut();
  }
}

void RunOwed() {
  // One at a time from the front, since a step may hide another owner and so owe more.
  while (!owed.empty()) {
    const Owed next = std::move(owed.front());
    owed.erase(owed.begin());
    if (Component* owner = next.owner) {
      try {
        next.step();
      } catch (const std::exception& failure) {
        ReportFailure(*owner, failure);
      }
    }
  }
}

void Resume(Moment moment) {
  for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
    RunningRoutine& running = *routines[i];
    running.ContinueIf([&] { return running.IsDue(moment); });
  }
  std::erase_if(routines, [](const auto& running) { return running->ended; });
}

}  // namespace Scheduler
