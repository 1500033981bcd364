#pragma once
// The boot scene, where the game starts and every restart begins: it asks whether this client may run, makes sure that
// the device has an account, fills every cache from the server, and leaves for the lobby or the first match.

#include <deque>

#include "engine/scene/Fields.h"
#include "net/api/Preload.h"
#include "services/signin/SignInService.h"

namespace SocialSignIn {
struct Screen;
}
namespace SignInSample {
struct GoogleUser;
}

class Image;
class MaintenancePopup;
class MessagePopup;
class Text;

class LoadingData : public Component {
 public:
  void Describe(Fields& fields) override;

  void BeginBoot();  // again whenever the device has got an account
  void LodingLangTable();
  void CheckVersion(Action callback);  // which runs if the service is open
  bool CheckError(int err);            // true, and shown, for an error
  void OnLoading();
  void SendReq();
  void OnRes(int errorCode, const std::string& data);

  void OnCreateGuest();
  void OnCreate(int err, const std::string& data);
  void OnVersionUpdate();

  // The account view's sign-ins: find the account of the identity, or make one, and boot into it.
  void OnLoginWithFacebook();
  void OnSignInGoogle();
  void OnGoogleAuthenticationFinished(const SignInSample::GoogleUser& user);
  void OnGoogleAuthenticationFailed();
  void OnGooglePlayGameAuthenticationFinished(const std::string& token);
  void CheckGoogleId();
  void OnSignUpApple();

  void OpenPopupMessage(const std::string& msg, Action callback = {});
  void OpenPopupMessageYesNo(const std::string& msg, Action cbYes, Action cbNo);
  void OpenPopupUpdate();
  void OpenPopupMaintenance(const std::string& time);
  void ShowLoading();
  void HideLoading();
  void AddDebugText(const std::string& msg);

 protected:
  using Component::OnCreate;
  void OnStart() override;
  void OnFrame() override;

 private:
  void AskVersion(Action callback, int handOvers);
  void ChooseView();
  void RequestGuest();
  Routine ShowProgressAndLeave();
  SocialSignIn::Screen SignInScreen();
  void CheckSocialId(SignInKind kind, const std::string& token);
  void OnCheckSocialId(SignInKind kind, const std::string& token, int err, const std::string& data);
  void OnGetSocialId(SignInKind kind, int err, const std::string& data);

  Handle<Image> loadingslider;
  Handle<Text> loadingTip, debugText;
  Handle<Node> canvasLoading, canvasCreateAccount, btnApple, btnGoogle, panelLoading;
  std::string fbToken, appleToken, googleToken;  // held between a check and the request that follows it
  bool bCheckGoogleId = false;
  Handle<MessagePopup> msgPopup, updatePopup;
  Handle<MaintenancePopup> maintenancePopup;

  std::deque<OV::Http::RequestStarter> reqList;
  int totalLoadingCount = 0;
  bool allReplied = false;
  bool receiptsDue = false;  // until the login has answered
  int guestAttempts = 0;
  std::deque<std::string> debugTextList;
};
