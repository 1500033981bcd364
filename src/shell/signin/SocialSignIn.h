#pragma once
// What the boot's account view and the settings page share of a social sign-in: getting a token from each service,
// and the four game-server requests of each. Each screen then decides what the answers mean for its account.

#include "engine/scene/Component.h"
#include "net/api/Callback.h"
#include "services/signin/SignInService.h"

namespace SocialSignIn {

// How a screen shows that a flow is busy, and its messages.
struct Screen {
  std::function<void()> showLoading, hideLoading;
  std::function<void(const std::string& text)> message;  // one OK button, nothing after it
};

using TokenReady = std::function<void(const std::string& token)>;

// The service's token for the check, or message 106 on the screen when there is none.
void FacebookToken(Component* owner, const Screen& screen, TokenReady ready);
// Apple says nothing of a refusal: the panel goes away. A display name is kept, without spaces, in "AppleName".
void AppleToken(Component* owner, const Screen& screen, TokenReady ready);

const char* Flag(SignInKind kind);  // "FacebookLogin" ...
bool IsLinked(SignInKind kind);
std::string ErrorText();                         // message 106
bool HasAccount(const std::string& checkReply);  // a "nick" in it: some account owns the identity
void EndLogin(SignInKind kind);                  // what a player's "no" leaves behind

// The service's requests. The Apple ones send the stored "AppleName".
void Check(SignInKind kind, const std::string& token, OV::Http::HttpResponseCallback callback);
void HandOver(SignInKind kind, const std::string& token, OV::Http::HttpResponseCallback callback);
void Create(SignInKind kind, const std::string& token, OV::Http::HttpResponseCallback callback);
void Link(SignInKind kind, const std::string& token, OV::Http::HttpResponseCallback callback);

}  // namespace SocialSignIn
