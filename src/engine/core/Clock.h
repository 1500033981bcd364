#pragma once
// The one source of time. The main loop feeds it real frame times; tests and tools feed it faster ones.

#include <chrono>
#include <cstdint>

namespace Clock {

using TimePoint = std::chrono::system_clock::time_point;

inline constexpr float kFixedStep = 0.02f;  // seconds

float Delta();      // game seconds of this frame, or kFixedStep inside a fixed step
float RealDelta();  // the same frame without the time scale
double Time();      // game seconds since the process started
double RealTime();
double SceneTime();  // game seconds since the scene was loaded
std::int64_t Frame();

float Scale();
void SetScale(float scale);

// The device's wall clock. Safe to read from any thread.
TimePoint Now();
// From here on the wall clock moves only with the frames, and by Skip.
void Simulate(TimePoint start);
void Skip(std::chrono::milliseconds absence);

// For the loop.
void BeginFrame(float realSeconds);
void SetInFixedStep(bool inside);
void MarkSceneStart();

}  // namespace Clock
