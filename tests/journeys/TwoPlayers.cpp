#include "journeys/TwoPlayers.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/scene/Loop.h"
#include "harness/Lobby.h"
#include "localserver/ServerTest.h"
#include "net/match/NetworkManager.h"
#include "services/Settings.h"

namespace {

constexpr char kEnded = -1;  // in the place of a frame's byte; the notes follow

void Write(int link, std::string_view text) { send(link, text.data(), text.size(), MSG_NOSIGNAL); }

std::string ReadLine(int link) {
  std::string line;
  for (char letter = 0; read(link, &letter, 1) == 1 && letter != '\n';) line += letter;
  return line;
}

Json Play(Side& side, const std::function<void(Side&)>& script) {
  side.game.frame = [&side] { side.Step(); };
  Lobby::Enter(side.game);
  side.Meet();
  script(side);
  return side.notes;
}

// The guest runs the same test in a process of its own, started afresh: a fork would carry over whatever the
// journeys before this one left in the host's process, its threads' locks among it.
constexpr char kGuestLink[] = "TANDREL_GUEST_LINK", kGuestFolder[] = "TANDREL_GUEST_FOLDER";

pid_t StartGuest(int link, const std::filesystem::path& folder) {
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  std::string program = "/proc/self/exe";  // this very program, even if a build has replaced its file since
  std::string filter = fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name());
  std::vector<std::string> settings{fmt::format("{}={}", kGuestLink, link),
                                    fmt::format("{}={}", kGuestFolder, folder.native())};
  std::vector<char*> environment;
  for (std::string& setting : settings) environment.push_back(setting.data());
  for (char** inherited = environ; *inherited; ++inherited) environment.push_back(*inherited);
  environment.push_back(nullptr);
  char* arguments[] = {program.data(), filter.data(), nullptr};
  pid_t guest = -1;
  if (posix_spawn(&guest, program.c_str(), nullptr, nullptr, arguments, environment.data()) != 0) {
    throw std::runtime_error("the guest's process could not be started");
  }
  return guest;
}

[[noreturn]] void BeGuest(int link, const std::filesystem::path& folder, const std::function<void(Side&)>& script) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  try {
    {
      Game earlier({.profileFolder = folder});  // leaves a regular's settings on the device
      Lobby::SignUpRegular(earlier);
    }
    const Json invitation = Json::parse(ReadLine(link));
    Game game({.profileFolder = folder, .serverUrl = invitation["server"], .seed = 2});
    NetworkManager::StoreCredentials(invitation["userKey"], invitation["secretKey"]);
    Settings::SetString("NICK", "Gustav");
    Side side(game, false, link);
    Write(link, kEnded + Play(side, script).dump() + '\n');
  } catch (const std::exception& error) {
    ADD_FAILURE() << "the guest: " << error.what();
  }
  std::fflush(nullptr);
  _exit(testing::Test::HasFailure());
}

// The guest's process and the host's end of the link. When the host's side fails, the guest goes with it, so that
// no later journey in this process finds it still playing or waits on its link.
struct Guest {
  pid_t pid = -1;
  int link = -1;

  ~Guest() {
    if (link >= 0) close(link);
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  // Lets it end by itself, and tells how it ended.
  int Finish() {
    close(std::exchange(link, -1));
    int status = 0;
    waitpid(std::exchange(pid, -1), &status, 0);
    return status;
  }
};

}  // namespace

void Side::Step() {
  if (!isAlone) {
    Write(link, {&meetings, 1});
    isAlone = read(link, &othersMeetings, 1) != 1 || othersMeetings == kEnded;
  }
  Loop::Step(Game::kFrameSeconds);
}

void Side::Meet() {
  ++meetings;
  game.Step();
  game.WaitUntil([this] { return isAlone || othersMeetings >= meetings; }, "the other player", 600);
}

Notes PlayTwo(const std::function<void(Side&)>& script) {
  if (const char* link = std::getenv(kGuestLink)) BeGuest(std::atoi(link), std::getenv(kGuestFolder), script);
  const DataFolder guestFolder;
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) throw std::runtime_error("no socket pair");
  fcntl(ends[0], F_SETFD, FD_CLOEXEC);
  std::fflush(nullptr);
  Guest guest{StartGuest(ends[1], guestFolder.path), ends[0]};
  close(ends[1]);

  Game game;
  Lobby::SignUpRegular(game);
  const LocalServer::Credentials keys = game.Server().CreateAccount("Gustav");
  const Json regular = game.Player();
  game.Server().EditPlayer("Gustav", [&](Json& player) { (player = regular)["nick"] = "Gustav"; });
  Write(ends[0],
        Json{{"server", game.Server().Url()}, {"userKey", keys.userKey}, {"secretKey", keys.secretKey}}.dump() + '\n');

  Side side(game, true, ends[0]);
  Notes notes{Play(side, script)};
  side.WaitForEnd();
  notes.guest = Json::parse(ReadLine(ends[0]), nullptr, /*allow_exceptions=*/false);
  const int status = guest.Finish();
  EXPECT_TRUE(WIFSIGNALED(status) ? WTERMSIG(status) == SIGKILL : WEXITSTATUS(status) == 0) << "the guest failed";
  return notes;
}
