#include "journeys/TwoPlayers.h"

#include <gtest/gtest.h>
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
  const DataFolder guestFolder;
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) throw std::runtime_error("no socket pair");
  std::fflush(nullptr);
  const pid_t guest = fork();
  close(ends[guest == 0 ? 0 : 1]);
  if (guest == 0) BeGuest(ends[1], guestFolder.path, script);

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
  close(ends[0]);

  int status = 0;
  waitpid(guest, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) ? WTERMSIG(status) == SIGKILL : WEXITSTATUS(status) == 0) << "the guest failed";
  return notes;
}
