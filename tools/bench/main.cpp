/*
 * Keeps the registry of measurements and runs those that the command line asks for. Bench::Add
 * fills the registry, Choose turns the given names into measurements, and main either measures a
 * single one in this process or hands each of several to RunSelf. The helpers for timing,
 * percentiles and printing are shared by the measurements.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <fstream>

#include "app/CommandLine.h"
#include "bench/Bench.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/Frame.h"
#include "engine/scene/Loop.h"
#include "harness/Game.h"
#include "harness/Studio.h"

namespace {

constexpr std::string_view kLongRun = "soak";  // only when asked for

struct Measurement {
  std::vector<std::string> figures;
  void (*measure)();
};

// A static inside the function is built on first use, so Add also works while other files' globals
// are still being initialized.
std::map<std::string, Measurement>& Measurements() {
  static std::map<std::string, Measurement> all;
  return all;
}

// A name may be a measurement or one of its figures. Two figures of the same measurement select it
// once, because the result is a set.
std::set<std::string> Choose(const std::vector<std::string>& names) {
  std::set<std::string> chosen;
  for (const std::string& name : names) {
    const auto found = std::ranges::find_if(Measurements(), [&](const auto& entry) {
      return entry.first == name || std::ranges::count(entry.second.figures, name) > 0;
    });
    if (found == Measurements().end()) throw std::runtime_error("there is no figure " + name);
    chosen.insert(found->first);
  }
  for (const auto& [name, measurement] : Measurements()) {
    if (names.empty() && name != kLongRun) chosen.insert(name);
  }
  return chosen;
}

}  // namespace

// Returns false for a name already taken, and the first entry stays.
bool Bench::Add(const char* name, std::vector<std::string> figures, void (*measure)()) {
  return Measurements().emplace(name, Measurement{std::move(figures), measure}).second;
}

void Bench::Report(const std::string& name, double value, const std::string& unit) {
  // Whole values and those from 100 up print without decimals, others with two: 312.6 becomes 313,
  // and 7.5 becomes 7.50.
  fmt::print("{} {:.{}f} {}\n", name, value, value == std::floor(value) || value >= 100 ? 0 : 2, unit);
  std::fflush(stdout);
}

// Replaces the game's frame function with a timed one. It holds a reference to the vector, which
// must outlive every frame run this way.
void Bench::TimeEachFrame(Game& game, std::vector<double>& frames) {
  game.frame = [&frames] {
    frames.push_back(Milliseconds([] {
      Loop::Step(Game::kFrameSeconds);
      Frame::Draw();
      Window::Finish();
    }));
  };
}

double Bench::Percentile(std::vector<double> samples, double percent) {
  if (samples.empty()) throw std::runtime_error("nothing was measured");
  std::ranges::sort(samples);
  // Picks the nearest sample without interpolating: for 60 samples the 50th percentile is at 0.5 *
  // 59 = 29.5, rounded to index 30.
  return samples[std::lround(percent / 100 * static_cast<double>(samples.size() - 1))];
}

// The kernel's record also covers the loading of the shared libraries, which happens before any code of ours.
double Bench::MillisecondsSinceProcessStart() {
  constexpr int kStartTimeColumn = 22;
  std::ifstream stat("/proc/self/stat");
  std::string column;
  for (int i = 0; i < kStartTimeColumn; ++i) stat >> column;
  timespec now{};
  // The start time is recorded in clock ticks since boot, so it is compared with the clock that
  // also counts from boot, sleep included.
  clock_gettime(CLOCK_BOOTTIME, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6 - std::stod(column) * 1e3 / sysconf(_SC_CLK_TCK);
}

int main(int count, char** words) {
  CommandLine line("tandrel-bench", "Measures the game, and prints one 'name value unit' line for each figure.");
  std::vector<std::string> names;
  line.Rest("NAME", names, "figures or measurements; all but the soak when none is named");
  return line.Run(count, words, [&] {
    const std::set<std::string> chosen = Choose(names);
    // A single name is measured right here, which ends the recursion through RunSelf. With
    // several, count_if goes on after a failure, so the rest still run.
    if (chosen.size() != 1) {
      return std::ranges::count_if(chosen, [](const std::string& name) { return !RunSelf({name}); }) == 0;
    }
    Log::SetLevel(Log::Level::Warning);
    Measurements().at(*chosen.begin()).measure();
    // Errors logged during the measurement fail the run, even though its figures are already
    // printed.
    return Log::TakeErrors().empty();
  });
}
