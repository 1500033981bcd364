#pragma once
// Sign-ins that reach no company: a sheet, marked as a test, lets the player choose one of a few identities. An
// identity's token is a random secret made at its first use and kept in the protected store, so that it outlives a
// log-out and leads back to the same account. The setting "TestSignIn" makes it misbehave: "cancel" or "fail".

#include <future>

#include "engine/scene/Component.h"
#include "services/signin/SignInService.h"

class TestSignIn : public Component, public SignInService {
 public:
  static constexpr char kModeSetting[] = "TestSignIn";
  static constexpr int kIdentities = 3;

  bool IsInitialized(SignInKind kind) const override;
  void Initialize(SignInKind kind, std::function<void()> done) override;
  void Configure(SignInKind, const std::string&) override {}

  bool IsLoggedIn(SignInKind kind) const override;
  std::string AccessToken(SignInKind kind) const override;
  void SignIn(SignInKind kind, Answer answer) override;
  void SignOut(SignInKind kind) override;
  void Disconnect(SignInKind kind) override { SignOut(kind); }

  void FetchPicture(const std::string& socialId, PictureAnswer answer) override;

  static std::string IdentityName(int identity);              // what the sheet shows, and Apple's display name
  static std::string TokenOf(SignInKind kind, int identity);  // made and stored at the first ask

 private:
  void Choose(int identity);  // -1 cancels
  Routine Deliver(std::future<std::string> bytes, PictureAnswer answer);

  std::array<int, 3> loggedIn{-1, -1, -1};  // the identity of each kind's active login
  std::array<bool, 3> initialized{};
  Handle<Node> sheet;
  SignInKind asking = SignInKind::Facebook;
  Answer pending;
};
