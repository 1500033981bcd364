/*
 * Writes lines to stderr through spdlog and keeps the errors for whoever calls TakeErrors. Both
 * work on one shared State, made at first use, whose mutex guards the list of errors while the
 * level is atomic.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <mutex>

namespace Log {
namespace {

constexpr std::size_t kErrorsKept = 100;

struct State {
  std::atomic<Level> lowest = std::getenv("TANDREL_DEBUG") ? Level::Debug : Level::Info;
  spdlog::logger logger{"tandrel", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
  std::mutex mutex;
  std::vector<std::string> errors;

  State() {
    // The logger lets every level through, because Write filters by `lowest`, which SetLevel can
    // change later.
    logger.set_level(spdlog::level::debug);
    logger.set_pattern("%T %^%l%$: %v");
  }
};

// Never destroyed: other statics may still log on their way out.
State& TheLog() {
  static State& state = *new State;
  return state;
}

}  // namespace

void SetLevel(Level lowestShown) { TheLog().lowest = lowestShown; }

void Write(Level level, std::string_view line) {
  // Indexed by Level, so the order has to match that enum.
  static constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info,
                                                          spdlog::level::warn, spdlog::level::err};
  State& state = TheLog();
  if (level >= state.lowest) state.logger.log(kLevels[static_cast<int>(level)], line);
  if (level != Level::Error) return;
  const std::lock_guard lock(state.mutex);
  // Once 100 are waiting, further errors are logged but not kept, until TakeErrors empties the
  // list.
  if (state.errors.size() < kErrorsKept) state.errors.emplace_back(line);
}

std::vector<std::string> TakeErrors() {
  const std::lock_guard lock(TheLog().mutex);
  return std::exchange(TheLog().errors, {});
}

}  // namespace Log
