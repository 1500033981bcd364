/*
 * Takes a social sign-in from its button to the game server. FacebookToken and AppleToken put up
 * the loading panel, get a token and pass it to the caller's callback; that token then goes to
 * Check, HandOver, Create or Link, which pick the account request for the service. On success
 * nothing here takes the panel down, so that is left to whoever receives the token. The one
 * setting written here is the Apple name, which later requests read back.
 */
#include "shell/signin/SocialSignIn.h"

#include <algorithm>

#include "data/Reply.h"
#include "net/api/Account.h"
#include "services/Settings.h"
#include "shell/popup/MessagePopup.h"

using OV::Http::Account;
using OV::Http::HttpResponseCallback;

namespace SocialSignIn {
namespace {

constexpr int kSignInFailed = 106;
constexpr char kAppleName[] = "AppleName";

std::string AppleName() { return Settings::GetString(kAppleName); }

// Expects an initialized service. Any outcome but a sign-in with a token, a cancel included, takes
// the panel down and shows message 106.
void AskFacebook(Component* owner, const Screen& screen, TokenReady ready) {
  SignInService& facebook = SignIn::Service();
  // An active login still holds the player's own access token; that, not the app's, tells the server who it is.
  if (facebook.IsLoggedIn(SignInKind::Facebook)) return ready(facebook.AccessToken(SignInKind::Facebook));
  facebook.Configure(SignInKind::Facebook, SignIn::ClientId(SignInKind::Facebook));
  facebook.SignIn(SignInKind::Facebook, owner->Guard([screen, ready](const SignInAnswer& answer) {
    if (answer.outcome == SignInAnswer::Outcome::SignedIn && !answer.token.empty()) return ready(answer.token);
    screen.hideLoading();
    screen.message(ErrorText());
  }));
}

}  // namespace

void FacebookToken(Component* owner, const Screen& screen, TokenReady ready) {
  screen.showLoading();
  SignInService& facebook = SignIn::Service();
  // Configuring and signing in wait for the initialization, so AskFacebook runs either at once or
  // from its callback.
  if (facebook.IsInitialized(SignInKind::Facebook)) return AskFacebook(owner, screen, std::move(ready));
  facebook.Initialize(SignInKind::Facebook,
                      owner->Guard([owner, screen, ready] { AskFacebook(owner, screen, ready); }));
}

void AppleToken(Component* owner, const Screen& screen, TokenReady ready) {
  screen.showLoading();
  SignInService& apple = SignIn::Service();
  apple.Configure(SignInKind::Apple, SignIn::ClientId(SignInKind::Apple));
  apple.SignIn(SignInKind::Apple, owner->Guard([screen, ready](const SignInAnswer& answer) {
    if (answer.outcome != SignInAnswer::Outcome::SignedIn) return screen.hideLoading();
    // Apple gives the name only on the first authorization, so an empty one must not overwrite
    // what is stored.
    if (!answer.displayName.empty()) {
      std::string name = answer.displayName;
      // "Ann Lee" is stored as "AnnLee".
      std::erase(name, ' ');
      Settings::SetString(kAppleName, name);
    }
    ready(answer.token);
  }));
}

const char* Flag(SignInKind kind) {
  switch (kind) {
    case SignInKind::Facebook: return "FacebookLogin";
    case SignInKind::Google: return "GoogleLogin";
    case SignInKind::Apple: return "AppleLogin";
  }
  return "";
}

// Anything but a stored 1 counts as not linked.
bool IsLinked(SignInKind kind) { return Settings::GetInt(Flag(kind)) == 1; }

std::string ErrorText() { return MessagePopup::ErrorText(kSignInFailed); }

bool HasAccount(const std::string& checkReply) { return OV::Data::Reply::Parse(checkReply).Has("nick"); }

void EndLogin(SignInKind kind) {
  // An Apple sign-in is left alone: this call does nothing for it.
  if (kind != SignInKind::Apple) SignIn::Service().SignOut(kind);
}

void Check(SignInKind kind, const std::string& token, HttpResponseCallback callback) {
  switch (kind) {
    case SignInKind::Facebook: return Account::CheckFacebookId(token, std::move(callback));
    case SignInKind::Google: return Account::CheckGoogleId(token, std::move(callback));
    case SignInKind::Apple: return Account::CheckAppleId(token, std::move(callback));
  }
}

void HandOver(SignInKind kind, const std::string& token, HttpResponseCallback callback) {
  switch (kind) {
    case SignInKind::Facebook: return Account::GetFacebookId(token, std::move(callback));
    case SignInKind::Google: return Account::GetGoogleId(token, std::move(callback));
    // The name is read from the settings at the time of the request, so one that AppleToken has
    // just stored goes along. Create and Link do the same, while Check sends the token alone.
    case SignInKind::Apple: return Account::GetAppleId(token, AppleName(), std::move(callback));
  }
}

void Create(SignInKind kind, const std::string& token, HttpResponseCallback callback) {
  switch (kind) {
    case SignInKind::Facebook: return Account::CreateWithFacebookId(token, std::move(callback));
    case SignInKind::Google: return Account::CreateWithGoogleId(token, std::move(callback));
    case SignInKind::Apple: return Account::CreateWithAppleId(token, AppleName(), std::move(callback));
  }
}

void Link(SignInKind kind, const std::string& token, HttpResponseCallback callback) {
  switch (kind) {
    case SignInKind::Facebook: return Account::SetFacebookId(token, std::move(callback));
    case SignInKind::Google: return Account::SetGoogleId(token, std::move(callback));
    case SignInKind::Apple: return Account::SetAppleId(token, AppleName(), std::move(callback));
  }
}

}  // namespace SocialSignIn
