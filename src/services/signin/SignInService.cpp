/*
 * Chooses which sign-in service the game talks to and looks up its settings. Service gives the
 * replacement while there is one and otherwise a TestSignIn, built at the first need on a node
 * that outlives its scene. ClientId turns a kind into a setting's name and leaves the lookup to
 * Setting.
 */
#include "services/signin/SignInService.h"

#include <map>

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "services/Settings.h"
#include "services/signin/TestSignIn.h"

namespace {

struct AppSettings {
  std::map<std::string, std::string> values;

  void Describe(Fields& fields) { fields.FIELD(values); }
};

SignInService* replacement = nullptr;
Handle<TestSignIn> provider;

}  // namespace

SignInService& SignIn::Service() {
  if (replacement) return *replacement;
  if (!provider) {
    Node* holder = Node::Create("SignIn");
    holder->KeepAcrossScenes();
    provider = holder->Add<TestSignIn>();
  }
  return *provider;
}

void SignIn::Replace(SignInService* service) { replacement = service; }

const char* SignIn::NameOf(SignInKind kind) {
  switch (kind) {
    case SignInKind::Facebook: return "Facebook";
    case SignInKind::Google: return "Google";
    case SignInKind::Apple: return "Apple";
  }
  return "";
}

std::string SignIn::Setting(const std::string& name) {
  // The shipped values are read once per run, and a missing file counts as an empty one. A stored
  // setting wins over them.
  static const AppSettings app = LoadData<AppSettings>("Services/SignIn").value_or(AppSettings());
  const auto shipped = app.values.find(name);
  return Settings::GetString(name, shipped == app.values.end() ? std::string() : shipped->second);
}

std::string SignIn::ClientId(SignInKind kind) {
  switch (kind) {
    case SignInKind::Facebook: return Setting("FacebookAppId");
    case SignInKind::Google: return Setting("GoogleWebClientId");
    case SignInKind::Apple: return Setting("AppleServiceId");
  }
  return {};
}
