#include <gmock/gmock.h>
#include <unistd.h>

#include "services/Credentials.h"
#include "services/Settings.h"
#include "services/signin/SignInService.h"
#include "services/signin/TestSignIn.h"

namespace fs = std::filesystem;

namespace {

// An identity's token is what leads the server back to its account, so it must stay the same across a log-out and a
// restart, and no other identity may share it.
TEST(TestSignInTokens, AreRandomSecretsThatLastInTheProtectedStore) {
  const fs::path folder = fs::temp_directory_path() / ("tandrel-sign-in-" + std::to_string(getpid()));
  fs::create_directories(folder);
  Credentials::Open(folder, Credentials::Keyring::Avoid);
  const std::string google = TestSignIn::TokenOf(SignInKind::Google, 0);
  EXPECT_THAT(google, testing::MatchesRegex("[0-9a-f]{64}"));
  EXPECT_NE(TestSignIn::TokenOf(SignInKind::Google, 1), google);
  EXPECT_NE(TestSignIn::TokenOf(SignInKind::Facebook, 0), google);

  Credentials::Delete("USERKEY");
  Settings::DeleteAll();
  Credentials::Open({});
  Credentials::Open(folder, Credentials::Keyring::Avoid);
  EXPECT_EQ(TestSignIn::TokenOf(SignInKind::Google, 0), google);
  Credentials::Open({});
  fs::remove_all(folder);
}

TEST(SignInSettings, ComeFromTheAppUnlessOneIsStored) {
  EXPECT_EQ(SignIn::Setting("TermsUrl"), "pages/terms");
  EXPECT_EQ(SignIn::ClientId(SignInKind::Google), "test-google-web-client");
  Settings::SetString("GoogleWebClientId", "store-build-client");
  EXPECT_EQ(SignIn::ClientId(SignInKind::Google), "store-build-client");
  Settings::DeleteAll();
}

}  // namespace
