#pragma once
// The phone's three sign-in services, behind one interface: each gives a token that the game server turns into an
// account. Every answer comes on the main thread. The client ids are settings (assets/Services/SignIn.json, or a
// stored setting of the same name).

#include <functional>
#include <string>

enum class SignInKind { Facebook, Google, Apple };

struct SignInAnswer {
  enum class Outcome { SignedIn, Cancelled, Failed };
  Outcome outcome = Outcome::Failed;
  std::string token;        // for the game server; a secret, never logged or shown
  std::string displayName;  // what the service calls the player; only Apple's gives one
};

class SignInService {
 public:
  using Answer = std::function<void(const SignInAnswer&)>;
  using PictureAnswer = std::function<void(std::string bytes)>;  // an encoded picture; empty when there is none

  virtual ~SignInService() = default;

  virtual bool IsInitialized(SignInKind kind) const = 0;
  virtual void Initialize(SignInKind kind, std::function<void()> done) = 0;
  virtual void Configure(SignInKind kind, const std::string& clientId) = 0;  // before a sign-in

  virtual bool IsLoggedIn(SignInKind kind) const = 0;
  virtual std::string AccessToken(SignInKind kind) const = 0;  // of the login that is active; empty without one
  virtual void SignIn(SignInKind kind, Answer answer) = 0;     // asks the player
  virtual void SignOut(SignInKind kind) = 0;
  virtual void Disconnect(SignInKind kind) = 0;  // forgets that this app was ever allowed

  // The picture that the service shows for one of its ids. It never blocks the frame.
  virtual void FetchPicture(const std::string& socialId, PictureAnswer answer) = 0;
};

namespace SignIn {

SignInService& Service();              // the local test provider unless one was put in its place
void Replace(SignInService* service);  // for tests; null restores the test provider
std::string ClientId(SignInKind kind);
std::string Setting(const std::string& name);  // "PrivacyPolicyUrl", "TermsUrl", "GoogleWebClientId" ...
const char* NameOf(SignInKind kind);           // "Facebook", "Google", "Apple"

}  // namespace SignIn
