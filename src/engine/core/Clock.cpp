/*
 * Keeps game time, real time and a wall clock, which BeginFrame moves on once per frame. Game time
 * is capped and scaled, and real time is neither. The wall clock follows the system until Simulate
 * ties it to the frames; its state is atomic, as other threads may call Now.
 */
#include "engine/core/Clock.h"

#include <atomic>

namespace Clock {
namespace {

// After a hitch the game slows down, instead of leaping ahead.
constexpr float kLongestFrame = 1.f / 3;

float delta = 0;
float realDelta = 0;
float scale = 1;
double gameTime = 0;
double realTime = 0;
double sceneStart = 0;
std::int64_t frame = 0;
bool inFixedStep = false;

std::atomic<bool> simulated = false;
std::atomic<std::int64_t> wallMicroseconds = 0;  // since the epoch when simulated, else ahead of the system's clock

}  // namespace

float Delta() { return inFixedStep ? kFixedStep : delta; }
float RealDelta() { return realDelta; }
double Time() { return gameTime; }
double RealTime() { return realTime; }
double SceneTime() { return gameTime - sceneStart; }
std::int64_t Frame() { return frame; }
float Scale() { return scale; }
void SetScale(float value) { scale = std::max(value, 0.f); }

TimePoint Now() {
  return (simulated ? TimePoint() : std::chrono::system_clock::now()) + std::chrono::microseconds(wallMicroseconds);
}

void Simulate(TimePoint start) {
  wallMicroseconds = std::chrono::duration_cast<std::chrono::microseconds>(start.time_since_epoch()).count();
  simulated = true;
}

void Skip(std::chrono::milliseconds absence) {
  wallMicroseconds += std::chrono::microseconds(absence).count();
  // Game time stays put, so an absence shows in RealTime and Now but not in Time.
  realTime += std::chrono::duration<double>(absence).count();
}

void BeginFrame(float realSeconds) {
  ++frame;
  realDelta = realSeconds;
  // The cap comes before the scale: a frame of 0.5 s at scale 2 gives 1/3 * 2, about 0.67 game
  // seconds, while realDelta stays 0.5.
  delta = std::min(realSeconds, kLongestFrame) * scale;
  realTime += realDelta;
  gameTime += delta;
  // The system's clock moves by itself, and adding the frame to it would count that time twice.
  if (simulated) wallMicroseconds += std::llround(realSeconds * 1e6);
}

void SetInFixedStep(bool inside) { inFixedStep = inside; }
void MarkSceneStart() { sceneStart = gameTime; }

}  // namespace Clock
