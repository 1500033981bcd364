// What a match costs, played from its first hole to its result.
#include <sys/resource.h>

#include <nlohmann/json.hpp>
#include <numeric>

#include "bench/Bench.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Window.h"
#include "engine/render/Frame.h"
#include "engine/scene/Loop.h"
#include "harness/MatchPlayer.h"
#include "play/shot/Launch.h"
#include "play/shot/PredictionManager.h"

namespace {

constexpr int kDrawnFrame = 6;  // one frame in so many is drawn, to keep the whole bench short

// The busiest hole of the game, with the most moving pieces and bodies: bricks, a steel ball, dominoes and a door.
// The match plays it at every hole, with the rest of its own stadium's table: its wind, zone and shoot-out.
constexpr const char* kBusiestHole = "BricksSteelDominoes";
constexpr int kBusiestStadium = 6;

// Before anything reads the stadium's table, which is then kept.
void PlayOnlyTheBusiestHole() {
  const std::string path = fmt::format("StageData/newStageData_{}.json", kBusiestStadium);
  const std::optional<std::string> text = Assets::ReadText(path);
  if (!text) throw std::runtime_error("the busiest hole's stadium has no table");
  nlohmann::json table = nlohmann::json::parse(*text, nullptr, true, true);
  table["stagename"] = std::vector(Common::kMatchHoles, kBusiestHole);
  table["stagepercent"] = std::vector(Common::kMatchHoles, 1);
  Assets::Provide(path, table.dump());
}

void Draw() {
  Frame::Draw();
  Window::Finish();
}

double PreviewMilliseconds() {
  std::vector<double> samples;
  for (int i = 0; i < 200; ++i) {
    const Vec3 aim = FromEuler({315 + i * 0.01f, 0, 0}) * kForward * kForcePerPower;
    samples.push_back(Bench::Milliseconds([&] { PredictionManager::instance()->predict(kUp, aim, 2000); }));
  }
  return Bench::Percentile(samples, 50);
}

}  // namespace

BENCH(start, "first_frame_ms") {
  Game game({.window = true});
  game.Boot();
  Draw();
  Bench::Report("first_frame_ms", Bench::MillisecondsSinceProcessStart(), "ms");
}

BENCH(match, "match_frame_ms_p50", "match_frame_ms_p99", "match_logic_ms", "preview_ms", "peak_rss_mb") {
  Game game({.window = true});
  PlayOnlyTheBusiestHole();
  EnterMatch(game, MatchMode::Stadium, kBusiestStadium);
  std::vector<double> logic, whole;
  game.frame = [&] {
    logic.push_back(Bench::Milliseconds([] { Loop::Step(Game::kFrameSeconds); }));
    if (logic.size() % kDrawnFrame == 0) whole.push_back(logic.back() + Bench::Milliseconds(Draw));
  };

  MatchPlayer player(game);
  player.WaitForTurn();
  player.Pull(MatchPlayer::PlannedShot());
  const double preview = PreviewMilliseconds();
  player.LetGo();
  player.StopNeedle();
  player.WaitForRest();
  player.PlayToResult();
  player.WaitForResult();

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  Bench::Report("match_frame_ms_p50", Bench::Percentile(whole, 50), "ms");
  Bench::Report("match_frame_ms_p99", Bench::Percentile(whole, 99), "ms");
  Bench::Report("match_logic_ms", std::reduce(logic.begin(), logic.end()) / static_cast<double>(logic.size()), "ms");
  Bench::Report("preview_ms", preview, "ms");
  Bench::Report("peak_rss_mb", static_cast<double>(usage.ru_maxrss) / 1024, "MB");
}
