// The game on a disk that fills up while it is played: what was acknowledged stays, and each trouble is one line that
// names its file.
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "data/Account.h"
#include "harness/Lobby.h"
#include "services/Settings.h"

namespace {

namespace fs = std::filesystem;
using OV::Data::Account;
using testing::HasSubstr;

// A small disk of the test's own, which no other process sees and which goes with it.
bool MountSmallDisk(const fs::path& folder) {
  fs::create_directories(folder);
  return geteuid() == 0 && unshare(CLONE_NEWNS) == 0 &&
         mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         mount("tandrel-test", folder.c_str(), "tmpfs", 0, "size=16m") == 0;
}

void FillUp(const fs::path& ballast) {
  std::ofstream file(ballast, std::ios::binary);
  const std::string block(4096, 'x');
  while (file.write(block.data(), block.size()) && file.flush()) {
  }
}

std::vector<std::string> LinesWith(const std::string& log, const std::string& part) {
  std::vector<std::string> found;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(part) != std::string::npos) found.push_back(line);
  }
  return found;
}

TEST(FullDisk, LosesNothingAcknowledgedAndNamesTheFile) {
  const fs::path disk = fs::temp_directory_path() / ("tandrel-full-" + std::to_string(getpid()));
  if (!MountSmallDisk(disk)) GTEST_SKIP() << "a disk of its own needs root";
  const Game::Options options{.profileFolder = disk / "ann"};
  {
    Game game(options);
    Lobby::EnterAsRegular(game);
    Settings::SetString("Kept", "before");
    FillUp(disk / "ballast");

    testing::internal::CaptureStderr();  // the game's log
    testing::internal::CaptureStdout();  // the server's
    game.Tap("Slot1");                   // the chest that is ready
    game.WaitFor("MessagePopup");
    Settings::SetString("Kept", "while full");
    EXPECT_FALSE(Settings::Save());
    const std::string log = testing::internal::GetCapturedStderr() + testing::internal::GetCapturedStdout();
    EXPECT_TRUE(game.SeesText("The chest couldn't be opened. Please try again."))
        << testing::PrintToString(game.Texts());
    EXPECT_THAT(LinesWith(log, "game.db"), testing::ElementsAre(HasSubstr("database or disk is full")));
    EXPECT_THAT(LinesWith(log, "settings.json"), testing::Contains(HasSubstr("No space left on device")));
    EXPECT_EQ(game.Player()["gold"], Account::coin);
    EXPECT_EQ(game.Player()["slots"][0]["chest"], 2);

    // With room again, the same tap opens the chest.
    fs::remove(disk / "ballast");
    game.Tap("MessagePopup/Ok");
    game.Tap("Slot1");
    EXPECT_GT(Lobby::TapThroughReveal(game), 0);
  }

  // After the game has ended, the next one goes on from everything that was acknowledged.
  Game game(options);
  Lobby::Enter(game);
  EXPECT_EQ(Settings::GetString("Kept"), "while full");
  EXPECT_EQ(game.Player()["gold"], Account::coin);
  EXPECT_EQ(game.Player()["gems"], Account::gem);
  EXPECT_EQ(game.Player()["nick"], Lobby::kNick);
  EXPECT_FALSE(fs::exists(options.profileFolder / "settings.json.damaged"));
}

}  // namespace
