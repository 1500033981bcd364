#pragma once
// The bridge to the Google sign-in, on each Google button: one interactive sign-in at a time, with a configuration
// made afresh for each from the app's web client id.

#include "engine/scene/Fields.h"
#include "services/signin/SignInService.h"

namespace SignInSample {

struct GoogleUser {
  std::string IdToken;  // for the game server; never logged
  std::string DisplayName;
};

struct SignInConfiguration {
  std::string WebClientId;
  bool RequestIdToken = true;
  bool UseGameSignIn = false;
};

class SigninSampleScript : public Component {
 public:
  std::string webClientId;  // the app's setting unless the scene names one
  SignInConfiguration configuration;
  std::function<void(const GoogleUser&)> cbOnSuccess;
  Action cbOnFail;
  GoogleUser userInfo;

  void Describe(Fields& fields) override;

  // A failure reaches cbFail 0.1 s after the service reports it; a cancel at once, after disconnecting.
  void OnSignIn(std::function<void(const GoogleUser&)> cbSuccess, Action cbFail);
  void OnSignOut();

 protected:
  void OnCreate() override;

 private:
  static constexpr float kFailureDelay = 0.1f;  // seconds
};

}  // namespace SignInSample
