/*
 * Turns each event into one line of text, which goes to the debug log and then to the listeners of
 * Recorded().
 */
#include "services/Analytics.h"

#include "engine/core/Log.h"

namespace Analytics {
namespace {

void Record(const std::string& line) {
  Log::Debug("Analytics: {}", line);
  Recorded().Emit(line);
}

}  // namespace

void Initialize() { Record("launch"); }

void Progression(Progress status, const std::string& stage, std::optional<int> score) {
  // Indexed by Progress, so the order must match the enum: Complete is 1.
  constexpr const char* kNames[] = {"start", "complete", "fail"};
  const std::string line = fmt::format("progression {} {}", kNames[static_cast<int>(status)], stage);
  Record(score ? fmt::format("{} score {}", line, *score) : line);
}

Signal<const std::string&>& Recorded() {
  static Signal<const std::string&> signal;
  return signal;
}

}  // namespace Analytics
