// Fifty matches in a row, each one from the lobby's play button back through the boot: what stays behind grows the
// memory that a long evening of play holds.
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "bench/Bench.h"
#include "engine/platform/Window.h"
#include "engine/render/Frame.h"
#include "engine/scene/Loop.h"
#include "harness/Lobby.h"
#include "harness/MatchPlayer.h"
#include "harness/Matchmaking.h"

namespace {

constexpr int kMatches = 50;
constexpr int kSettled = 5;
constexpr int kDrawnFrame = 10;  // the first matches fill the caches that every later one shares

double ResidentMegabytes() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// The lobby greets a player who comes back from a match with its offers, which a player closes.
void CloseOffers(Game& game) {
  for (int tries = 0; tries < 40 && !game.CanTap("HomePage/Play"); ++tries) {
    game.CanTap("Close") ? game.Tap("Close") : game.Wait(0.5f);
  }
}

}  // namespace

BENCH(soak, "rss_growth_percent", "rss_after_fifth_mb", "rss_after_fiftieth_mb") {
  Game game({.window = true});
  // Some frames are drawn, so that what the renderer keeps for each match counts too.
  std::int64_t frames = 0;
  game.frame = [&] {
    Loop::Step(Game::kFrameSeconds);
    if (++frames % kDrawnFrame == 0) {
      Frame::Draw();
      Window::Finish();
    }
  };
  Lobby::EnterAsRegular(game, [](nlohmann::json& player) { player["gold"] = 10'000'000; });
  const int playsBefore = game.Player()["plays"];
  double settled = 0;
  for (int match = 1; match <= kMatches; ++match) {
    Matchmaking::TapPlay(game);
    game.WaitForScene("GameScene");
    MatchPlayer player(game);
    player.PlayToResult();
    player.LeaveResult();
    game.Wait(2);
    CloseOffers(game);
    if (match == kSettled) settled = ResidentMegabytes();
  }
  const double last = ResidentMegabytes();
  if (game.Player()["plays"] != playsBefore + kMatches) throw std::runtime_error("the server counted other matches");
  Bench::Report("rss_growth_percent", (last - settled) / settled * 100, "%");
  Bench::Report("rss_after_fifth_mb", settled, "MB");
  Bench::Report("rss_after_fiftieth_mb", last, "MB");
}
