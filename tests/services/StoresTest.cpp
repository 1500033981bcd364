/*
 * Runs the settings, credentials and link services against real files in a temporary folder.
 * Settings and Credentials are process-wide stores: a test opens them on a path, writes, then
 * opens the same path again to see what reached the disk. Damage, a blocked path or a killed
 * writer may come in between. The link tests put in an opener that records addresses instead of
 * showing pages.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "services/Credentials.h"
#include "services/Links.h"
#include "services/Settings.h"

namespace fs = std::filesystem;

namespace {

class StoresTest : public testing::Test {
 protected:
  void SetUp() override { fs::create_directories(folder); }
  // Both stores outlive the test object, so they are turned to an empty path before the folder
  // they wrote in is removed.
  void TearDown() override {
    Settings::Open({});
    Credentials::Open({});
    fs::remove_all(folder);
  }
  static std::string Contents(const fs::path& path) {
    std::ifstream stream(path);
    return {std::istreambuf_iterator<char>(stream), {}};
  }

  // The process id keeps test processes that run side by side apart. `folder` must be declared
  // before `file`, which is built from it.
  const fs::path folder = fs::temp_directory_path() / ("tandrel-stores-" + std::to_string(getpid()));
  const fs::path file = folder / "settings.json";
};

TEST_F(StoresTest, SettingsOutliveTheProcessWithTheirTypes) {
  Settings::Open(file);
  Settings::SetString("NICK", "골퍼");
  // A lone 0xff byte is not valid UTF-8, which JSON text needs; the values stored around it must
  // still come back.
  Settings::SetString("Broken", "\xff");
  Settings::SetInt("Volume", 2);
  Settings::SetFloat("Volume", 2);
  Settings::SetInt("GameType", 3);
  Settings::SetInt("Gone", 1);
  Settings::Delete("Gone");

  Settings::Open(file);
  EXPECT_EQ(Settings::GetString("NICK"), "골퍼");
  EXPECT_EQ(Settings::GetFloat("Volume"), 2);
  EXPECT_EQ(Settings::GetInt("GameType"), 3);
  // NICK holds text, so asking for it as a number yields the given fallback.
  EXPECT_EQ(Settings::GetInt("NICK", 7), 7);
  EXPECT_FALSE(Settings::Has("Gone"));

  Settings::DeleteAll();
  Settings::Open(file);
  EXPECT_FALSE(Settings::Has("NICK"));
}

TEST_F(StoresTest, EachDamagedFileIsKeptAsideAndReportedInOneLine) {
  // The first text is cut short and does not parse; the second parses, but is an array and not an
  // object of settings.
  for (const char* damage : {"{\"NICK\": \"Al", "[1]"}) {
    std::ofstream(file) << damage;
    testing::internal::CaptureStderr();
    Settings::Open(file);
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(report, '\n'), 1) << report;
    EXPECT_THAT(report, testing::AllOf(testing::HasSubstr(file.string()), testing::HasSubstr("defaults")));
    EXPECT_FALSE(Settings::Has("NICK"));
    // Puts a fresh file where the damaged one stood. The next round overwrites it with its own
    // damage, and as the first copy already holds the plain name, the second gets a 2 at its end.
    Settings::SetString("NICK", "Bo");
  }
  EXPECT_EQ(Contents(folder / "settings.json.damaged"), "{\"NICK\": \"Al");
  EXPECT_EQ(Contents(folder / "settings.json.damaged2"), "[1]");
}

TEST_F(StoresTest, FailedWriteIsAdmittedAndMadeUpFor) {
  // A plain file named `blocked` makes it impossible to create that folder, so the value lives
  // only in memory until the file is removed and Save succeeds.
  std::ofstream(folder / "blocked") << "a file where the folder should be";
  Settings::Open(folder / "blocked/settings.json");
  Settings::SetInt("Premium", 1);
  EXPECT_FALSE(Settings::Save());
  fs::remove(folder / "blocked");
  EXPECT_TRUE(Settings::Save());
  Settings::Open(folder / "blocked/settings.json");
  EXPECT_EQ(Settings::GetInt("Premium"), 1);
}

TEST_F(StoresTest, KillDuringAWriteLeavesAWholeFile) {
  // The bulk lengthens each write, which makes it likelier that the kill lands inside one.
  const std::string ballast(200'000, 'x');
  Settings::Open(file);
  Settings::SetString("Ballast", ballast);
  for (int round = 0; round < 20; ++round) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      for (int count = 0;; ++count) Settings::SetInt("Count", count);
    }
    // The delay grows from 0 to 28.5 ms over the 20 rounds, so the kills fall at different points
    // of the writer's loop.
    usleep(1500 * round);
    kill(writer, SIGKILL);
    // kill() only sends the signal; waiting makes sure that the writer is gone before the file is
    // read.
    waitpid(writer, nullptr, 0);
    Settings::Open(file);
    ASSERT_EQ(Settings::GetString("Ballast").size(), ballast.size());
    // The draft that the kill interrupted is cleared away.
    for (const auto& entry : fs::directory_iterator(folder)) EXPECT_EQ(entry.path(), file);
  }
}

TEST_F(StoresTest, AccountKeysReachNeitherTheSettingsNorTheLog) {
  Settings::Open(file);
  testing::internal::CaptureStderr();
  Credentials::Open(folder / "ann", Credentials::Keyring::Avoid);
  Credentials::Set("SECRETKEY", "hush-secret");
  Settings::SetString("NICK", "Al");
  Settings::SetString("SECRETKEY", "hush-secret");
  Settings::SetString("USERKEY", "hush-user");
  const std::string log = testing::internal::GetCapturedStderr();

  EXPECT_THAT(log, testing::AllOf(testing::HasSubstr("SECRETKEY"), testing::Not(testing::HasSubstr("hush"))));
  EXPECT_EQ(Log::TakeErrors().size(), 2);
  EXPECT_FALSE(Settings::Has("SECRETKEY") || Settings::Has("USERKEY"));
  // Finding NICK proves that the file was written, so the secrets are not missing merely because
  // it is empty.
  EXPECT_THAT(Contents(file), testing::AllOf(testing::HasSubstr("NICK"), testing::Not(testing::HasSubstr("hush"))));
  EXPECT_EQ(Credentials::Get("SECRETKEY"), "hush-secret");
}

TEST_F(StoresTest, WithoutAKeyringSecretsStayInTheirProfilesPrivateFile) {
  // Points the session bus at a socket that does not exist. The Open below does not ask to avoid
  // the keyring, so it has to fall back to the file by itself.
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
  Credentials::Open(folder / "ann");
  EXPECT_TRUE(Credentials::Set("SECRETKEY", "hush"));
  EXPECT_EQ(fs::status(folder / "ann/credentials.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  Credentials::Open(folder / "bob");
  EXPECT_FALSE(Credentials::Has("SECRETKEY"));
  Credentials::Open(folder / "ann");
  EXPECT_EQ(Credentials::Get("SECRETKEY"), "hush");
  Credentials::Delete("SECRETKEY");
  EXPECT_THAT(Contents(folder / "ann/credentials.json"), testing::Not(testing::HasSubstr("hush")));
}

TEST(LinksTest, OpensPagesButNoLocalFilesOrOptions) {
  std::vector<std::string> opened;
  // The opener holds a reference to the local `opened`, so it must be replaced before the test
  // returns.
  Links::SetOpener([&opened](const std::string& url) { return opened.push_back(url), true; });
  for (const char* url : {"file:///etc/passwd", "--help", "", "https://example.org/terms"}) Links::Open(url);
  Links::SetOpener({});
  EXPECT_THAT(opened, testing::ElementsAre("https://example.org/terms"));
}

// A page of the game opens as a file in the player's language, or in English; nothing that a stored setting names
// leads out of the game's folder.
TEST(LinksTest, OpensTheGamesOwnPagesInTheLanguageOrElseInEnglish) {
  Assets::Provide("pages/rules.EN.html", "<p>Rules</p>");
  Assets::Provide("pages/rules.FR.html", "<p>Règles</p>");
  Assets::Provide("pages/our rules#1.EN.html", "<p>Rules</p>");
  const std::string folder = "file://" + std::filesystem::absolute(Assets::Root()).lexically_normal().string() + "/";
  // A bare `#` would begin a URL fragment and cut the file name short, hence %23. A code with no
  // page of its own, be it KR or a path, gets the English one.
  const struct {
    const char* page;
    const char* code;
    std::string opens;  // empty for nothing
  } kCases[] = {
      {"pages/rules", "FR", folder + "pages/rules.FR.html"},
      {"pages/rules", "KR", folder + "pages/rules.EN.html"},
      {"pages/rules", "/../../FR", folder + "pages/rules.EN.html"},
      {"pages/our rules#1", "EN", folder + "pages/our%20rules%231.EN.html"},
      {"pages/none", "EN", ""},
      {"../pages/rules", "EN", ""},
      {"/pages/rules", "EN", ""},
      {"https://example.org/rules", "EN", "https://example.org/rules"},
      {"file:///etc/passwd", "EN", ""},
  };
  for (const auto& [page, code, opens] : kCases) {
    std::vector<std::string> opened;
    Links::SetOpener([&opened](const std::string& url) { return opened.push_back(url), true; });
    EXPECT_EQ(Links::OpenPage(page, code), !opens.empty()) << page << " in " << code;
    EXPECT_EQ(opened, opens.empty() ? std::vector<std::string>{} : std::vector{opens}) << page << " in " << code;
  }
  Links::SetOpener({});
  Assets::ForgetProvided();
}

}  // namespace
