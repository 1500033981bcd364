/*
 * Handles the sound, vibration and language choices and the linking of social accounts. Refresh
 * brings the page in line with the stored state, on opening and after a new link. A sign-in passes
 * from its token to CheckSocialId; depending on the reply and the player's answers, the account in
 * play is linked, or the game changes to the other account and restarts. These steps are joined by
 * callbacks, so kind and token travel along as copies.
 */
#include "screens/settings/Setting.h"

#include "data/Account.h"
#include "data/GiftBox.h"
#include "engine/ui/Ui.h"
#include "foundation/GameSoundController.h"
#include "foundation/qxJsonTable.h"
#include "foundation/qxUtil.h"
#include "net/match/NetworkManager.h"
#include "services/Credentials.h"
#include "services/Links.h"
#include "services/Settings.h"
#include "shell/hub/MainUIManager.h"
#include "shell/signin/SigninSampleScript.h"
#include "shell/signin/SocialSignIn.h"

REGISTER_COMPONENT(Setting);

namespace {

constexpr char kVibration[] = "Vibration";
constexpr float kGoogleCheckDelay = 0.1f;  // seconds: the Google answer may come from another thread on a phone
constexpr std::array kLinkOrder = {SignInKind::Facebook, SignInKind::Apple, SignInKind::Google};

MainUIManager* Hub() { return MainUIManager::Instance(); }

std::string Connect(const char* key) { return Localized("Connect_Lang", key); }

void ShowFace(Button* shown, Button* hidden) {
  shown->node->SetActive(true);
  hidden->node->SetActive(false);
}

SocialSignIn::Screen LobbyScreen() {
  // Each callback looks up the hub when it runs, so a sign-in that answers later doesn't hold an
  // old pointer.
  return {[] { Hub()->ShowLoading(); }, [] { Hub()->HideLoading(); },
          [](const std::string& text) { Hub()->OpenPopupMessage(text); }};
}

}  // namespace

void Setting::Describe(Fields& fields) {
  fields.FIELD(btnMusicOn).FIELD(btnMusicOff).FIELD(btnSoundOn).FIELD(btnSoundOff).FIELD(btnVibrationOn);
  fields.FIELD(btnVibrationOff).FIELD(btnFacebook).FIELD(btnApple).FIELD(btnGoogle).FIELD(btnLogout);
  fields.FIELD(textCurLanguage).FIELD(CSCodeContact);
  fields.ACTION(OnMusicOn).ACTION(OnMusicOff).ACTION(OnSoundOn).ACTION(OnSoundOff).ACTION(OnVibrationOn);
  fields.ACTION(OnVibrationOff).ACTION(OnLanguage).ACTION(OnPrivacyPolicy).ACTION(OnTermsAndConditions);
  fields.ACTION(OnLogout).ACTION(OnLoginFacebook).ACTION(OnSignUpGoogle).ACTION(OnSignUpApple);
}

void Setting::OnEnable() { Refresh(); }

void Setting::Refresh() {
  qxUtil::SetAllTextWithLang(node);
  // The tap handlers are used here too, so a button's face and the setting behind it are set
  // together. Opening the page therefore also starts or stops the music.
  GameSoundController::MuteMusic() ? OnMusicOff() : OnMusicOn();
  GameSoundController::MuteSound() ? OnSoundOff() : OnSoundOn();
  // Vibration counts as on until a choice is stored.
  Settings::GetInt(kVibration, 1) != 0 ? OnVibrationOn() : OnVibrationOff();

  bool anyLinked = false;
  for (const SignInKind kind : kLinkOrder) {
    Button* button = LinkButton(kind);
    const bool linked = SocialSignIn::IsLinked(kind);
    anyLinked |= linked;
    button->interactable = !linked;
    if (linked) button->node->GetInChildren<Text>()->SetText(Localized("Setting_Lang", "LOGINED"));
  }
  // One linked kind is enough to enable the logout, which deletes the stored keys.
  btnLogout->interactable = anyLinked;
  btnApple->node->SetActive(false);

  textCurLanguage->SetText(Localized("Setting_Lang", "LANGUAGE_" + qxJsonTable::getLocalCode()));
  CSCodeContact->SetText(Localized("Setting_Lang", "ID_WHAT", OV::Data::Account::CSCode) + "\n" +
                         Localized("Setting_Lang", "VERSION_WHAT", NetworkManager::_version) + "\n" +
                         Localized("Setting_Lang", "CS_EMAIL"));
}

Button* Setting::LinkButton(SignInKind kind) const {
  switch (kind) {
    case SignInKind::Facebook: return btnFacebook;
    case SignInKind::Google: return btnGoogle;
    case SignInKind::Apple: return btnApple;
  }
  // Reached only by a value outside the three cases. Refresh uses the result unchecked, so a kind
  // added to kLinkOrder needs a case here as well.
  return nullptr;
}

void Setting::OnMusicOn() {
  ShowFace(btnMusicOn, btnMusicOff);
  GameSoundController::SetMuteMusic(false);
  GameSoundController::PlayBGM();
}

void Setting::OnMusicOff() {
  ShowFace(btnMusicOff, btnMusicOn);
  GameSoundController::SetMuteMusic(true);
  GameSoundController::StopBGM();
}

void Setting::OnSoundOn() {
  ShowFace(btnSoundOn, btnSoundOff);
  GameSoundController::SetMuteSound(false);
}

void Setting::OnSoundOff() {
  ShowFace(btnSoundOff, btnSoundOn);
  GameSoundController::SetMuteSound(true);
}

void Setting::OnVibrationOn() {
  ShowFace(btnVibrationOn, btnVibrationOff);
  Settings::SetInt(kVibration, 1);
}

void Setting::OnVibrationOff() {
  ShowFace(btnVibrationOff, btnVibrationOn);
  Settings::SetInt(kVibration, 0);
}

void Setting::OnLanguage() { Hub()->OpenPopupLanguage(); }

void Setting::OnPrivacyPolicy() { Links::OpenPage(SignIn::Setting("PrivacyPolicyUrl"), qxJsonTable::getLocalCode()); }

void Setting::OnTermsAndConditions() { Links::OpenPage(SignIn::Setting("TermsUrl"), qxJsonTable::getLocalCode()); }

void Setting::OnLogout() {
  Hub()->OpenPopupMessageYesNo(Localized("Setting_Lang", "LOGOUT_DESC"), [] {
    SignInService& signIn = SignIn::Service();
    if (signIn.IsLoggedIn(SignInKind::Facebook)) signIn.SignOut(SignInKind::Facebook);
    // Google is configured with its client id and signed out without asking whether it is logged
    // in, unlike Facebook.
    signIn.Configure(SignInKind::Google, SignIn::ClientId(SignInKind::Google));
    signIn.SignOut(SignInKind::Google);
    LogOut();
    // The restart comes last, when the settings and keys are gone, so that the game doesn't start
    // with the old account.
    MainUIManager::Restart();
  });
}

void Setting::LogOut() {
  // This removes the vibration choice and the link flags along with the rest; the two keys are
  // kept apart and need their own calls.
  Settings::DeleteAll();
  Credentials::Delete("USERKEY");
  Credentials::Delete("SECRETKEY");
}

void Setting::OnLoginFacebook() {
  SocialSignIn::FacebookToken(this, LobbyScreen(), [this](const std::string& token) {
    fbToken = token;
    CheckSocialId(SignInKind::Facebook, fbToken);
  });
}

void Setting::OnSignUpGoogle() {
  // Stays up until OnCheckSocialId has the server's reply, or OnGoogleAuthenticationFailed takes
  // it down.
  Hub()->ShowLoading();
  btnGoogle->node->Get<SignInSample::SigninSampleScript>()->OnSignIn(Guard(&Setting::OnGoogleAuthenticationFinished),
                                                                     Guard(&Setting::OnGoogleAuthenticationFailed));
}

void Setting::OnGoogleAuthenticationFinished(const SignInSample::GoogleUser& user) {
  OnGooglePlayGameAuthenticationFinished(user.IdToken);
}

void Setting::OnGooglePlayGameAuthenticationFinished(const std::string& token) {
  // The token waits in this field, because the check runs 0.1 s later and reads it from there.
  googleToken = token;
  bCheckGoogleId = false;
  After(kGoogleCheckDelay, [this] { CheckGoogleId(); });
}

void Setting::OnGoogleAuthenticationFailed() {
  After(kGoogleCheckDelay, [] {
    Hub()->HideLoading();
    Hub()->OpenPopupMessage(SocialSignIn::ErrorText());
  });
}

void Setting::CheckGoogleId() {
  bCheckGoogleId = true;
  CheckSocialId(SignInKind::Google, googleToken);
}

void Setting::OnSignUpApple() {
  SocialSignIn::AppleToken(this, LobbyScreen(), [this](const std::string& token) {
    appleToken = token;
    CheckSocialId(SignInKind::Apple, appleToken);
  });
}

void Setting::CheckSocialId(SignInKind kind, const std::string& token) {
  // The handler keeps copies of kind and token, since the references may be gone when the reply
  // comes.
  SocialSignIn::Check(kind, token, Guard([this, kind, token](int err, const std::string& data) {
                        OnCheckSocialId(kind, token, err, data);
                      }));
}

void Setting::OnCheckSocialId(SignInKind kind, const std::string& token, int err, const std::string& data) {
  Hub()->HideLoading();
  if (err > 0) return Hub()->OpenPopupMessage(SocialSignIn::ErrorText());
  // A social id without an account needs no question and is linked at once.
  if (!SocialSignIn::HasAccount(data)) return OnConnectCurrentAccount(kind, token);
  // Two questions lead to one of three ends. Yes then yes takes over the other account; no then
  // yes links the current one; a no to the second question only calls EndLogin. Either change thus
  // needs a yes to its own second question.
  const auto endLogin = [kind] { SocialSignIn::EndLogin(kind); };
  Hub()->OpenPopupMessageYesNo(
      Connect("ACCOUNT_CONNECT_4"),
      [this, kind, token, endLogin] {
        Hub()->OpenPopupMessageYesNo(Connect("ACCOUNT_CONNECT_5"),
                                     Guard([this, kind, token] { OnGetOtherAccount(kind, token); }), endLogin);
      },
      [this, kind, token, endLogin] {
        Hub()->OpenPopupMessageYesNo(Connect("ACCOUNT_CONNECT_6"),
                                     Guard([this, kind, token] { OnConnectCurrentAccount(kind, token); }), endLogin);
      });
}

void Setting::OnConnectCurrentAccount(SignInKind kind, const std::string& token) {
  SocialSignIn::Link(kind, token, Guard([this, kind](int err, const std::string&) { OnSetSocialId(kind, err); }));
}

void Setting::OnGetOtherAccount(SignInKind kind, const std::string& token) {
  SocialSignIn::HandOver(kind, token, Guard([this, kind](int err, const std::string&) { OnGetSocialId(kind, err); }));
}

// The reply's handler has already stored the flag and taken the account's nick from it.
void Setting::OnSetSocialId(SignInKind kind, int err) {
  if (err > 0) return Hub()->OpenPopupMessage(SocialSignIn::ErrorText());
  Settings::SetInt(SocialSignIn::Flag(kind), 1);
  OV::Data::GiftBox::IncreaseCount();
  Hub()->OpenPopupMessage(Connect("ACCOUNT_CONNECT_3"));
  // Run again so that the new link disables its button and enables the logout.
  Refresh();
}

// The reply's handler has put the other account's keys in place of everything stored: the game starts again with it.
void Setting::OnGetSocialId(SignInKind kind, int err) {
  // A failed take-over leaves the flag unset here and doesn't restart.
  if (err > 0) {
    Hub()->HideLoading();
    return Hub()->OpenPopupMessage(SocialSignIn::ErrorText());
  }
  // Stored after the reply's handler has replaced the settings, since a flag set earlier would be
  // lost with them.
  Settings::SetInt(SocialSignIn::Flag(kind), 1);
  if (kind == SignInKind::Google) OV::Data::GiftBox::IncreaseCount();
  // The restart is handed to the message instead of being called here, so that the text can be
  // read first.
  Hub()->OpenPopupMessage(Connect("ACCOUNT_CONNECT_3"), MainUIManager::Restart, false);
}
