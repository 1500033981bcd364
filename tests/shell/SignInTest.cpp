// What the sign-in flows and the profile pictures do with a service's answers, over a service that answers at once.

#include <fstream>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "screens/profile/ChangeNick.h"
#include "screens/profile/MyPagePopup.h"
#include "services/Settings.h"
#include "shell/signin/ProfilePicManager.h"
#include "shell/signin/SocialSignIn.h"
#include "support/SceneTest.h"

namespace {

// Calls back inside each request, so a test can read the result on the next line. Tests set the
// public fields first to choose the answer.
class FakeSignIn : public SignInService {
 public:
  bool IsInitialized(SignInKind) const override { return true; }
  void Initialize(SignInKind, std::function<void()> done) override { done(); }
  void Configure(SignInKind, const std::string&) override {}
  bool IsLoggedIn(SignInKind) const override { return loggedIn; }
  // Differs from the token in a sign-in answer, which shows whether the flow used the existing
  // session or asked for a new login.
  std::string AccessToken(SignInKind) const override { return loggedIn ? "the-player-s-own-token" : ""; }
  void SignIn(SignInKind, Answer answer) override { answer(next); }
  void SignOut(SignInKind) override { loggedIn = false; }
  void Disconnect(SignInKind) override {}
  void FetchPicture(const std::string&, PictureAnswer answer) override {
    // Counts requests, so a test can tell a remembered picture from one fetched again, and see
    // that a strange id was never sent.
    ++fetches;
    answer(picture);
  }

  bool loggedIn = false;
  SignInAnswer next;
  std::string picture;
  int fetches = 0;
};

class SignInFlows : public SceneTest {
 protected:
  void SetUp() override { SignIn::Replace(&service); }
  void TearDown() override {
    // The service is a member of this fixture and dies with it, so it is taken out first. The
    // picture list and the settings are shared state that would otherwise reach the next test.
    SignIn::Replace(nullptr);
    ProfilePicManager::list.clear();
    Settings::DeleteAll();
    SceneTest::TearDown();
  }
  // A token step on a screen that writes down what it showed.
  std::vector<std::string> Run(void (*step)(Component*, const SocialSignIn::Screen&, SocialSignIn::TokenReady)) {
    // The callbacks hold references to this local list. That works because the fake service
    // answers before the step returns; a later answer would write to a list that is gone.
    std::vector<std::string> seen;
    Component* owner = Make("{}")->Add<Image>();
    step(owner,
         {[&] { seen.push_back("busy"); }, [&] { seen.push_back("done"); },
          [&](const std::string& text) { seen.push_back("message " + text); }},
         [&](const std::string& token) { seen.push_back("token " + token); });
    return seen;
  }
  // Returns the raw bytes of a bundled portrait: number 3 reads thum_cha_03.png. A file that
  // cannot be opened gives an empty string.
  static std::string Portrait(int number) {
    std::ifstream file(Assets::Root() / Format("art/UI_NEW/thum/thum_cha_{0:D2}.png", number), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  FakeSignIn service;
};

TEST_F(SignInFlows, FacebookSendsThePlayersOwnTokenAndARefusalSaysSo) {
  service.loggedIn = true;
  EXPECT_THAT(Run(SocialSignIn::FacebookToken), testing::ElementsAre("busy", "token the-player-s-own-token"));
  // Without a session the flow has to sign in, and the token then comes from the answer.
  service.loggedIn = false;
  service.next = {SignInAnswer::Outcome::SignedIn, "fresh-login-token"};
  EXPECT_THAT(Run(SocialSignIn::FacebookToken), testing::ElementsAre("busy", "token fresh-login-token"));
  // Cancelling and failing look alike to the player: the busy state is lifted first, then the
  // error text is shown.
  for (const auto outcome : {SignInAnswer::Outcome::Cancelled, SignInAnswer::Outcome::Failed}) {
    service.next = {outcome};
    EXPECT_THAT(Run(SocialSignIn::FacebookToken),
                testing::ElementsAre("busy", "done", "message " + SocialSignIn::ErrorText()));
  }
}

TEST_F(SignInFlows, AppleKeepsItsNameWithoutSpacesAndSaysNothingOfARefusal) {
  // The double space checks that every space goes, not just one between words.
  service.next = {SignInAnswer::Outcome::SignedIn, "apple-token", "Kim  de la Cruz"};
  EXPECT_THAT(Run(SocialSignIn::AppleToken), testing::ElementsAre("busy", "token apple-token"));
  EXPECT_EQ(Settings::GetString("AppleName"), "KimdelaCruz");
  // Apple gives the name at the first authorisation and may leave it out later, so an empty name
  // must not overwrite the stored one.
  service.next = {SignInAnswer::Outcome::SignedIn, "apple-token", ""};
  Run(SocialSignIn::AppleToken);
  EXPECT_EQ(Settings::GetString("AppleName"), "KimdelaCruz");
  service.next = {SignInAnswer::Outcome::Failed};
  EXPECT_THAT(Run(SocialSignIn::AppleToken), testing::ElementsAre("busy", "done"));
}

TEST_F(SignInFlows, APictureIsFetchedOnceAndOneTooLargeOrBrokenLeavesTheGuest) {
  const std::string guest = "UI_NEW/thum/thum_guest_01";
  // The picture is unpacked beside the game, so it may take some frames to come; the guest shows until then.
  const auto shown = [&](const std::string& id, int patience = 20) {
    Image* image = Make(R"({ "Image": { "sprite": "UI_NEW/thum/thum_guest_01" } })")->Get<Image>();
    ProfilePicManager::GetPic(id, image);
    // Stops when the sprite changes or is dropped, or when patience runs out. A picture that is
    // meant to stay the guest therefore costs the full wait.
    for (int frame = 0; frame < patience && image->sprite && image->sprite.Name() == guest; ++frame) {
      NextFrames();
      // Unpacking takes real time, while frames here may pass much faster, so each frame also
      // sleeps.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return image->sprite ? image->sprite.Name() : "none";
  };
  service.picture = Portrait(3);
  // 400 frames of at least 5 ms allow two seconds or more for the first unpacking; the loop leaves
  // as soon as the picture is there.
  const std::string fetched = shown("1234", 400);
  EXPECT_NE(fetched, guest);
  EXPECT_NE(fetched, "none");
  EXPECT_EQ(shown("1234"), fetched);
  EXPECT_EQ(service.fetches, 1);
  // None of these ids is made of digits alone, and the unchanged count below shows that they never
  // reach the service.
  for (const char* strange : {"", "12/../../etc", "34?width=99999", "56 78"})
    EXPECT_EQ(shown(strange), guest) << strange;
  EXPECT_EQ(service.fetches, 1);

  std::string huge = Portrait(3);
  // In a PNG, width and height are two big-endian 32-bit numbers from byte 16; 0x1388 is 5000. The
  // explicit length of 8 is needed because the bytes include zeros, which would end a plain C
  // string.
  huge.replace(16, 8, std::string("\0\0\x13\x88\0\0\x13\x88", 8));  // says 5000 by 5000
  // Four ways to be bad: empty, not an image, small in bytes but huge in pixels, and one byte over
  // the size limit.
  for (const std::string& bad :
       {std::string(), std::string("not a picture"), huge, std::string(ProfilePicManager::kMaxBytes + 1, 'x')}) {
    service.picture = bad;
    EXPECT_EQ(shown("5678"), guest) << bad.size();
  }

  // Uses an id not asked for before, so the picture has to be unpacked and cannot come from the
  // list.
  service.picture = Portrait(4);
  Image* waiting = Make(R"({ "Image": { "sprite": "UI_NEW/thum/thum_guest_01" } })")->Get<Image>();
  ProfilePicManager::GetPic("4321", waiting);
  EXPECT_EQ(waiting->sprite.Name(), guest) << "unpacked beside the frame, not in it";
  EXPECT_NE(shown("4321", 400), guest);
}

// The limit counts code points, not bytes or visible signs. Each golfer is two code points, the
// figure and a variation selector, so ten code points keep five of the six.
TEST(ChangeNickRules, ANickIsCutAtTenCharactersOfAnyScript) {
  const std::pair<std::string, std::string> cases[] = {{"Ada", "Ada"},
                                                       {"abcdefghijkl", "abcdefghij"},
                                                       {"마리솔의골프클럽왕자님", "마리솔의골프클럽왕자"},
                                                       {"Жанна-Мария!", "Жанна-Мари"},
                                                       {"🏌️🏌️🏌️🏌️🏌️🏌️", "🏌️🏌️🏌️🏌️🏌️"},
                                                       {"", ""}};
  for (const auto& [typed, sent] : cases) EXPECT_EQ(ChangeNick::Cut(typed), sent) << typed;
}

// 7 of 9 is 77.77…, shown as 77.8%, while a whole result drops its decimal, as 1 of 2 gives 50%.
// No games played gives 0% instead of a division by zero.
TEST(ProfileRules, TheWinRateHasAtMostOneDecimal) {
  const std::tuple<int, int, const char*> cases[] = {{0, 0, "0%"},  {7, 9, "77.8%"}, {1, 3, "33.3%"},
                                                     {1, 2, "50%"}, {2, 2, "100%"},  {0, 5, "0%"}};
  for (const auto& [win, plays, shown] : cases)
    EXPECT_EQ(ProfilePage::WinRate(win, plays), shown) << win << "/" << plays;
}

}  // namespace
