/*
 * Drives the account endpoints of a running local server through a client signed in as Ada, and
 * checks sign-in links, the settings file, the daily streak and the return of stamina. Time is the
 * fixture's variable now, which the tests move by hand instead of waiting, so each expectation
 * depends on the moves before it in the same test. Get serves where the fields of a reply matter,
 * and Call where the code of a refusal does. The settings test also writes into the server's data
 * folder between two requests.
 */
#include "localserver/ServerTest.h"

namespace {

using Accounts = ServerTest;
using LocalServer::kDay;

TEST_F(Accounts, ASignInLeadsASecondDeviceToTheAccountAndNoSecretIsStored) {
  const std::string token = "a-long-random-token-of-the-test-sign-in";
  EXPECT_FALSE(client.Get("/account/checkGoogleId", {{"token", token}}).contains("nick"));
  client.Get("/account/setGoogleId", {{"token", token}});
  EXPECT_EQ(client.Get("/account/checkGoogleId", {{"token", token}})["nick"], "Ada");
  // The same token is unknown to the other service, so an identity is told apart by its service as
  // well as its token.
  EXPECT_EQ(client.Get("/account/getAppleId", {{"token", token}, {"name", "Ada"}})["new_user"], true);

  // The reply carries the keys of the linked account, which is all the second device needs to log
  // in.
  const Json found = client.Get("/account/getGoogleId", {{"token", token}});
  FormClient second(server.Url());
  second.LogIn({found["userKey"], found["secretKey"]});
  EXPECT_EQ(second.Get("/account/info")["nick"], "Ada");
  // The second log-in ended the session of the first device, whose old key now gets 102 until it
  // logs in again.
  EXPECT_EQ(client.Call("/account/info").Code(), 102);
  client.LogIn(keys);

  for (const auto& file : std::filesystem::directory_iterator(folder.path)) {
    // The temporary stream lives until the end of this declaration, long enough for the iterators
    // to read the whole file.
    const std::string bytes(std::istreambuf_iterator(std::ifstream(file.path()).rdbuf()), {});
    for (const std::string& secret : {token, keys.secretKey, client.sessionKey}) {
      EXPECT_EQ(bytes.find(secret), std::string::npos) << file.path();
    }
  }
}

// A player who says no to the account that a sign-in found makes a new one with it, or ties it to the account at
// hand: either way the sign-in then leads there alone.
TEST_F(Accounts, ASignInLeadsToOneAccountAndMovesToTheOneItIsTiedToLast) {
  const std::string token = "the-test-sign-in-token-of-one-identity";
  // Tells whose account the token leads to now; an empty string means that it leads to none.
  const auto owner = [&] { return client.Get("/account/checkFacebookId", {{"token", token}}).value("nick", ""); };
  client.Get("/account/setFacebookId", {{"token", token}});
  ASSERT_EQ(owner(), "Ada");

  // Takes the identity away from Ada, though she held it a moment ago, and gives it to a fresh
  // account.
  const Json made = client.Get("/account/createWithFacebookId", {{"token", token}});
  EXPECT_EQ(made["new_user"], true);
  const std::string newNick = owner();
  EXPECT_NE(newNick, "Ada");
  EXPECT_NE(newNick, "");

  const Json newcomer = client.Get("/account/getFacebookId", {{"token", token}});
  FormClient second(server.Url());
  second.LogIn({newcomer["userKey"], newcomer["secretKey"]});
  EXPECT_NE(second.Get("/account/info")["facebookId"], "");

  // Tying it to Ada again must also clear it from the newcomer, which the empty facebookId below
  // shows.
  client.Get("/account/setFacebookId", {{"token", token}});
  EXPECT_EQ(owner(), "Ada");
  EXPECT_EQ(second.Get("/account/info")["facebookId"], "");
  EXPECT_EQ(client.Get("/account/getFacebookId", {{"token", token}})["new_user"], false);

  // Each account is paid for its first link of a service once, however often the identity moves.
  const auto gifts = [](FormClient& account) { return account.Get("/giftbox/getList")["list"].size(); };
  // Ada comes second, so each turn ends with the identity at her account, as the last check of
  // this test expects.
  const auto tieToEachInTurn = [&] {
    second.Get("/account/setFacebookId", {{"token", token}});
    client.Get("/account/setFacebookId", {{"token", token}});
  };
  tieToEachInTurn();  // the newcomer's first link of its own
  const std::size_t adaGifts = gifts(client), newcomerGifts = gifts(second);
  tieToEachInTurn();
  tieToEachInTurn();
  EXPECT_EQ(gifts(client), adaGifts);
  EXPECT_EQ(gifts(second), newcomerGifts);

  // One account holds one identity of each service.
  EXPECT_EQ(client.Call("/account/setFacebookId", {{"token", "another-identity-of-the-same-service"}}).Code(), 204);
  // The refused second identity must leave the first link standing.
  EXPECT_EQ(owner(), "Ada");
}

TEST_F(Accounts, TheSettingsFileIsFollowedWhileTheServerRuns) {
  // Writes the settings, then asks at once with the given version. The temporary stream is closed
  // at the end of its statement, so the file is complete before the request goes out.
  const auto check = [&](const char* settings, const char* version = "1.2.0") {
    std::ofstream(folder.path / "settings.json") << settings;
    return client.Post("/checkVersion", client.Encode({{"version", version}}));
  };
  EXPECT_EQ(check("{}").Json(), (Json{{"arena", server.Url()}}));
  EXPECT_EQ(check(R"({"forwardTo": "http://elsewhere"})").Json()["address"], "http://elsewhere");
  // Versions compare part by part as numbers: 1.10.0 meets a floor of 1.10, while 1.9.9 falls
  // short of it although it sorts later as text.
  EXPECT_EQ(check(R"({"lowestVersion": "1.10"})", "1.10.0").Code(), 0);
  EXPECT_EQ(check(R"({"lowestVersion": "1.10"})", "1.9.9").Code(), 112);
  EXPECT_EQ(check(R"({"lowestVersion": )").Code(), 112);  // a damaged edit keeps what was set
  // The floor also stops a client whose session is already open.
  EXPECT_EQ(client.Call("/account/info").Code(), 112);

  const char* maintenance =
      R"({"maintenance": {"until": "2030-01-08 13:00:00"}, "giftCodes": {"FORE": [{"type": "gem", "num": 7}]}})";
  EXPECT_EQ(check(maintenance).Json()["maintenance"]["timeTo"], "2030-01-08 13:00:00");
  EXPECT_EQ(client.Get("/account/info")["maintenance"]["state"], 2);
  // The hour takes the clock past the end of the maintenance, which must lift with no further edit
  // of the file.
  now += 3600;
  EXPECT_FALSE(client.Get("/account/info").contains("maintenance"));
  // The gift code came in with the same edit; one account can redeem it once, and the second try
  // gets 301.
  EXPECT_EQ(client.Get("/giftbox/getCodeGift", {{"code", "FORE"}})["asset"]["gem"], 7);
  EXPECT_EQ(client.Call("/giftbox/getCodeGift", {{"code", "FORE"}}).Code(), 301);
}

TEST_F(Accounts, EachDayPaysOnceAndAMissedDayEndsTheStreak) {
  const auto streakAfter = [&](int days) {
    now += days * kDay;
    return client.Get("/account/info")["loginReward"]["info"]["continuous_login"];
  };
  EXPECT_EQ(streakAfter(0), 1);
  EXPECT_FALSE(client.Get("/account/info").contains("attendance"));
  EXPECT_EQ(streakAfter(1), 2);
  // Two days on means that one day was missed, so the count starts again at 1 instead of reaching
  // 3.
  EXPECT_EQ(streakAfter(2), 1);

  const Json paid = Player();
  now -= 8 * kDay;  // setting the clock back and forth earns nothing
  client.Get("/account/info");
  now += 8 * kDay;
  client.Get("/account/info");
  EXPECT_EQ(Player(), paid);
}

TEST_F(Accounts, StaminaComesBackWithoutLosingAPeriodBegun) {
  const auto staminaAfter = [&](int minutes) {
    now += minutes * 60;
    return client.Get("/account/info")["stamina"]["stamina"];
  };
  // A long wait on a full store adds nothing: 30 is where it stops refilling.
  EXPECT_EQ(staminaAfter(100), 30);
  // The round costs 5 of the 30. One point returns every six minutes, so after 5 minutes there are
  // still 25 and after 10 there are 26. The 4 minutes left over must count on, since 2 more then
  // make 27; a clock restarted at each reading would still say 26.
  client.Get("/tour/beginGame", {{"tourId", 1}});
  EXPECT_EQ(staminaAfter(5), 25);
  EXPECT_EQ(staminaAfter(5), 26);
  EXPECT_EQ(staminaAfter(2), 27);
  EXPECT_EQ(staminaAfter(600), 30);
  // The ad's 10 points may go above 30, and the hour that follows neither adds to the 40 nor cuts
  // it back.
  client.Get("/stamina/increaseStaminaByAd");
  EXPECT_EQ(staminaAfter(60), 40);
}

}  // namespace
