/*
 * Whole journeys through the account screens are played by tapping a running game that talks to a
 * local server. A test enters the lobby or boots as a new device, signs in through a test sheet
 * with numbered identities and answers the messages that follow. Results are checked on three
 * sides: what the screen shows, what the device has stored, and what the server says when asked
 * directly. A second client plays another player's device wherever an identity must already belong
 * to someone.
 */
#include <gmock/gmock.h>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "data/Account.h"
#include "data/GiftBox.h"
#include "engine/ui/Button.h"
#include "foundation/GameSoundController.h"
#include "foundation/qxJsonTable.h"
#include "harness/FormClient.h"
#include "harness/Lobby.h"
#include "net/match/NetworkManager.h"
#include "services/Credentials.h"
#include "services/Links.h"
#include "services/Settings.h"
#include "services/signin/TestSignIn.h"

namespace {

std::string Connect(const char* key) { return Localized("Connect_Lang", key); }

// What the home page keeps of its greetings. The lobby that is left writes none of them back once it has cleared them.
constexpr const char* kGreetingSettings[] = {"POPUP_ROTATION", "POPUP_ROTATION_DATE", "NOTICEPOPUP_SHOW_DATE"};

class Account : public testing::Test {
 protected:
  void OpenSettings() {
    game.Tap("BottomBar/Settings");
    game.WaitFor("SettingPage/Links");
    // The page is given half a second to settle before anything on it is tapped.
    game.Wait(0.5f);
  }
  bool Pressable(const std::string& path) { return game.WaitFor(path)->Get<Button>()->interactable; }
  // Answers a message, after checking that it says what it should.
  void Answer(const std::string& text, const char* button = "Ok") {
    game.WaitUntil([&] { return game.Sees("MessagePopup/Message") && game.TextOf("MessagePopup/Message") == text; },
                   "the message " + text);
    game.Tap(std::string("MessagePopup/") + button);
    game.Wait(0.5f);
  }
  // Whose account the server finds for the test identity, as a second device would ask.
  std::string Owner(SignInKind kind, int identity) {
    return FormClient(game.Server().Url())
        .Get(std::string("/account/check") + SignIn::NameOf(kind) + "Id",
             {{"token", TestSignIn::TokenOf(kind, identity)}})
        .value("nick", "");
  }
  // The button opens the test sheet, where the number picks the identity. The same kind and number
  // stand for the same person throughout.
  void SignInAs(const std::string& button, int identity) {
    game.Tap(button);
    game.Tap("TestSignInSheet/Identity" + std::to_string(identity));
  }

  Game game;
};

TEST_F(Account, ALinkedAccountIsFoundAgainAfterLoggingOut) {
  Lobby::EnterAsRegular(game);
  const std::string userKey = NetworkManager::_userKey();
  OpenSettings();
  // An account tied to no identity could not be found again, so logging out is barred until one is
  // linked.
  EXPECT_FALSE(Pressable("SettingPage/Logout"));

  SignInAs("SettingPage/Links/Google", 0);
  Answer(Connect("ACCOUNT_CONNECT_3"));
  EXPECT_EQ(game.TextOf("SettingPage/Links/Google"), Localized("Setting_Lang", "LOGINED"));
  // A linked identity cannot be linked twice, while the other kind stays open.
  EXPECT_FALSE(Pressable("SettingPage/Links/Google"));
  EXPECT_TRUE(Pressable("SettingPage/Links/Facebook"));
  EXPECT_FALSE(game.Sees("SettingPage/Links/Apple"));
  const std::string token = TestSignIn::TokenOf(SignInKind::Google, 0);
  EXPECT_EQ(Owner(SignInKind::Google, 0), Lobby::kNick);

  // Set by hand so that the log-out has a personal setting to clear.
  Settings::SetInt("MuteMusic", 1);
  game.Tap("SettingPage/Logout");
  Answer(Localized("Setting_Lang", "LOGOUT_DESC"));
  game.WaitFor("AccountView");
  for (const char* setting : kGreetingSettings) EXPECT_FALSE(Settings::Has(setting)) << setting;
  EXPECT_EQ(NetworkManager::_userKey(), "");
  EXPECT_EQ(Credentials::Get("SECRETKEY"), "");
  // Settings of the account and of the player go together. The new sign-in below must therefore
  // rebuild them from the server.
  EXPECT_FALSE(Settings::Has("GoogleLogin") || Settings::Has("MuteMusic") || Settings::Has("NICK"));
  EXPECT_EQ(TestSignIn::TokenOf(SignInKind::Google, 0), token);  // the identity outlives the log-out

  SignInAs("Google", 0);
  // The first message offers the account found for the identity, and the second confirms the link.
  Answer(Connect("ACCOUNT_CONNECT_4"));
  Answer(Connect("ACCOUNT_CONNECT_3"));
  game.WaitForScene("UI");
  // The same key as before shows that this is the old account and not a new one with the same
  // name.
  EXPECT_EQ(NetworkManager::_userKey(), userKey);
  EXPECT_EQ(OV::Data::Account::nick, Lobby::kNick);
  EXPECT_EQ(Settings::GetInt("GoogleLogin"), 1);
  EXPECT_FALSE(GameSoundController::MuteMusic());
}

TEST_F(Account, ANewIdentityOnANewDeviceMakesAnAccount) {
  game.Boot();
  SignInAs("Facebook", 1);
  // No account is known for this identity, so the player is asked about a new one and not about an
  // old one.
  Answer(Connect("ACCOUNT_CONNECT_2"));
  game.WaitForScene("GameScene");  // a new player begins with the first lesson
  EXPECT_NE(NetworkManager::_userKey(), "");
  EXPECT_EQ(Settings::GetInt("FacebookLogin"), 1);
}

// On a new device the identity already has an account: the player says no to it, and then no again or yes to a new one.
TEST_F(Account, ANewDeviceMayTurnDownTheAccountOfAnIdentity) {
  const LocalServer::Credentials other = game.Server().CreateAccount("Juniper");
  FormClient juniper(game.Server().Url());
  juniper.LogIn(other);
  // Ties the identity to Juniper before the game starts, so the game meets it as already taken.
  juniper.Get("/account/setFacebookId", {{"token", TestSignIn::TokenOf(SignInKind::Facebook, 0)}});
  game.Boot();

  SignInAs("Facebook", 0);
  Answer(Connect("ACCOUNT_CONNECT_4"), "Cancel");
  Answer(Connect("ACCOUNT_CONNECT_7"), "Cancel");
  // After two refusals the player is back at the choice of sign-in, with no account made.
  EXPECT_TRUE(game.CanTap("Guest"));
  EXPECT_EQ(NetworkManager::_userKey(), "");

  SignInAs("Facebook", 0);
  Answer(Connect("ACCOUNT_CONNECT_4"), "Cancel");
  // Agreeing here asks for a new account in place of the one found, and the next message confirms
  // it.
  Answer(Connect("ACCOUNT_CONNECT_7"));
  Answer(Connect("ACCOUNT_CONNECT_2"));
  game.WaitForScene("GameScene");
  EXPECT_NE(NetworkManager::_userKey(), other.userKey);
  // The identity has moved to the new account, so the server no longer names Juniper for it.
  EXPECT_NE(Owner(SignInKind::Facebook, 0), "Juniper");
}

TEST_F(Account, ACancelledOrFailedSignInLeavesTheAccountAsItWas) {
  Lobby::EnterAsRegular(game);
  const std::string userKey = NetworkManager::_userKey();
  OpenSettings();
  game.Tap("SettingPage/Links/Facebook");
  game.Tap("TestSignInSheet/Cancel");
  // Cancelling and failing end in the same message.
  Answer(Localized("OS_error_Lang", "106"));
  // Makes the test sign-in fail by itself, so no sheet has to be answered this time.
  Settings::SetString(TestSignIn::kModeSetting, "fail");
  game.Tap("SettingPage/Links/Google");
  Answer(Localized("OS_error_Lang", "106"));
  EXPECT_EQ(NetworkManager::_userKey(), userKey);
  EXPECT_FALSE(Settings::Has("FacebookLogin") || Settings::Has("GoogleLogin"));
  EXPECT_TRUE(Pressable("SettingPage/Links/Facebook"));
  // The lobby must still take taps, with no message or sheet left over it.
  EXPECT_TRUE(game.CanTap("BottomBar/Home"));
}

// The identity already has an account; the player keeps it here instead, or leaves for that account.
TEST_F(Account, AnIdentityOfAnotherAccountIsTiedHereOrLeadsThere) {
  const LocalServer::Credentials other = game.Server().CreateAccount("Juniper");
  game.Server().EditPlayer("Juniper", [](nlohmann::json& player) {
    // With the lessons behind her, Juniper enters the lobby. A new player would be sent to the
    // first lesson, and the wait for "UI" below would fail.
    player.update({{"tutorialStep", 3}, {"tutorialPaid", true}, {"tutorialChestTaken", true}});
  });
  FormClient juniper(game.Server().Url());
  juniper.LogIn(other);
  // Both identities lead to Juniper, so that one can be tied here and the other followed there.
  for (const SignInKind kind : {SignInKind::Facebook, SignInKind::Google}) {
    juniper.Get(std::string("/account/set") + SignIn::NameOf(kind) + "Id", {{"token", TestSignIn::TokenOf(kind, 2)}});
  }
  Lobby::EnterAsRegular(game);
  OpenSettings();
  const int gifts = OV::Data::GiftBox::giftCount;

  SignInAs("SettingPage/Links/Facebook", 2);
  // Refusing the other account leads to the offer to move the identity to this one.
  Answer(Connect("ACCOUNT_CONNECT_4"), "Cancel");
  Answer(Connect("ACCOUNT_CONNECT_6"));
  Answer(Connect("ACCOUNT_CONNECT_3"));
  EXPECT_EQ(Owner(SignInKind::Facebook, 2), Lobby::kNick);
  // Linking brings one gift, although the identity had been linked elsewhere before.
  EXPECT_EQ(OV::Data::GiftBox::giftCount, gifts + 1);
  EXPECT_EQ(game.TextOf("SettingPage/Links/Facebook"), Localized("Setting_Lang", "LOGINED"));
  EXPECT_TRUE(Pressable("SettingPage/Logout"));

  SignInAs("SettingPage/Links/Google", 2);
  // Accepting leads to a second question, because it means leaving the account in use.
  Answer(Connect("ACCOUNT_CONNECT_4"));
  Answer(Connect("ACCOUNT_CONNECT_5"));
  // Answer is not used here: it waits half a second after its tap, in which the Boot scene could
  // come and go unseen.
  game.WaitUntil(
      [&] {
        return game.Sees("MessagePopup/Message") && game.TextOf("MessagePopup/Message") == Connect("ACCOUNT_CONNECT_3");
      },
      "the hand-over");
  game.Tap("MessagePopup/Ok");
  game.WaitForScene("Boot");
  // Checked before the new lobby is up, since its home page may write these settings again.
  for (const char* setting : kGreetingSettings) EXPECT_FALSE(Settings::Has(setting)) << setting;
  game.WaitForScene("UI");
  game.Wait(1);
  EXPECT_EQ(NetworkManager::_userKey(), other.userKey);
  EXPECT_EQ(OV::Data::Account::nick, "Juniper");
  EXPECT_EQ(Settings::GetInt("GoogleLogin"), 1);
  // The Facebook link belongs to the account left behind, so its mark must not follow the player
  // into Juniper's.
  EXPECT_FALSE(Settings::Has("FacebookLogin"));
}

TEST_F(Account, APlayerPicksAPortraitAndRenamesThemselvesOnce) {
  Lobby::EnterAsRegular(game);
  game.Tap("HomePage/Profile");
  game.Tap("MyPagePopup/ChangeThum");
  game.Tap("ChangeThumPopup/Thum5");
  game.WaitFor("ChangeThumPopup/Thum5/ImgSelected");
  // The choice has to reach the server as well as the copy held by the game.
  EXPECT_EQ(game.Player()["portrait"], 5);
  EXPECT_EQ(OV::Data::Account::profileThum, 5);
  game.Tap("ChangeThumPopup/Close");
  game.Wait(0.5f);

  const std::string typed = "마리솔의골프클럽왕자님", kept = "마리솔의골프클럽왕자";  // eleven characters, and ten
  game.Tap("MyPagePopup/BtnChangeNick");
  game.Tap("ChangeNickPopup/Input");
  game.Type(typed);
  game.Tap("ChangeNickPopup/Ok");
  // The field stops at ten characters, and the question shows the name that will really be taken.
  Answer(kept + "\n\n" + Localized("Main_Lang", "CHANGE_NICK_DES3"));
  Answer(Localized("Main_Lang", "COMPLETE_POP"));
  EXPECT_EQ(game.Server().ReadPlayer(kept)["nick"], kept);
  EXPECT_EQ(OV::Data::Account::nick, kept);

  // The popup is opened again to see that the new name is shown and that a second change is
  // barred.
  game.Tap("HomePage/Profile");
  EXPECT_EQ(game.TextOf("MyPagePopup/TxtId"), kept);
  EXPECT_FALSE(Pressable("MyPagePopup/BtnChangeNick"));

  game.Tap("MyPagePopup/AccountConnect");  // where accounts are linked
  game.WaitFor("SettingPage/Links");
  game.Wait(0.5f);
  // Following the link to the settings must close the popup that it came from.
  EXPECT_FALSE(game.Sees("MyPagePopup") || game.Sees("GiftBoxPopup"));
}

// No fixture here, because the test runs two games of its own, one after the other, on the same
// profile folder.
TEST(AccountLanguage, AChosenLanguageShowsAtOnceAndAfterARestart) {
  const std::filesystem::path profile =
      std::filesystem::path(testing::TempDir()) / ("tandrel-language-" + std::to_string(getpid()));
  const std::string russianTitle = qxJsonTable::getString("Main_Lang", "NAV_SETTINGS", "RU");
  {
    Game game({.profileFolder = profile});
    Lobby::EnterAsRegular(game);
    game.Tap("BottomBar/Settings");
    game.Tap("SettingPage/Language/Choose");
    game.Tap("LanguagePopup/RU");
    // The lobby is built again after the choice, so the bar may be missing for a while. It is
    // looked for before its text is read.
    game.WaitUntil([&] { return game.Sees("BottomBar") && game.TextOf("BottomBar/Settings") == russianTitle; },
                   "the lobby in Russian");
    EXPECT_EQ(OV::Data::Account::nick, Lobby::kNick);  // the lobby was built again from what the boot had loaded
    game.Tap("BottomBar/Settings");
    EXPECT_EQ(game.TextOf("SettingPage/Language/Choose"), "Русский");
  }
  {
    Game game({.profileFolder = profile});
    Lobby::Enter(game);
    // The second game is told nothing about the language, so RU can only come from the profile.
    EXPECT_EQ(qxJsonTable::getLocalCode(), "RU");
    EXPECT_EQ(game.TextOf("BottomBar/Settings"), russianTitle);
  }
  std::filesystem::remove_all(profile);
}

TEST_F(Account, TheSwitchesLastAndVibrationIsOnAtFirst) {
  Lobby::EnterAsRegular(game);
  // Nothing is stored until the settings page is opened, which writes the default of 1.
  EXPECT_FALSE(Settings::Has("Vibration"));
  OpenSettings();
  EXPECT_EQ(Settings::GetInt("Vibration"), 1);
  // Tapping a switch that shows On turns it off.
  for (const char* row : {"Music", "Effects", "Vibration"}) game.Tap(std::string("SettingPage/") + row + "/On");
  EXPECT_TRUE(GameSoundController::MuteMusic());
  EXPECT_TRUE(GameSoundController::MuteSound());
  EXPECT_EQ(Settings::GetInt("Vibration"), 0);
  game.Tap("BottomBar/Home");
  // Leaving for the home page and coming back makes the page show its switches from what was
  // stored.
  OpenSettings();
  for (const char* row : {"Music", "Effects", "Vibration"}) {
    EXPECT_TRUE(game.Sees(std::string("SettingPage/") + row + "/Off")) << row;
    EXPECT_FALSE(game.Sees(std::string("SettingPage/") + row + "/On")) << row;
  }
  game.Tap("SettingPage/Music/Off");
  EXPECT_FALSE(GameSoundController::MuteMusic());

  std::vector<std::string> opened;
  // Takes the place of the system's browser: it records the address and reports success.
  Links::SetOpener([&](const std::string& url) { return opened.push_back(url), true; });
  game.Tap("SettingPage/Privacy");
  game.Tap("SettingPage/Terms");
  // The opener refers to a list local to this test and must not outlive it.
  Links::SetOpener({});
  // The pages that ship with the game, in the language that it speaks.
  EXPECT_THAT(opened, testing::ElementsAre(testing::EndsWith("/assets/pages/privacy.EN.html"),
                                           testing::EndsWith("/assets/pages/terms.EN.html")));
}

}  // namespace
