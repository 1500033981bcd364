/*
 * Sends the account requests and writes their good replies into the game's state. A builder in
 * Account hands its path and fields to Call or CallWithoutSession together with a function of
 * AccountRes, which updates OV::Data, Settings or NetworkManager before the caller's callback
 * runs. The order between requests matters: Create, or a switch to a sign-in's account, brings in
 * userKey and secretKey, Login trades that pair for a session key, and requests made through Call
 * come after that. Link and SwitchAccount hold what the sign-in providers have in common.
 */
#include "net/api/Account.h"

#include <fmt/format.h>

#include "data/Account.h"
#include "data/Attendance.h"
#include "data/Championship.h"
#include "data/RankingUserInfo.h"
#include "data/Reward.h"
#include "net/api/Call.h"
#include "net/api/HttpRequest.h"
#include "net/match/NetworkManager.h"
#include "services/Settings.h"

namespace OV::Http {
namespace {

// Demanded of replies that replace the stored credentials. A reply lacking either text counts as a
// failure, so its handler does not run; without this, SwitchAccount could wipe the settings and
// have no usable pair to put in place.
const std::vector<std::string> kCredentialKeys = {"userKey", "secretKey"};

// Records the sign-in flag, then takes over the names in the reply. An empty text leaves its field
// as it was. The unique name is set first because an open name of the literal text "null" falls
// back on it: "nick" of "Bo7" with "nick_open" of "null" shows "Bo7", while "nick_open" of "Bo"
// shows "Bo". With an empty "nick_open" the shown nick stays unchanged, even if "nick" is new.
void Link(const std::string& signInFlag, const Reply& reply) {
  Settings::SetInt(signInFlag, 1);
  if (const std::string unique = reply.Text("nick"); !unique.empty()) Data::Account::nick_unique = unique;
  if (const std::string open = reply.Text("nick_open"); !open.empty()) {
    Data::Account::nick_open = open;
    Data::Account::nick = open == "null" ? Data::Account::nick_unique : open;
  }
}

void SwitchAccount(const Reply& reply) {
  // The wipe has to come before the new pair is stored, or it would also take whatever storing the
  // pair puts into the settings. Flags kept there, such as TERMSAGREE, belong to the previous
  // account and go with it.
  Settings::DeleteAll();
  AccountRes::Create(reply);
}

}  // namespace

void Account::CheckVersion(HttpResponseCallback callback) {
  // Built from the bare server address, without the PROTOCOL_PREFIX that Address adds, so this
  // path stays the same when the prefix changes. The caller's callback is the only one passed:
  // nothing is stored here.
  HttpRequest::sendHttpPostRequest(NetworkManager::_addrGameServer + "/checkVersion",
                                   HttpRequest::MakePostData({}, false), {std::move(callback)});
}

void Account::Create(const std::string& nick, HttpResponseCallback callback) {
  CallWithoutSession("/account/create", {{"nick", nick}}, AccountRes::Create, std::move(callback), kCredentialKeys);
}

void Account::Login(HttpResponseCallback callback) {
  // The credentials are read when the request is built, so Create or an account switch must have
  // finished first. A reply without a session key is a failure and leaves the old key in place.
  CallWithoutSession("/account/login",
                     {{"userKey", NetworkManager::_userKey()}, {"secretKey", NetworkManager::_secretKey()}},
                     AccountRes::Login, std::move(callback), {"sessionKey"});
}

void Account::TermsAgree(HttpResponseCallback callback) {
  // The one call without the common fields.
  HttpRequest::sendHttpPostRequest(
      Address("/account/termsagree"),
      {{"userKey", NetworkManager::_userKey()}, {"secretKey", NetworkManager::_secretKey()}},
      {OnSuccess(AccountRes::TermsAgree), std::move(callback)});
}

void Account::GetInfo(HttpResponseCallback callback) {
  Call("/account/info", {}, AccountRes::GetInfo, std::move(callback));
}

void Account::GetUserInfo(const std::string& nick, HttpResponseCallback callback) {
  Call("/account/getUserInfo", {{"nick", nick}}, AccountRes::GetUserInfo, std::move(callback));
}

void Account::UpdateThum(int thumId, HttpResponseCallback callback) {
  // With no handler, a good reply changes nothing in OV::Data; the caller's callback has to show
  // or store the new picture.
  Call("/account/updateThum", {{"thumId", thumId}}, nullptr, std::move(callback));
}

void Account::ChangeNick(const std::string& newNick, HttpResponseCallback callback) {
  Call("/account/changeNick", {{"newNick", newNick}}, AccountRes::ChangeNick, std::move(callback));
}

void Account::SetFacebookId(const std::string& token, HttpResponseCallback callback) {
  // Linking needs the session, as it is the logged-in account that gets the sign-in. The Get,
  // CreateWith and Check requests do without it, since they can come before a login.
  Call("/account/setFacebookId", {{"token", token}}, AccountRes::SetFacebookId, std::move(callback));
}

void Account::GetFacebookId(const std::string& token, HttpResponseCallback callback) {
  CallWithoutSession("/account/getFacebookId", {{"token", token}}, AccountRes::GetFacebookId, std::move(callback),
                     kCredentialKeys);
}

void Account::CreateWithFacebookId(const std::string& token, HttpResponseCallback callback) {
  // Shares its handler with GetFacebookId: whether the account is found or newly made, the reply
  // brings a credential pair to switch to.
  CallWithoutSession("/account/createWithFacebookId", {{"token", token}}, AccountRes::GetFacebookId,
                     std::move(callback), kCredentialKeys);
}

void Account::CheckFacebookId(const std::string& token, HttpResponseCallback callback) {
  // No handler, so asking never switches the account; the caller's callback reads the answer.
  CallWithoutSession("/account/checkFacebookId", {{"token", token}}, nullptr, std::move(callback));
}

void Account::SetAppleId(const std::string& token, const std::string& name, HttpResponseCallback callback) {
  Call("/account/setAppleId", {{"token", token}, {"name", name}}, AccountRes::SetAppleId, std::move(callback));
}

void Account::GetAppleId(const std::string& token, const std::string& name, HttpResponseCallback callback) {
  CallWithoutSession("/account/getAppleId", {{"token", token}, {"name", name}}, AccountRes::GetAppleId,
                     std::move(callback), kCredentialKeys);
}

void Account::CreateWithAppleId(const std::string& token, const std::string& name, HttpResponseCallback callback) {
  CallWithoutSession("/account/createWithAppleId", {{"token", token}, {"name", name}}, AccountRes::GetAppleId,
                     std::move(callback), kCredentialKeys);
}

void Account::CheckAppleId(const std::string& token, HttpResponseCallback callback) {
  CallWithoutSession("/account/checkAppleId", {{"token", token}}, nullptr, std::move(callback));
}

void Account::SetGoogleId(const std::string& token, HttpResponseCallback callback) {
  Call("/account/setGoogleId", {{"token", token}}, AccountRes::SetGooglePlayId, std::move(callback));
}

void Account::GetGoogleId(const std::string& token, HttpResponseCallback callback) {
  CallWithoutSession("/account/getGoogleId", {{"token", token}}, AccountRes::GetByGooglePlayId, std::move(callback),
                     kCredentialKeys);
}

void Account::CreateWithGoogleId(const std::string& token, HttpResponseCallback callback) {
  CallWithoutSession("/account/createWithGoogleId", {{"token", token}}, AccountRes::GetByGooglePlayId,
                     std::move(callback), kCredentialKeys);
}

void Account::CheckGoogleId(const std::string& token, HttpResponseCallback callback) {
  CallWithoutSession("/account/checkGoogleId", {{"token", token}}, nullptr, std::move(callback));
}

void Account::IncreaseTutorialStep(HttpResponseCallback callback) {
  Call("/account/increaseTutorialStep", {}, AccountRes::IncreaseTutorialStep, std::move(callback));
}

void Account::TutorialDone(HttpResponseCallback callback) {
  Call("/account/tutorialDone", {}, AccountRes::TutorialDone, std::move(callback));
}

void Account::Tuto_log(const std::string& eventName, int number, float angle, float power, const std::string& accuracy,
                       HttpResponseCallback callback) {
  // Field takes a text or an int, so the two floats are turned into text here. fmt::to_string
  // writes the shortest form that reads back as the same value: 0.5 is sent as "0.5".
  Call("/account/tuto_log",
       {{"event", eventName},
        {"number", number},
        {"angle", fmt::to_string(angle)},
        {"power", fmt::to_string(power)},
        {"accuracy", accuracy}},
       nullptr, std::move(callback));
}

void Account::GetLoginReward(int day, int index, HttpResponseCallback callback) {
  Call("/account/getLoginReward", {{"day", day}, {"index", index}}, AccountRes::GetLoginReward, std::move(callback));
}

void AccountRes::Create(const Reply& reply) {
  NetworkManager::StoreCredentials(reply.Text("userKey"), reply.Text("secretKey"));
}

void AccountRes::Login(const Reply& reply) {
  // Call builds its form at once, so a request that needs the new session must wait until this has
  // run.
  NetworkManager::_sessionKey = reply.Text("sessionKey");
  // The replies that follow leave it alone when there is no result, and it may be another account's.
  Data::Championship::MyLastResultInfo::Clear();
}

void AccountRes::TermsAgree(const Reply&) { Settings::SetInt("TERMSAGREE", 1); }

// Attendance is handed the whole reply, but the championship result only its own part. Either is
// skipped when the reply lacks it, which is why Login clears the last result beforehand.
void AccountRes::GetInfo(const Reply& reply) {
  Data::Account::SetData(reply);
  if (reply.Has("attendance")) Data::Attendance::SetData(reply);
  if (const Reply result = reply["championshipReward"]) Data::Championship::MyLastResultInfo::SetData(result);
}

void AccountRes::GetUserInfo(const Reply& reply) { Data::RankingUserInfo::SetData(reply["info"]); }

// Sets 1 instead of counting up, so repeated changes leave the same value. The new name is not
// stored here.
void AccountRes::ChangeNick(const Reply&) { Data::Account::nickChangeCount = 1; }

void AccountRes::SetFacebookId(const Reply& reply) {
  Link("FacebookLogin", reply);
  Data::Account::facebookId = reply.Text("playerId");
}

void AccountRes::SetAppleId(const Reply& reply) { Link("AppleLogin", reply); }

void AccountRes::SetGooglePlayId(const Reply& reply) { Link("GoogleLogin", reply); }

void AccountRes::GetFacebookId(const Reply& reply) { SwitchAccount(reply); }

void AccountRes::GetAppleId(const Reply& reply) { SwitchAccount(reply); }

void AccountRes::GetByGooglePlayId(const Reply& reply) { SwitchAccount(reply); }

// The step is taken from the reply, not counted up locally, so a repeated request cannot make the
// two sides drift apart.
void AccountRes::IncreaseTutorialStep(const Reply& reply) { Data::Account::tutorial_step = reply.Int("step"); }

// The reply carries the step as well as the rewards. These go straight to Reward::SetData, without
// the clearing of the list that GrantAfresh does first.
void AccountRes::TutorialDone(const Reply& reply) {
  IncreaseTutorialStep(reply);
  Data::Reward::SetData(reply);
}

void AccountRes::GetLoginReward(const Reply& reply) { Data::Reward::SetData(reply); }

}  // namespace OV::Http
