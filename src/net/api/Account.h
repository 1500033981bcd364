#pragma once
// The version check, the account and its login, the profile, linked sign-ins, the tutorial and the login rewards.

#include "net/api/Callback.h"

namespace OV::Http {

class Account {
 public:
  static void CheckVersion(HttpResponseCallback callback);                     // the caller reads the reply
  static void Create(const std::string& nick, HttpResponseCallback callback);  // stores the credentials
  static void Login(HttpResponseCallback callback);
  static void TermsAgree(HttpResponseCallback callback);

  static void GetInfo(HttpResponseCallback callback);
  static void GetUserInfo(const std::string& nick, HttpResponseCallback callback);  // fills RankingUserInfo
  static void UpdateThum(int thumId, HttpResponseCallback callback);
  static void ChangeNick(const std::string& newNick, HttpResponseCallback callback);

  // Set links the sign-in to this account. Get and CreateWith switch the device to the sign-in's account, wiping the
  // stored settings. Check only asks: a "nick" in its reply means that the sign-in has an account.
  static void SetFacebookId(const std::string& token, HttpResponseCallback callback);
  static void GetFacebookId(const std::string& token, HttpResponseCallback callback);
  static void CreateWithFacebookId(const std::string& token, HttpResponseCallback callback);
  static void CheckFacebookId(const std::string& token, HttpResponseCallback callback);
  static void SetAppleId(const std::string& token, const std::string& name, HttpResponseCallback callback);
  static void GetAppleId(const std::string& token, const std::string& name, HttpResponseCallback callback);
  static void CreateWithAppleId(const std::string& token, const std::string& name, HttpResponseCallback callback);
  static void CheckAppleId(const std::string& token, HttpResponseCallback callback);
  static void SetGoogleId(const std::string& token, HttpResponseCallback callback);
  static void GetGoogleId(const std::string& token, HttpResponseCallback callback);
  static void CreateWithGoogleId(const std::string& token, HttpResponseCallback callback);
  static void CheckGoogleId(const std::string& token, HttpResponseCallback callback);

  static void IncreaseTutorialStep(HttpResponseCallback callback);
  static void TutorialDone(HttpResponseCallback callback);
  static void Tuto_log(const std::string& eventName, int number, float angle, float power, const std::string& accuracy,
                       HttpResponseCallback callback);
  static void GetLoginReward(int day, int index, HttpResponseCallback callback);
};

class AccountRes {
 public:
  static void Create(const Reply& reply);
  static void Login(const Reply& reply);
  static void TermsAgree(const Reply& reply);
  static void GetInfo(const Reply& reply);
  static void GetUserInfo(const Reply& reply);
  static void ChangeNick(const Reply& reply);
  static void SetFacebookId(const Reply& reply);
  static void SetAppleId(const Reply& reply);
  static void SetGooglePlayId(const Reply& reply);
  static void GetFacebookId(const Reply& reply);
  static void GetAppleId(const Reply& reply);
  static void GetByGooglePlayId(const Reply& reply);
  static void IncreaseTutorialStep(const Reply& reply);
  static void TutorialDone(const Reply& reply);
  static void GetLoginReward(const Reply& reply);
};

}  // namespace OV::Http
