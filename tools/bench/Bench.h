#pragma once
// A measurement that prints the figures it names. Each runs in a process of its own, one after the other:
//
//   BENCH(physics, "physics_step_us") { ...; Bench::Report("physics_step_us", Bench::Percentile(samples, 50), "us"); }

#include <chrono>
#include <string>
#include <vector>

class Game;

namespace Bench {

void Report(const std::string& name, double value, const std::string& unit);
double Percentile(std::vector<double> samples, double percent);
double MillisecondsSinceProcessStart();

template <class Work>
double Milliseconds(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// From now on each frame that the game steps and draws is timed into `frames`.
void TimeEachFrame(Game& game, std::vector<double>& frames);

bool Add(const char* name, std::vector<std::string> figures, void (*measure)());

}  // namespace Bench

#define BENCH(name, ...)                                                                               \
  static void Measure_##name();                                                                        \
  [[maybe_unused]] static const bool kBench_##name = Bench::Add(#name, {__VA_ARGS__}, Measure_##name); \
  static void Measure_##name()
