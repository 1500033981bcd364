#include "bench/Bench.h"
#include "harness/Lobby.h"

// Flings each of the bag's three lists down and up again.
BENCH(bag, "bag_frame_ms_p99") {
  Game game({.window = true});
  Lobby::EnterAsRegular(game);
  game.Tap("BottomBar/Bag");
  std::vector<double> frames;
  Bench::TimeEachFrame(game, frames);
  for (const char* tab : {"BagPage/Tab0", "BagPage/Tab1", "BagPage/Tab2"}) {
    game.Tap(tab);
    for (const float way : {1.f, -1.f}) {
      game.Drag({0, -300 - 300 * way}, {0, -300 + 300 * way});
      game.Wait(0.8f);
    }
  }
  Bench::Report("bag_frame_ms_p99", Bench::Percentile(frames, 99), "ms");
}
