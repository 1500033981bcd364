// How long an event takes from its sender's call to the receiver's queue, while the arena carries 200 matches in which
// every player sends five events a second: several times what a real match does.
#include <unistd.h>

#include <fmt/format.h>

#include "bench/Bench.h"
#include "harness/ArenaPlayer.h"

namespace {

using namespace std::chrono_literals;
using Stopwatch = std::chrono::steady_clock;

// Each round gives every player one send, so a round lasts 200 ms.
constexpr int kPlayers = 400;
constexpr int kRounds = 10;
// 200 ms shared by 400 players makes one send every 500 microseconds, which spreads the load
// evenly instead of sending in bursts.
constexpr auto kBetweenEvents = std::chrono::microseconds(200ms) / kPlayers;

std::vector<double> MeasureRelay(LocalServer::Server& server) {
  std::deque<ArenaPlayer> players;
  for (int i = 0; i < kPlayers; ++i) {
    ArenaPlayer& player = players.emplace_back(server, fmt::format("Golfer{}", i));
    player.http.HangUp();
    player.Seek();
    player.Settle();
  }
  for (ArenaPlayer& player : players) player.Settle();

  Stopwatch::time_point due = Stopwatch::now();
  for (int round = 0; round < kRounds; ++round) {
    for (ArenaPlayer& player : players) {
      // The due time advances by a fixed step, not from the moment of waking, so one late send
      // does not push back all those after it.
      std::this_thread::sleep_until(due += kBetweenEvents);
      // The payload carries the steady clock as raw ticks. Both ends run in this process, so the
      // queueing time can be compared with it directly.
      const std::string shot =
          fmt::format(R"({{"AngleVec":"315.2","Power":"2140.5","superball":"False","sentAt":"{}"}})",
                      Stopwatch::now().time_since_epoch().count());
      player.SendData(PROTOCOL::PROTOCOL_BATTLE_SHOT, shot, false);
    }
  }

  std::vector<double> milliseconds;
  // Draining the queues after all the sending costs no accuracy, because each event keeps the
  // moment it was queued.
  for (ArenaPlayer& player : players) {
    player.socket.WaitForServer(10s);
    while (const auto event = player.relay.Pop()) {
      const Stopwatch::time_point sent{Stopwatch::duration(event->payload.Uint64("sentAt"))};
      milliseconds.push_back(std::chrono::duration<double, std::milli>(event->queuedAt - sent).count());
    }
  }
  // 400 players and 10 rounds must give 4000 samples. Lost events would otherwise just be absent
  // from the percentiles.
  if (milliseconds.size() != kPlayers * kRounds) throw std::runtime_error("events were lost");
  return milliseconds;
}

}  // namespace

BENCH(relay, "relay_ms_p50", "relay_ms_p99") {
  const auto folder = std::filesystem::temp_directory_path() / fmt::format("tandrel-relay-{}", getpid());
  std::vector<double> milliseconds;
  {
    // The inner block ends the server's life before its folder is deleted.
    LocalServer::Server server({.dataDir = folder});
    milliseconds = MeasureRelay(server);
  }
  std::filesystem::remove_all(folder);
  Bench::Report("relay_ms_p50", Bench::Percentile(milliseconds, 50), "ms");
  Bench::Report("relay_ms_p99", Bench::Percentile(milliseconds, 99), "ms");
}
