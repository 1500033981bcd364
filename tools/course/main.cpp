#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <set>
#include <thread>

#include "app/CommandLine.h"
#include "course/Holes.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "play/course/Sides.h"
#include "play/director/StageTables.h"

namespace {

constexpr int kStadiums = 6;
constexpr int kLeastHolesPerPiece = 3;
constexpr int kChampionshipHoles = 18;

// Templates of the kit that a player does not see as a piece of the course: the hole itself, what every hole or map
// brings along, and the parts that other pieces are made of.
const std::set<std::string> kNotPieces = {
    "Hole",     "TeeBox",      "Cup",         "SideFlag",       "StateSign",    "PickupBurst", "Track", "PortalRing",
    "FreeZone", "TargetRings", "ShootOutMap", "ShootOutTarget", "LuckyShotMap", "Ground",      "Axle",  "Horseshoe"};

using Job = std::function<Report(const std::string&)>;

std::vector<std::string> EveryHole() {
  std::vector<std::string> names;
  for (const std::string& path : Assets::List("StagePrefabs", ".json"))
    names.push_back(path.substr(path.find('/') + 1));
  return names;
}

Report Run(const Job& job, const std::string& name) {
  try {
    const Report report = job(name);
    const std::vector<std::string> errors = Log::TakeErrors();
    return errors.empty() ? report : Report{false, errors.front()};
  } catch (const std::exception& error) {
    const std::string file = "StagePrefabs/" + name + ".json", text = error.what();
    return {false, text.starts_with(file) ? text : file + ": " + text};
  }
}

// The engine is one world to a process, so each hole gets a process. Gives each hole's window; empty if one failed.
std::optional<std::map<std::string, float>> RunEach(const Job& job, const std::vector<std::string>& names) {
  void* shared =
      mmap(nullptr, (names.size() + 1) * sizeof(float), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) throw std::runtime_error("there is no memory to share");
  const std::span<float> windows(static_cast<float*>(shared), names.size());

  std::map<pid_t, std::string> running;
  bool good = true;
  const auto awaitOne = [&] {
    int status = 0;
    const auto ended = running.extract(wait(&status));
    if (ended && !WIFEXITED(status)) fmt::print("FAIL {:<20} crashed\n", ended.mapped());
    good = good && status == 0;
  };
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (running.size() >= std::max(std::thread::hardware_concurrency(), 1u)) awaitOne();
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("no process could be started");
    running[child] = names[i];
    if (child != 0) continue;
    const Report report = Run(job, names[i]);
    windows[i] = report.window;
    fmt::print("{} {:<20} {}\n", report.good ? "ok  " : "FAIL", names[i], report.text);
    std::fflush(stdout);
    _exit(report.good ? 0 : 1);
  }
  while (!running.empty()) awaitOne();

  std::map<std::string, float> byName;
  for (std::size_t i = 0; i < names.size(); ++i) byName[names[i]] = windows[i];
  munmap(shared, (names.size() + 1) * sizeof(float));
  return good ? std::optional(byName) : std::nullopt;
}

float MeanWindow(const std::map<std::string, float>& windows, const std::vector<std::string>& holes,
                 const std::string& what) {
  // Summed first, so that two lists of the same windows in another order have the same mean.
  float sum = 0;
  for (const std::string& name : holes) {
    if (!windows.contains(name)) throw std::runtime_error(fmt::format("{}: there is no hole {}", what, name));
    sum += windows.at(name);
  }
  return holes.empty() ? 0 : sum / static_cast<float>(holes.size());
}

// Says whether it is no wider than the one before, and makes it the one before.
bool Narrows(const std::string& what, float mean, float& before) {
  const bool narrows = mean <= std::exchange(before, mean);
  fmt::print("{} {}: the mean window is {:.1f}°{}\n", narrows ? "ok  " : "FAIL", what, mean,
             narrows ? "" : ", wider than the one before");
  return narrows;
}

bool StadiumsNarrow(const std::map<std::string, float>& windows) {
  bool good = true;
  float before = 360;
  for (int number = 1; number <= kStadiums; ++number) {
    const std::optional<StageNameData> stadium = StageNameData::Load(number);
    if (!stadium) continue;
    const std::string what = fmt::format("stadium {}", number);
    good = Narrows(what, MeanWindow(windows, stadium->stagename, what), before) && good;
  }
  return good;
}

// The mean window of a run of holes, each drawn from a list and counted by the mean of its list. A run gives its own
// lives, which have to be enough for the rival's way in, as a hole's own are.
float MeanOfDraws(const std::map<std::string, float>& windows, const std::vector<StageList>& draws,
                  const std::string& what, bool& good) {
  float mean = 0;
  for (const StageList& draw : draws) {
    mean += MeanWindow(windows, draw.stageList, what) / static_cast<float>(draws.size());
    for (const std::string& name : draw.stageList) {
      if (std::ssize(RivalPlan::Load(name)) <= draw.MaxLife) continue;
      fmt::print("FAIL {}: {} lives are too few for {}\n", what, draw.MaxLife, name);
      good = false;
    }
  }
  return mean;
}

// Each tour is harder than the one before.
bool ToursNarrow(const std::map<std::string, float>& windows) {
  bool good = true;
  float before = 360;
  for (int number = 1;; ++number) {
    const std::optional<WorldShipStageData> tour = WorldShipStageData::LoadTour(number);
    if (!tour) break;
    const std::string what = fmt::format("tour {}", number);
    good = Narrows(what, MeanOfDraws(windows, tour->stages, what, good), before) && good;
  }
  return good;
}

// The championship's holes get harder one by one, so that how far a round gets is what ranks it.
bool ChampionshipNarrows(const std::map<std::string, float>& windows) {
  const std::optional<WorldShipStageData> championship = WorldShipStageData::LoadChampionship();
  if (!championship) throw std::runtime_error("StageData/WorldShipStageData_1.json cannot be read");
  bool good = true;
  if (std::ssize(championship->stages) != kChampionshipHoles) {
    fmt::print("FAIL championship: {} holes, not {}\n", championship->stages.size(), kChampionshipHoles);
    good = false;
  }
  float before = 360;
  for (int hole = 1; hole <= std::ssize(championship->stages); ++hole) {
    const std::string what = fmt::format("championship hole {}", hole);
    const std::vector<StageList> draw(1, championship->stages[hole - 1]);
    good = Narrows(what, MeanOfDraws(windows, draw, what, good), before) && good;
  }
  return good;
}

void NameTheTemplates(const nlohmann::json& node, std::set<std::string>& named) {
  if (node.is_object() && node.contains("template") && node["template"].is_string()) named.insert(node["template"]);
  if (node.is_structured()) {
    for (const nlohmann::json& inner : node) NameTheTemplates(inner, named);
  }
}

// Every kind of piece has to be met in a few stadium holes, so that a player learns it and then sees it again. A hole
// counts once, however many stadiums hold it and however many of the piece it has.
bool EveryPieceIsMet() {
  std::set<std::string> holes;
  for (int number = 1; number <= kStadiums; ++number) {
    if (const std::optional<StageNameData> stadium = StageNameData::Load(number))
      holes.insert(stadium->stagename.begin(), stadium->stagename.end());
  }
  std::map<std::string, int> met;
  for (const std::string& path : Assets::List("templates/course", ".json")) {
    const std::string kind = path.substr(path.rfind('/') + 1);
    if (!kNotPieces.contains(kind)) met[kind] = 0;
  }
  for (const std::string& name : holes) {
    const std::string file = "StagePrefabs/" + name + ".json";
    const std::optional<std::string> text = Assets::ReadText(file);
    if (!text) throw std::runtime_error(file + " cannot be read");
    std::set<std::string> named;
    NameTheTemplates(nlohmann::json::parse(*text, nullptr, true, true), named);
    for (const std::string& kind : named) {
      if (met.contains(kind)) ++met[kind];
    }
  }
  std::string few;
  for (const auto& [kind, count] : met) {
    if (count < kLeastHolesPerPiece) few += fmt::format("{}{} in {}", few.empty() ? "" : ", ", kind, count);
  }
  if (few.empty()) {
    fmt::print("ok   pieces: each of the {} kinds is in at least {} of the {} stadium holes\n", met.size(),
               kLeastHolesPerPiece, holes.size());
  } else {
    fmt::print("FAIL pieces: of the {} kinds, these are in fewer than {} of the {} stadium holes: {}\n", met.size(),
               kLeastHolesPerPiece, holes.size(), few);
  }
  return few.empty();
}

// Each map has been proved as the lucky shot's on its own (see Check); here they have only to be there.
bool LuckyShotMapsPlay(const std::map<std::string, float>& windows) {
  const std::optional<LuckyShotData> table = LuckyShotData::Load();
  if (!table) throw std::runtime_error("StageData/LuckyShotData.json cannot be read");
  bool good = true;
  for (const std::string& name : table->maps) {
    const bool there = windows.contains(name);
    fmt::print("{} lucky shot: {}{}\n", there ? "ok  " : "FAIL", name, there ? "" : " is no map of StagePrefabs");
    good = good && there;
  }
  return good;
}

}  // namespace

int main(int count, char** words) {
  CommandLine line("tandrel-course", "Plays holes on the game's own physics. See docs/holes.md.");
  std::string verb;
  std::vector<std::string> names;
  line.Required("JOB", verb, "check proves holes; solve writes their rival plans; map also shows the shots that drop");
  line.Rest("HOLE", names, "files of assets/StagePrefabs, without .json; all when none is named");
  return line.Run(count, words, [&] {
    Log::SetLevel(Log::Level::Error);
    const bool all = names.empty();
    if (all) names = EveryHole();
    if (verb == "solve" || verb == "map") {
      return RunEach([&](const std::string& name) { return Solve(name, verb == "map"); }, names).has_value();
    }
    if (verb != "check") throw std::runtime_error("the job is check, solve or map, not " + verb);
    const auto windows = RunEach(Check, names);
    if (!windows || !all) return windows.has_value();
    const bool stadiums = StadiumsNarrow(*windows), tours = ToursNarrow(*windows);
    const bool championship = ChampionshipNarrows(*windows), pieces = EveryPieceIsMet();
    return LuckyShotMapsPlay(*windows) && stadiums && tours && championship && pieces;
  });
}
