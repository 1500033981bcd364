/*
 * Runs a Google sign-in through the shared service and sorts its answer to one of the two handlers
 * held in the component. Each attempt signs out first, renews the configuration and stores its
 * handlers before it asks, so they replace those of the last attempt. The handlers stay stored
 * after they have run.
 */
#include "shell/signin/SigninSampleScript.h"

namespace SignInSample {

[[maybe_unused]] static const bool kBridgeListed =
    Components::Register("SigninSampleScript", typeid(SigninSampleScript),
                         []() -> std::unique_ptr<Component> { return std::make_unique<SigninSampleScript>(); });

void SigninSampleScript::Describe(Fields& fields) { fields.FIELD(webClientId); }

void SigninSampleScript::OnCreate() {
  // An id from the scene file wins; the app's setting only fills an empty one.
  if (webClientId.empty()) webClientId = SignIn::ClientId(SignInKind::Google);
  configuration = {webClientId, true, false};
}

void SigninSampleScript::OnSignIn(std::function<void(const GoogleUser&)> cbSuccess, Action cbFail) {
  OnSignOut();
  configuration = {webClientId, true, false};
  SignInService& google = SignIn::Service();
  google.Configure(SignInKind::Google, configuration.WebClientId);
  cbOnSuccess = std::move(cbSuccess);
  cbOnFail = std::move(cbFail);
  google.SignIn(SignInKind::Google, Guard([this](const SignInAnswer& answer) {
                  switch (answer.outcome) {
                    case SignInAnswer::Outcome::Failed:
                      After(kFailureDelay, [this] {
                        if (cbOnFail) cbOnFail();
                      });
                      break;
                    case SignInAnswer::Outcome::Cancelled:
                      SignIn::Service().Disconnect(SignInKind::Google);
                      if (cbOnFail) cbOnFail();
                      break;
                    case SignInAnswer::Outcome::SignedIn:
                      // Stored before the handler runs, so the handler can read the same user from
                      // userInfo.
                      userInfo = {answer.token, answer.displayName};
                      if (cbOnSuccess) cbOnSuccess(userInfo);
                      break;
                  }
                }));
}

void SigninSampleScript::OnSignOut() { SignIn::Service().SignOut(SignInKind::Google); }

}  // namespace SignInSample
