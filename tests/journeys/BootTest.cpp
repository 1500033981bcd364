/*
 * Starts the game against a server that is absent, forwarding, closed or ahead of its version, and
 * checks what the player sees and how many requests went out. The fixture counts each request as
 * it is sent, and tests use that count both as a result and as the moment to change the server in
 * mid-boot. Sums such as 1 + 19 stand for the first request and the preload that follows it.
 * Signing up a regular player beforehand skips the choice of an account.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "data/Account.h"
#include "data/Reward.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "foundation/qxJsonTable.h"
#include "harness/Lobby.h"
#include "net/api/HttpRequest.h"
#include "net/match/NetworkManager.h"
#include "services/Links.h"
#include "services/RecordFile.h"
#include "services/Settings.h"
#include "services/store/TestStore.h"

namespace {

using namespace std::chrono_literals;

constexpr char kNobodyListens[] = "http://127.0.0.1:1";

class Boot : public testing::Test {
 protected:
  void SetUp() override {
    // The handler holds this fixture's address in a signal shared by the whole process, so it has
    // to be disconnected before the fixture goes.
    OV::Http::HttpRequest::requestSent.Connect([this] { ++requests; });
  }
  // The counter dies with this test; a later one must not count into it.
  void TearDown() override { OV::Http::HttpRequest::requestSent.Clear(); }

  void ExpectError(const char* code) {
    EXPECT_EQ(game.TextOf("MessagePopup/Message"), Localized("OS_error_Lang", code));
  }
  // Accepts more than the count, as several requests may leave between two looks at it.
  void WaitForRequests(int count) {
    game.WaitUntil([&] { return requests >= count; }, "the requests");
  }

  Game game;
  int requests = 0;
};

// Journeys share a process, as the game never does: the second game finds nothing that the first one was told.
TEST(SecondGame, KnowsNothingOfTheFirstOnesPlayer) {
  {
    Game first;
    Lobby::EnterAsRegular(first);
    // Without a name set here, the check for an empty one below would prove nothing.
    ASSERT_EQ(OV::Data::Account::nick, Lobby::kNick);
  }
  Game second;
  // Read before second.Boot(), so no reply from the server can have overwritten a leftover.
  EXPECT_EQ(OV::Data::Account::nick, "");
  EXPECT_EQ(OV::Data::Account::level, 0);
  EXPECT_EQ(NetworkManager::_sessionKey, "");
  second.Boot();
  second.WaitFor("Guest");
}

TEST_F(Boot, ANewDeviceWaitsForTheChoiceOfAnAccount) {
  game.Boot();
  game.Wait(2);
  // Two seconds on, still just the first request: the rest waits for the player's choice.
  EXPECT_EQ(requests, 1);
  EXPECT_FALSE(game.Sees("Apple"));
  game.Tap("Guest");
  EXPECT_NE(game.TextOf("LoadingTip"), "");
  EXPECT_THAT(Settings::GetString("NICK"), testing::MatchesRegex("Guest[0-9]{8}"));
  EXPECT_EQ(game.Player()["tutorialStep"], 0);
}

TEST_F(Boot, WithoutAServerItSaysSoAndOkTriesAgain) {
  Lobby::SignUpRegular(game);
  NetworkManager::_addrGameServer = kNobodyListens;
  // Stands for a reward left over from earlier; a start that reaches the lobby must have dropped
  // it.
  OV::Data::Reward::list = {{OV::Data::RewardType::Gold, 5}};
  game.Boot();
  ExpectError("100");
  // The address has to work again before Ok is tapped, because that tap starts the next try.
  NetworkManager::_addrGameServer = game.Server().Url();
  game.Tap("MessagePopup/Ok");
  game.WaitForScene("UI");
  EXPECT_TRUE(OV::Data::Reward::list.empty());
}

TEST_F(Boot, MakingAGuestGivesUpAfterFiveTries) {
  game.Boot();
  game.WaitFor("Guest");
  NetworkManager::_addrGameServer = kNobodyListens;
  game.Tap("Guest");
  ExpectError("100");
  // One request brought up the choice of account; the other five are the tries at making the
  // guest.
  EXPECT_EQ(requests, 1 + 5);
  game.Tap("MessagePopup/Ok");
}

TEST_F(Boot, FollowsFiveHandOversAndNoMore) {
  // The server hands over to itself, so every hand-over meets another and only the client's limit
  // ends the chain.
  game.ConfigureServer({{"forwardTo", game.Server().Url()}, {"arena", "http://127.0.0.1:2"}});
  game.Boot();
  ExpectError("100");
  EXPECT_EQ(requests, 1 + 5);

  game.Tap("MessagePopup/Ok");
  // Six requests are spent, and three more put the new try in the middle of its chain. Ending the
  // hand-overs there lets it through, with the arena address from the final reply.
  WaitForRequests(6 + 3);
  game.ConfigureServer({{"arena", "http://127.0.0.1:3"}});
  game.WaitFor("Guest");
  EXPECT_EQ(NetworkManager::_addrLeagueServer, "http://127.0.0.1:3");
}

TEST_F(Boot, AnOldVersionStopsThePreloadAndLeadsToTheStore) {
  std::string opened;
  Links::SetOpener([&](const std::string& url) { return !(opened = url).empty(); });
  Lobby::SignUpRegular(game);
  game.Boot();
  // Raises the lowest version when seven of the preload's requests have gone out, so the refusal
  // arrives halfway.
  WaitForRequests(1 + 7);
  game.ConfigureServer({{"lowestVersion", "99"}});
  game.Tap("UpdatePopup/Ok");
  game.Wait(3);
  EXPECT_THAT(opened, testing::StartsWith("market://details?id="));
  EXPECT_TRUE(game.Sees("UpdatePopup"));
  EXPECT_LE(requests, 1 + 8);  // the one on its way may still have got through
  // The preload's 19 requests fill the first half of the bar: with 8 sent in all, 0.5 * 7 / 19 is
  // about 0.18.
  EXPECT_FLOAT_EQ(game.Find("Progress/Fill")->Get<Image>()->fill, 0.5f * static_cast<float>(requests - 1) / 19);
}

TEST_F(Boot, AnErrorInTheLastReplyKeepsItFromTheLobby) {
  Lobby::SignUpRegular(game);
  game.Boot();
  WaitForRequests(1 + 18);
  // Eighteen preload requests are out, so the bad key goes with the nineteenth and last.
  NetworkManager::_sessionKey = "expired";
  ExpectError("102");
  game.Wait(3);
  // Unlike a server that cannot be reached, this error is not tried again until the player taps
  // Ok.
  EXPECT_EQ(requests, 1 + 19);
  game.Tap("MessagePopup/Ok");
  game.WaitForScene("UI");
}

// The game was closed between the store's payment and the server's answer.
TEST_F(Boot, APurchaseThatWasNeverConfirmedIsGrantedOnceAtTheNextStart) {
  Lobby::SignUpRegular(game);
  const int gems = game.Player()["gems"];
  const std::string receipt = R"({"productId": "golf_gem_1", "transactionId": "left-over-1"})";
  // Leaves the receipt in the ledger as an unconfirmed payment would.
  RecordFile::Write(TestStore::ledgerFile, {{receipt, "golf_gem_1"}});
  game.BootInto("UI");
  // One request more than a usual start, for confirming the purchase.
  EXPECT_EQ(requests, 1 + 1 + 19);
  const int granted = game.Player()["gems"].get<int>() - gems;
  EXPECT_GT(granted, 0);
  EXPECT_EQ(OV::Data::Account::gem, game.Player()["gems"].get<std::int64_t>());
  // An entry still in the ledger would be sent again by the second start below.
  EXPECT_TRUE(RecordFile::Read(TestStore::ledgerFile).empty());

  game.BootInto("UI");
  EXPECT_EQ(game.Player()["gems"].get<int>() - gems, granted);
}

TEST_F(Boot, MaintenanceCountsDownAndThenLetsThePlayerIn) {
  Lobby::SignUpRegular(game);
  // The server's time is in UTC, hence the offset. The spare 30 seconds keep the minutes at 5
  // while the game boots.
  const std::string until = Dates::ToText(Dates::Now() - Dates::UtcOffset() + 26h + 5min + 30s);
  game.ConfigureServer({{"maintenance", {{"until", until}, {"state", 2}}}});
  game.Boot();
  EXPECT_EQ(game.TextOf("MaintenancePopup/MessageTxt"), Localized("Error_Lang", "DSC_MAINTENANCE_2"));
  // 26 hours are a day and 2 hours, and this label shows the 2.
  EXPECT_EQ(game.TextOf("RemainTimeTxt"), "2h 5m ");
  // Leaves about five seconds at most, so the countdown itself has to reach zero and open the
  // game.
  Clock::Skip(26h + 5min + 25s);
  game.WaitForScene("UI");
}

TEST_F(Boot, AnOpenStateLetsThePlayerInAndAnyOtherClosedOneGivesTheGeneralNotice) {
  Lobby::SignUpRegular(game);
  const std::string until = Dates::ToText(Dates::Now() - Dates::UtcOffset() + 1h);
  // The end is still an hour away, so it is state 1 that lets the player in.
  game.ConfigureServer({{"maintenance", {{"until", until}, {"state", 1}}}});
  game.BootInto("UI");

  // State 3 falls back to the text of notice 1.
  game.ConfigureServer({{"maintenance", {{"until", until}, {"state", 3}}}});
  game.Boot();
  EXPECT_EQ(game.TextOf("MaintenancePopup/MessageTxt"), Localized("Error_Lang", "DSC_MAINTENANCE_1"));
}

}  // namespace
