#include "app/Profile.h"

#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace {

const std::filesystem::path kFolder = testing::TempDir() + "tandrel-profile-" + std::to_string(getpid());

// Runs `work` in a child process, which may change its user or its view of the disk without touching the test's,
// and returns what it wrote.
std::string InAChild(const std::function<std::string()>& work) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("no pipe");
  const pid_t child = fork();
  if (child == 0) {
    const std::string said = work();
    std::ignore = write(ends[1], said.data(), said.size());
    _exit(0);
  }
  close(ends[1]);
  std::string said;
  char part[256];
  for (ssize_t got; (got = read(ends[0], part, sizeof part)) > 0;) said.append(part, got);
  close(ends[0]);
  waitpid(child, nullptr, 0);
  return said;
}

std::string WhyProfileFails() {
  try {
    const Profile profile(kFolder);
    return "it opened";
  } catch (const std::runtime_error& error) {
    return error.what();
  }
}

TEST(Profile, StaysInItsFolderAndIsPlayedOnce) {
  for (const char* name : {"", "..", "a/b", "/etc"}) EXPECT_THROW(Profile::FolderOf(name), std::runtime_error) << name;
  {
    const Profile first(kFolder);
    EXPECT_THAT(WhyProfileFails(), testing::HasSubstr("is already being played; use --profile NAME"));
    // Another process is refused as well, and a kill frees the profile.
    EXPECT_THAT(InAChild(WhyProfileFails), testing::HasSubstr("already being played"));
  }
  const pid_t holder = fork();
  if (holder == 0) {
    // A probe below may hold the lock for a moment; the holder tries again rather than give up unseen.
    for (;;) {
      try {
        const Profile held(kFolder);
        pause();
      } catch (const std::runtime_error&) {
        usleep(1000);
      }
    }
  }
  for (int probe = 0; InAChild(WhyProfileFails) == "it opened"; ++probe) {
    if (probe == 10000) {
      kill(holder, SIGKILL);
      waitpid(holder, nullptr, 0);
      FAIL() << "the other process never took the profile";
    }
    usleep(1000);
  }
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  EXPECT_EQ(InAChild(WhyProfileFails), "it opened");
  std::filesystem::remove_all(kFolder);
}

// A profile that was played before, whose folder can no longer be written: by its permissions, or by a read-only
// disk (which needs root, for a mount of the test's own).
TEST(Profile, AFolderThatCannotBeWrittenIsNamedBeforeAnythingIsLost) {
  std::filesystem::create_directories(kFolder);
  std::ofstream(kFolder / "lock");
  const std::function<std::string()> readOnlyBy[] = {
      [] {
        if (geteuid() == 0 &&
            (chown(kFolder.c_str(), 65534, 65534) != 0 || chown((kFolder / "lock").c_str(), 65534, 65534) != 0 ||
             setgid(65534) != 0 || setuid(65534) != 0)) {
          return std::string("no other user");
        }
        chmod(kFolder.c_str(), 0555);
        return WhyProfileFails();
      },
      [] {
        if (geteuid() != 0) return std::string("skipped");
        // Inside a chroot "/" is no mount of its own, so there the mounts are kept from the host by the folder's
        // own disk instead; where neither can be made private (a container without the right), it is skipped.
        const bool kept = unshare(CLONE_NEWNS) == 0 &&
                          (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 ||
                           mount(nullptr, kFolder.parent_path().c_str(), nullptr, MS_REC | MS_PRIVATE, nullptr) == 0);
        if (!kept) return std::string("skipped");
        if (mount(kFolder.c_str(), kFolder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
            mount(nullptr, kFolder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
          return std::string("no mount");
        }
        return WhyProfileFails();
      },
  };
  for (const auto& readOnly : readOnlyBy) {
    const std::string why = InAChild(readOnly);
    if (why == "skipped") continue;
    EXPECT_EQ(std::ranges::count(why, '\n'), 0);
    EXPECT_THAT(why, testing::StartsWith(kFolder.string() + " can't be written: "));
  }
  std::filesystem::remove_all(kFolder);
}

}  // namespace
