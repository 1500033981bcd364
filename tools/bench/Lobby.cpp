/*
 * Measures how long the game takes from process start to a lobby that accepts taps, then how long
 * frames take on a scripted tour of it. Both use one game, and the frames collected before the
 * tour are thrown away.
 */
#include "harness/Lobby.h"

#include "bench/Bench.h"
#include "shell/hub/MainUIManager.h"

BENCH(lobby, "lobby_ready_ms", "lobby_frame_ms_p50", "lobby_frame_ms_p99") {
  Game game({.window = true});
  std::vector<double> frames;
  // Timing goes on into this same vector after it is cleared, so it is set up just once.
  Bench::TimeEachFrame(game, frames);
  const double signingUp = Bench::Milliseconds([&] { Lobby::SignUpRegular(game); });
  game.BootInto("UI");
  game.WaitUntil([&] { return game.CanTap("HomePage/Play"); }, "a lobby that takes taps");
  // Signing up is preparation and is taken off: ready at 5000 ms with 1200 spent on it reports
  // 3800.
  Bench::Report("lobby_ready_ms", Bench::MillisecondsSinceProcessStart() - signingUp, "ms");

  // A short visit, in which every page and popup is seen for the first time.
  frames.clear();
  game.Wait(1);
  for (const char* opener : {"Slot2", "Profile", "Missions", "Gifts", "FreeRewards", "TopBar/Stamina"}) {
    game.Tap(opener);
    game.Wait(0.5f);
    MainUIManager::Instance()->CloseOpenedPopup();
  }
  for (const char* page : {"Shop", "Bag", "Settings", "Rank"}) {
    game.Tap(std::string("BottomBar/") + page);
    game.Wait(0.4f);
  }
  for (const float side : {1.f, 1.f, -1.f}) {
    game.Drag({250 * side, 150}, {-250 * side, 150});
    game.Wait(0.4f);
  }
  game.Tap("BottomBar/Home");
  game.Tap("Slot1");
  game.Wait(0.8f);
  for (int card = 0; card < 2; ++card) {
    game.Tap("RewardReveal/Tap");
    game.Wait(1.9f);
  }
  Bench::Report("lobby_frame_ms_p50", Bench::Percentile(frames, 50), "ms");
  Bench::Report("lobby_frame_ms_p99", Bench::Percentile(frames, 99), "ms");
}
