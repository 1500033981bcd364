#include "app/Profile.h"

#include <gtest/gtest.h>
#include <unistd.h>

TEST(Profile, StaysInItsFolderAndIsPlayedOnce) {
  for (const char* name : {"", "..", "a/b", "/etc"}) EXPECT_THROW(Profile::FolderOf(name), std::runtime_error) << name;

  const std::filesystem::path folder = testing::TempDir() + "tandrel-profile-" + std::to_string(getpid());
  {
    const Profile first(folder);
    EXPECT_THROW(Profile{folder}, std::runtime_error);
  }
  EXPECT_NO_THROW(Profile{folder});
  std::filesystem::remove_all(folder);
}
