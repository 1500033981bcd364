#pragma once
// A timed sequence, written from top to bottom:
//
//   Routine Ball::ConfirmRest() { co_await Seconds(2); ... }       Start(ConfirmRest());
//
// Component::Start runs it at once up to its first wait. It survives the disabling of its component, and ends when its
// node is deactivated or destroyed; what the player is still owed then runs at once if it was started with an `ifCut`
// (Component::Owe is a delayed step of that kind). `co_await Other()` runs another routine to its end. A routine takes
// its arguments by value and is never a capturing lambda.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

struct RunningRoutine;

enum class RoutineId : std::uint64_t { None };

struct Wait {
  enum class Kind { GameTime, Condition, EndOfFrame };
  Kind kind = Kind::GameTime;
  float seconds = 0;
  std::function<bool()> condition;
};

inline Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait NextFrame() { return {}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
// Asked once a frame, from the next frame on.
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RunningRoutine* running = nullptr;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
    std::suspend_always await_transform(Wait wait);
    std::suspend_always await_transform(Routine inner);
  };
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
  ~Routine() {
    if (frame) frame.destroy();
  }

 private:
  friend struct RunningRoutine;
  explicit Routine(Frame frame) : frame(frame) {}
  Frame frame;
};
