// The game killed without warning at random moments, while it boots and while it is played: each start goes on from
// everything that was acknowledged, with the same account, nothing set aside as damaged, and the server's balances.
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <random>

#include "data/Account.h"
#include "harness/Lobby.h"
#include "services/Settings.h"

namespace {

namespace fs = std::filesystem;
using OV::Data::Account;

// Plays in a process of its own, and says on `out` what it has done: "boot COUNT BALANCED" once the lobby stands,
// then "set COUNT" each time a setting is on disk. It plays until it is killed.
[[noreturn]] void Play(const fs::path& folder, int round, int out) {
  const auto say = [out](const std::string& line) { std::ignore = write(out, line.data(), line.size()); };
  try {
    Game game({.profileFolder = folder, .seed = static_cast<std::uint32_t>(round + 1)});
    if (round == 0) Lobby::SignUpRegular(game);
    Lobby::Enter(game);
    int count = Settings::GetInt("Count");
    const bool balanced = game.Player()["gold"] == Account::coin && game.Player()["gems"] == Account::gem &&
                          game.Player()["nick"] == Lobby::kNick;
    say(fmt::format("boot {} {}\n", count, balanced ? 1 : 0));
    std::mt19937 dice(round);
    for (;;) {
      Settings::SetInt("Count", ++count);
      if (Settings::Save()) say(fmt::format("set {}\n", count));
      const auto anywhere = [&] { return Vec2(dice() % 900 - 450.f, dice() % 1600 - 800.f); };
      dice() % 4 == 0 ? game.Drag(anywhere(), anywhere()) : game.TapAt(anywhere());
      game.Wait(0.1f);
    }
  } catch (const std::exception& failure) {
    say(fmt::format("failed {}\n", failure.what()));
  }
  _exit(1);
}

TEST(Kill, AtAnyMomentLosesNothingThatWasAcknowledged) {
  constexpr int kKills = 12;
  const fs::path folder = fs::temp_directory_path() / ("tandrel-kill-" + std::to_string(getpid()));
  std::mt19937 dice(7);
  int acknowledged = 0, boots = 0;
  for (int round = 0; round <= kKills; ++round) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t game = fork();
    if (game == 0) {
      close(ends[0]);
      Play(folder, round, ends[1]);
    }
    close(ends[1]);

    // Every other kill comes at a moment of the boot, the others at a moment of play after it. The first start and
    // the last one are not cut short, so that the account exists and the end is checked.
    const bool isKilled = round > 0 && round < kKills, isKilledInPlay = round % 2 == 0;
    const auto Sometime = [&] {
      return std::chrono::steady_clock::now() + std::chrono::milliseconds(dice() % 40 * (dice() % 40));
    };
    auto deadline = isKilled && !isKilledInPlay ? Sometime() : std::chrono::steady_clock::time_point::max();
    std::string heard;
    bool booted = false;
    for (pollfd reply{ends[0], POLLIN, 0};;) {
      const auto now = std::chrono::steady_clock::now();
      if (now >= deadline) break;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          std::min(deadline - now, std::chrono::steady_clock::duration(std::chrono::minutes(1))));
      const int ready = poll(&reply, 1, static_cast<int>(left.count()) + 1);
      if (ready < 0 || (ready == 0 && deadline == decltype(deadline)::max())) break;  // a minute without a word
      if (ready == 0) continue;
      char part[256];
      const ssize_t got = read(ends[0], part, sizeof part);
      if (got <= 0) break;
      heard.append(part, got);
      for (std::size_t end; (end = heard.find('\n')) != std::string::npos; heard.erase(0, end + 1)) {
        std::istringstream line(heard.substr(0, end));
        std::string what;
        int count = 0, balanced = 0;
        line >> what >> count >> balanced;
        ASSERT_NE(what, "failed") << "round " << round << ": " << heard.substr(0, end);
        if (what == "boot") {
          booted = true;
          if (isKilled && isKilledInPlay) deadline = Sometime();
          ++boots;
          EXPECT_GE(count, acknowledged) << "round " << round << " lost a setting";
          EXPECT_EQ(balanced, 1) << "round " << round << " boots into another account or other balances";
        }
        acknowledged = std::max(acknowledged, count);
      }
      if (!isKilled && booted) break;
    }
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    close(ends[0]);
    if (!isKilled) ASSERT_TRUE(booted) << "round " << round << " never reached the lobby";
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr("damaged"))) << "round " << round;
    }
  }
  RecordProperty("boots", boots);
  RecordProperty("settingsAcknowledged", acknowledged);
  EXPECT_GT(acknowledged, 0);
  EXPECT_GT(boots, 2) << "too few kills came after the boot";
  fs::remove_all(folder);
}

}  // namespace
