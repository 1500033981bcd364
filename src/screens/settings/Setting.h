#pragma once
// The settings page of the bottom bar: music, sound effects and vibration, the language, the account's links to the
// sign-in services (or a switch to the account that owns one), the privacy and terms pages, the player's support code,
// and the log-out. It draws itself afresh whenever it is shown.

#include "engine/scene/Fields.h"
#include "services/signin/SignInService.h"

class Button;
class Text;

namespace SignInSample {
struct GoogleUser;
}

class Setting : public Component {
 public:
  void Describe(Fields& fields) override;

  void Refresh();  // the whole page, from what is stored

  // The switches. Each stores its setting, also when the redraw calls it with the value already stored.
  void OnMusicOn();
  void OnMusicOff();
  void OnSoundOn();
  void OnSoundOff();
  void OnVibrationOn();
  void OnVibrationOff();

  void OnLanguage();
  void OnPrivacyPolicy();
  void OnTermsAndConditions();
  void OnLogout();       // asks first
  static void LogOut();  // forgets this device's account and every setting; the test sign-in's identities stay

  // Linking: tie the identity to this account, or switch to the account that owns it.
  void OnLoginFacebook();
  void OnSignUpGoogle();
  void OnGoogleAuthenticationFinished(const SignInSample::GoogleUser& user);
  void OnGoogleAuthenticationFailed();
  void OnGooglePlayGameAuthenticationFinished(const std::string& token);
  void CheckGoogleId();
  void OnSignUpApple();

 protected:
  void OnEnable() override;

 private:
  void CheckSocialId(SignInKind kind, const std::string& token);
  void OnCheckSocialId(SignInKind kind, const std::string& token, int err, const std::string& data);
  void OnGetOtherAccount(SignInKind kind, const std::string& token);
  void OnConnectCurrentAccount(SignInKind kind, const std::string& token);
  void OnSetSocialId(SignInKind kind, int err);
  void OnGetSocialId(SignInKind kind, int err);
  Button* LinkButton(SignInKind kind) const;

  Handle<Button> btnMusicOn, btnMusicOff, btnSoundOn, btnSoundOff, btnVibrationOn, btnVibrationOff;
  Handle<Button> btnFacebook, btnApple, btnGoogle, btnLogout;
  Handle<Text> textCurLanguage, CSCodeContact;
  std::string fbToken, appleToken, googleToken;  // held between a check and the request that follows it
  bool bCheckGoogleId = false;
};
