/*
 * Signs the player in with made-up identities and answers as a real service would. SignIn puts up
 * a sheet and keeps the request in asking and pending; each button ends in Choose, which closes
 * the sheet, records the login and replies. Tokens come from TokenOf, which makes one per kind and
 * identity and stores it, so signing out clears the login but not the token. Pictures are read on
 * another thread and handed over by Deliver.
 */
#include "services/signin/TestSignIn.h"

#include <fmt/format.h>
#include <sodium.h>

#include <fstream>
#include <iterator>

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/Credentials.h"
#include "services/Settings.h"

namespace {

constexpr std::size_t kTokenBytes = 32;
constexpr int kPortraits = 24;  // the built-in ones stand in for the pictures a service would show
constexpr std::array kNames = {"Robin Tester", "Sam Sample", "Kim Trial"};

// The enum's order is the index into loggedIn and initialized, which have room for three kinds, 0
// to 2.
std::size_t Index(SignInKind kind) { return static_cast<std::size_t>(kind); }

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string();
}

}  // namespace

bool TestSignIn::IsInitialized(SignInKind kind) const { return initialized[Index(kind)]; }

void TestSignIn::Initialize(SignInKind kind, std::function<void()> done) {
  initialized[Index(kind)] = true;
  if (done) After(0, std::move(done));
}

bool TestSignIn::IsLoggedIn(SignInKind kind) const { return loggedIn[Index(kind)] >= 0; }

std::string TestSignIn::AccessToken(SignInKind kind) const {
  return IsLoggedIn(kind) ? TokenOf(kind, loggedIn[Index(kind)]) : std::string();
}

std::string TestSignIn::IdentityName(int identity) {
  return identity >= 0 && identity < kIdentities ? kNames[static_cast<std::size_t>(identity)] : "";
}

std::string TestSignIn::TokenOf(SignInKind kind, int identity) {
  // Google with identity 1 gives "TestSignIn.Google.1". The names from NameOf are thus part of the
  // stored keys, and changing one would leave its old tokens unfound.
  const std::string key = fmt::format("TestSignIn.{}.{}", SignIn::NameOf(kind), identity);
  std::string token = Credentials::Get(key);
  if (!token.empty()) return token;
  if (sodium_init() < 0) return {};
  std::array<unsigned char, kTokenBytes> secret{};
  randombytes_buf(secret.data(), secret.size());
  // 32 bytes make 64 hex digits, and sodium_bin2hex also writes a closing null: 65 characters, of
  // which pop_back takes off the last.
  token.resize(secret.size() * 2 + 1);
  sodium_bin2hex(token.data(), token.size(), secret.data(), secret.size());
  token.pop_back();
  Credentials::Set(key, token);
  return token;
}

void TestSignIn::SignIn(SignInKind kind, Answer answer) {
  const std::string mode = Settings::GetString(kModeSetting);
  if (mode == "cancel" || mode == "fail") {
    const SignInAnswer refusal{mode == "cancel" ? SignInAnswer::Outcome::Cancelled : SignInAnswer::Outcome::Failed};
    return void(After(0, [answer = std::move(answer), refusal] { answer(refusal); }));
  }
  // A request still open is cancelled first, while asking and pending are still its own; otherwise
  // its caller would never hear back.
  if (sheet) Choose(-1);
  asking = kind;
  pending = std::move(answer);
  sheet = Template::Load("TestSignInSheet").Instantiate();
  sheet->KeepAcrossScenes();
  sheet->At<Text>("Service")->SetPlainText(SignIn::NameOf(kind));
  for (int identity = 0; identity < kIdentities; ++identity) {
    Node* row = sheet->Find(fmt::format("Identity{}", identity));
    row->GetInChildren<Text>()->SetPlainText(IdentityName(identity));
    row->Get<Button>()->onTap.Connect(this, [this, identity] { Choose(identity); });
  }
  sheet->At<Button>("Cancel")->onTap.Connect(this, [this] { Choose(-1); });
}

void TestSignIn::Choose(int identity) {
  if (!sheet) return;
  std::exchange(sheet, nullptr)->Destroy();
  SignInAnswer answer;
  if (identity < 0) {
    answer.outcome = SignInAnswer::Outcome::Cancelled;
  } else {
    loggedIn[Index(asking)] = identity;
    answer = {SignInAnswer::Outcome::SignedIn, TokenOf(asking, identity),
              asking == SignInKind::Apple ? IdentityName(identity) : std::string()};
  }
  // pending is emptied before the call, so the reply may itself start a new SignIn without its
  // answer being wiped.
  if (const Answer reply = std::exchange(pending, nullptr)) reply(answer);
}

void TestSignIn::SignOut(SignInKind kind) { loggedIn[Index(kind)] = -1; }

void TestSignIn::FetchPicture(const std::string& socialId, PictureAnswer answer) {
  // The remainder is 0 to 23, so the portrait is 1 to 24: a remainder of 6 gives thum_cha_07.png.
  // An id keeps its portrait for the whole run.
  const std::size_t portrait = std::hash<std::string>()(socialId) % kPortraits + 1;
  const std::filesystem::path file = Assets::Root() / fmt::format("art/UI_NEW/thum/thum_cha_{:02}.png", portrait);
  Start(Deliver(std::async(std::launch::async, ReadFile, file), std::move(answer)));
}

// As a download would, the picture comes some frames later, and the frame never waits for the disc.
Routine TestSignIn::Deliver(std::future<std::string> bytes, PictureAnswer answer) {
  co_await Until([&bytes] { return bytes.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
  answer(bytes.get());
}
