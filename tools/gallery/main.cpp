/*
 * Draws named sets of pictures to PNG files. Sets register through Gallery::Add, and the names on
 * the command line decide which of them run; a single set is drawn in this process, several are
 * shared out among child processes of the same program, each given one set by --set. The folder,
 * the wanted names and the count of shots are shared by main and the Gallery functions, so the
 * command line has to be read before a set draws.
 */
#include <fmt/format.h>

#include <atomic>
#include <thread>

#include "app/CommandLine.h"
#include "engine/core/Log.h"
#include "gallery/Gallery.h"

namespace {

std::filesystem::path folder;
std::vector<std::string> wanted;
int shots = 0;

// A static inside a function is made at the first call, so sets can be added from the initialisers
// of other files, in whatever order those run.
std::map<std::string, void (*)()>& Sets() {
  static std::map<std::string, void (*)()> sets;
  return sets;
}

// The underscore keeps whole words together: shop covers shop_top but not shopping.
bool IsUnder(const std::string& name, const std::string& group) {
  return name == group || name.starts_with(group + "_");
}

std::vector<std::string> ChooseSets() {
  std::set<std::string> chosen;
  for (const std::string& name : wanted) {
    bool known = false;
    for (const auto& [set, draw] : Sets()) {
      // Matches both ways: missions_claiming finds its set missions, and tour finds tour_result
      // and tour_zone. The name tour_result_finished picks the set tour_result as well, though
      // that set has no such picture.
      if (!IsUnder(name, set) && !IsUnder(set, name)) continue;
      chosen.insert(set);
      known = true;
    }
    if (!known) throw std::runtime_error("there is no picture " + name);
  }
  for (const auto& [set, draw] : Sets()) {
    if (wanted.empty()) chosen.insert(set);
  }
  return {chosen.begin(), chosen.end()};
}

bool DrawHere(const std::string& set) {
  Log::SetLevel(Log::Level::Warning);
  Sets().at(set)();
  // A set fails on errors that were logged, even when its drawing ran to the end.
  return Log::TakeErrors().empty();
}

bool DrawInProcesses(const std::vector<std::string>& sets, const std::vector<std::string>& arguments) {
  std::atomic<std::size_t> next = 0;
  std::atomic<bool> good = true;
  {
    // The threads join when this block ends, so good is read only after the last worker is done.
    std::vector<std::jthread> workers;
    // Half the hardware threads, so 8 give 4 workers; hardware_concurrency may return 0, and then
    // there is still one.
    for (unsigned i = 0; i < std::max(std::thread::hardware_concurrency() / 2, 1u); ++i) {
      workers.emplace_back([&] {
        // The atomic increment hands out each index once; a worker stops at the first index past
        // the end.
        for (std::size_t index; (index = next++) < sets.size();) {
          std::vector<std::string> own = arguments;
          // The child gets the same words as this process, so it keeps the folder, the options and
          // the wanted names.
          own.insert(own.end(), {"--set", sets[index]});
          if (RunSelf(own)) continue;
          fmt::print(stderr, "tandrel-gallery: the set {} failed\n", sets[index]);
          good = false;
        }
      });
    }
  }
  return good;
}

}  // namespace

bool Gallery::Add(const char* set, void (*draw)()) { return Sets().emplace(set, draw).second; }

bool Gallery::IsWanted(const std::string& name) {
  return wanted.empty() || std::ranges::any_of(wanted, [&](const std::string& group) { return IsUnder(name, group); });
}

void Gallery::Shoot(const std::string& name) {
  if (!IsWanted(name)) return;
  SaveFrame(folder / (name + ".png"));
  fmt::print("{}\n", (folder / (name + ".png")).string());
  ++shots;
}

void Gallery::ShootAfter(Game& game, float seconds, const std::string& name) {
  game.Wait(seconds);
  Shoot(name);
}

void Gallery::TapAndShoot(Game& game, const std::string& control, const std::string& name, float seconds) {
  game.Tap(control);
  ShootAfter(game, seconds, name);
}

int main(int count, char** words) {
  CommandLine line("tandrel-gallery", "Draws the game's screens, holes and golfers to DIR/NAME.png.");
  std::string directory, set;
  line.Required("DIR", directory, "where the pictures go");
  line.Rest("NAME", wanted, "pictures or sets of them; all when none is named");
  line.Choice("--lang", HarnessDefaults::language, {"EN", "FR", "DE", "KR", "PT", "RU", "ES"}, "the language");
  line.Size("--size", HarnessDefaults::size, "the pictures' size");
  line.Hidden("--set", set);
  return line.Run(count, words, [&] {
    folder = directory;
    std::filesystem::create_directories(folder);
    const std::vector<std::string> sets = set.empty() ? ChooseSets() : std::vector{set};
    if (sets.size() > 1) return DrawInProcesses(sets, {words + 1, words + count});
    const bool good = sets.empty() || DrawHere(sets.front());
    // A known set may still hold no picture of the name, as with shop_nothing. A child with --set
    // may rightly draw none, because another set can have the picture.
    if (shots == 0 && set.empty()) throw std::runtime_error("there is no such picture");
    return good;
  });
}
