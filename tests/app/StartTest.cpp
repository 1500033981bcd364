// The game's own program, started as a player starts it, on a profile that is already in play or was killed.
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <csignal>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

class StartTest : public testing::Test {
 protected:
  void TearDown() override { fs::remove_all(data); }

  // Starts the game on the profile "ann", with its stderr in `said` once it has ended.
  pid_t Start() {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "tandrel";
    const pid_t child = fork();
    if (child == 0) {
      dup2(ends[1], STDERR_FILENO);
      setenv("XDG_DATA_HOME", data.c_str(), 1);
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
      setenv("SDL_AUDIODRIVER", "none", 1);
      setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);  // the player's own keyring stays out of it
      execl(program.c_str(), "tandrel", "--profile", "ann", nullptr);
      _exit(127);
    }
    close(ends[1]);
    stderrs[child] = ends[0];
    return child;
  }

  // Waits for it to end, and returns its exit code and what it said.
  std::pair<int, std::string> Finish(pid_t game) {
    std::string said;
    char part[256];
    for (ssize_t got; (got = read(stderrs[game], part, sizeof part)) > 0;) said.append(part, got);
    close(stderrs[game]);
    int status = 0;
    waitpid(game, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), said};
  }

  void Kill(pid_t game) {
    kill(game, SIGKILL);
    Finish(game);
  }

  // True once a game holds the profile's lock.
  bool IsHeld() const {
    const int lock = open((data / "tandrel/ann/lock").c_str(), O_RDWR | O_CLOEXEC);
    const bool held = lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) != 0;
    if (lock >= 0) close(lock);
    return held;
  }

  void WaitUntilHeld() const {
    for (int waited = 0; !IsHeld(); waited += 10) {
      ASSERT_LT(waited, 60'000) << "the game never took its profile";
      usleep(10'000);
    }
  }

  const fs::path data = fs::temp_directory_path() / ("tandrel-start-" + std::to_string(getpid()));
  std::map<pid_t, int> stderrs;
};

TEST_F(StartTest, ASecondGameOnTheSameProfileIsRefusedInOneLineUntilTheFirstIsKilled) {
  const pid_t first = Start();
  WaitUntilHeld();
  const auto [code, said] = Finish(Start());
  EXPECT_EQ(code, 1);
  EXPECT_EQ(said, "tandrel: the profile ann is already being played; use --profile NAME for a second player\n");

  // A kill leaves no lock behind that would keep the player out.
  Kill(first);
  const pid_t next = Start();
  WaitUntilHeld();
  usleep(300'000);
  EXPECT_EQ(waitpid(next, nullptr, WNOHANG), 0) << "the game ended by itself";
  Kill(next);
}

}  // namespace
